/*
 * Starts real game sessions on the fixture's folder, plants or reads the files they use, and steps
 * them frame by frame. Files must be written before launch, because the first scene reads them as
 * it starts.
 */
#include "unit/state/GameStateLaunch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "state/SaveFile.h"
#include "state/nrbf/GamaDataCodec.h"

namespace aloft::state_test {

std::unique_ptr<GameSession> GameStateLaunch::launch() const {
  SessionOptions options;
  options.dataDir = data_.str();
  auto session = std::make_unique<GameSession>(options);
  session->startFirstScene();
  return session;
}

void GameStateLaunch::writeSave(const GamaData& record) const {
  ASSERT_TRUE(save::WriteAtomically(savePath(), EncodeGamaData(record)));
}

void GameStateLaunch::writeRaw(const std::string& path, const std::string& bytes) const {
  // The temporary stream closes at the end of the statement, so the bytes are on file before a
  // launch follows.
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string GameStateLaunch::readRaw(const std::string& path) const {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Does nothing when the engine is already at or past that frame.
void RunToFrame(Engine& engine, std::uint64_t frame) {
  while (engine.time().frameCount < frame) engine.runFrame(kFrame);
}

// Tests the condition before each frame and once after the last, so a limit of 0 only checks it.
bool RunUntil(Engine& engine, const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    engine.runFrame(kFrame);
  }
  return done();
}

GamaData ReturningPlayerRecord() {
  GamaData record;
  record.CoinsCount = 340;
  record.GemCount = 12;
  record.HowManyStageIsUnlocked = 6;
  record.UnLockHeros = Array<bool>::Make(200);
  record.UnLockHeros[1] = true;
  // Hero 7 is not a starter hero, so this record differs from a fresh one.
  record.UnLockHeros[7] = true;
  record.UnlockIndex = 7;
  record.UnlockStage = Array<bool>::Make(10, true);
  record.star_1_S = Array<bool>::Make(1100);
  record.star_2_S = Array<bool>::Make(1100);
  record.star_3_S = Array<bool>::Make(1100);
  record.star_1_S[5] = true;
  record.PlayingFisrtTime = false;
  record.IsPlaying1stTimeFuturePenal = false;
  return record;
}

}  // namespace aloft::state_test
