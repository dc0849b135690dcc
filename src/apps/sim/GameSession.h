#pragma once
// Starting the game: an engine over the assets and the data folder, its content checked before
// anything runs, and the first scene loaded. Shared by the headless runner and the desktop game.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Engine.h"

namespace aloft {

struct SessionOptions {
  std::string assetsDir;  // empty: ALOFT_ASSETS_DIR or the source tree's assets
  std::string dataDir;    // empty: ALOFT_DATA_DIR or the XDG data folder
  std::uint64_t seed = 1;
  bool scriptedClock = true;  // headless: a fixed start moment that advances with real time
  std::string clockStart = "2026-01-01 12:00:00";
};

class GameSession {
 public:
  // Throws ContentError when the content does not validate.
  explicit GameSession(const SessionOptions& options);
  Engine& engine() { return *engine_; }
  // Loads build index 0 and runs its first frame.
  void startFirstScene();

 private:
  std::unique_ptr<Engine> engine_;
};

// Checks every content file; the validators that subsystems add (ContentValidators.h) run too.
void ValidateContent(Engine& engine);

}  // namespace aloft
