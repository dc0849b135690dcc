#pragma once
// Launching the real game headless on a data folder of the test's own, as the player would:
// the shipped content, a scripted clock at 2026-01-01 12:00:00, 60 frames a second.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "apps/sim/GameSession.h"
#include "platform/core/Engine.h"
#include "state/GamaData.h"
#include "support/TempDir.h"

namespace aloft::state_test {

inline constexpr double kFrame = 1.0 / 60.0;

class GameStateLaunch {
 public:
  // A new session on the test's data folder, first scene loaded and its first frame run.
  std::unique_ptr<GameSession> launch() const;
  // The save file: the data folder's path with "Data.dat" appended.
  std::string savePath() const { return data_.str() + "Data.dat"; }
  const std::filesystem::path& dataFolder() const { return data_.path(); }
  void writeSave(const GamaData& record) const;
  void writeRaw(const std::string& path, const std::string& bytes) const;
  std::string readRaw(const std::string& path) const;

 private:
  test::TempDir data_;
};

// Runs frames until the engine has run `frame` frames in all.
void RunToFrame(Engine& engine, std::uint64_t frame);
// Runs frames until `done` holds, at most `limit` of them; false if it never did.
bool RunUntil(Engine& engine, const std::function<bool()>& done, int limit = 600);

// A record as a returning player's save has it: the tutorial done, some progress.
GamaData ReturningPlayerRecord();

}  // namespace aloft::state_test
