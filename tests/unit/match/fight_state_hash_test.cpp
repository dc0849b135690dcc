// The fight's state hash: the same fight (content, seed, inputs) gives the same hash frame by
// frame, run after run in one process (statics and caches left over from the first run must not
// matter), and the hash moves with the state it covers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "apps/sim/FightSetup.h"
#include "apps/sim/GameSession.h"
#include "combat/Enemy_Health_Script.h"
#include "combat/HealthScript.h"
#include "match/FightStateHash.h"
#include "platform/core/Engine.h"
#include "platform/services/Random.h"
#include "support/ScriptedFight.h"
#include "support/TempDir.h"

namespace {

// 20 seconds at 60 frames a second, 1200 hashes for each run.
constexpr int kFightFrames = 20 * 60;

// Plays one whole fight from the first scene and returns a hash for each frame, those before the
// fight included. Each call has its own session and empty data folder, so no save passes from one
// run to the next and only process-wide state could.
std::vector<std::uint64_t> FightHashes(std::uint64_t seed, const std::string& difficulty) {
  aloft::test::TempDir data;
  aloft::SessionOptions options;
  options.dataDir = data.str();
  options.seed = seed;
  aloft::GameSession session(options);
  aloft::Engine& engine = session.engine();
  session.startFirstScene();
  aloft::sim::FightChoice choice;
  choice.hero = 2;
  choice.opponent = 3;
  choice.arena = 4;
  choice.mode = "versus";
  choice.difficulty = difficulty;
  aloft::sim::FightSetup setup(choice);
  std::vector<std::uint64_t> hashes;
  for (int frame = 0; frame < kFightFrames; ++frame) {
    // Input goes in before the frame that consumes it, and only in the fight scene. The set-up
    // steps after the frame until it is done, and the hash comes last. This order must be the same
    // in each run for the hashes to be comparable.
    if (engine.activeSceneName() == "fight") aloft::test::PlayScriptedFightInput(engine, frame);
    engine.runFrame(1.0 / 60.0);
    if (!setup.done()) setup.step(engine);
    hashes.push_back(aloft::FightStateHash(engine));
  }
  EXPECT_EQ(engine.activeSceneName(), "fight");
  // The fighters met: someone was hurt.
  const aloft::GameObject* enemy = engine.findWithTag("enemy");
  const aloft::GameObject* player = engine.findWithTag("Player");
  // An ASSERT cannot be used in a function that returns a value, so the if below guards against
  // null instead.
  EXPECT_TRUE(enemy && player);
  if (enemy && player) {
    EXPECT_TRUE(enemy->getComponent<Enemy_Health_Script>()->Current_health <
                    enemy->getComponent<Enemy_Health_Script>()->Max_health ||
                player->getComponent<HealthScript>()->Current_health <
                    player->getComponent<HealthScript>()->Max_health);
  }
  return hashes;
}

// The first frame at which two runs differ, or -1.
long FirstDifference(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i]) return static_cast<long>(i);
  // When one run is a prefix of the other, the difference is at the shorter length: runs of 3 and
  // 5 hashes that agree on the first 3 give 3.
  return a.size() == b.size() ? -1 : static_cast<long>(std::min(a.size(), b.size()));
}

TEST(FightStateHash, TheSameFightTwiceHashesAlikeEveryFrame) {
  const auto first = FightHashes(7, "hell");
  const auto second = FightHashes(7, "hell");
  EXPECT_EQ(FirstDifference(first, second), -1);
}

// Changes one thing at a time against the same base, so each comparison shows that the seed or the
// difficulty alone is enough. One differing frame satisfies it.
TEST(FightStateHash, AnotherSeedOrDifficultyGivesAnotherFight) {
  const auto base = FightHashes(7, "hell");
  EXPECT_NE(FirstDifference(base, FightHashes(8, "hell")), -1);
  EXPECT_NE(FirstDifference(base, FightHashes(7, "easy")), -1);
}

TEST(FightStateHash, CoversHealthRandomnessAndPositionButNotTheSignOfZero) {
  aloft::test::TempDir data;
  aloft::SessionOptions options;
  options.dataDir = data.str();
  aloft::GameSession session(options);
  aloft::Engine& engine = session.engine();
  engine.loadSceneNow("fight");
  engine.runFrames(200);
  aloft::GameObject* enemy = engine.findWithTag("enemy");
  ASSERT_NE(enemy, nullptr);
  auto* health = enemy->getComponent<Enemy_Health_Script>();
  const std::uint64_t before = aloft::FightStateHash(engine);
  EXPECT_EQ(aloft::FightStateHash(engine), before) << "hashing changes nothing";

  // Each change is undone exactly before the next, so a differing hash can only come from the
  // field just touched.
  const float kept = health->Current_health;
  health->Current_health = kept - 1;
  EXPECT_NE(aloft::FightStateHash(engine), before);
  health->Current_health = kept;

  enemy->transform().localScale.x = -enemy->transform().localScale.x;
  EXPECT_NE(aloft::FightStateHash(engine), before);
  // Negating a float twice gives back the same bits, so the hash must return to its first value.
  enemy->transform().localScale.x = -enemy->transform().localScale.x;
  EXPECT_EQ(aloft::FightStateHash(engine), before);

  // -0 and 0 are the same health.
  health->Current_health = 0.0f;
  const std::uint64_t atZero = aloft::FightStateHash(engine);
  // The two zeros compare equal but differ in their sign bit, so a hash of the raw bits would tell
  // them apart.
  health->Current_health = -0.0f;
  EXPECT_EQ(aloft::FightStateHash(engine), atZero);
  health->Current_health = kept;

  // This step comes last because a drawn number cannot be put back. Health was restored just
  // before, so only the generator's state differs.
  engine.random().next();
  EXPECT_NE(aloft::FightStateHash(engine), before);
}

}  // namespace
