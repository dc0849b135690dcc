// Fights the soak once caught going wrong, replayed with the soak's watch: each must stay
// inside the arena and never leave the enemy stuck in a technique.
#include <gtest/gtest.h>

#include <string>

#include "apps/sim/HeadlessFight.h"

namespace {

constexpr const char* kGameAssets = ALOFT_SOURCE_DIR "/assets";

TEST(SoakFindings, TheseFightsStayInsideTheArenaAndNeverStall) {
  struct Case {
    const char* what;
    int hero, opponent, arena;
    const char* difficulty;
    const char* bot;
    std::uint64_t seed;
  };
  const Case cases[] = {
      {"the player's teleport jumped through the right wall", 11, 32, 0, "normal", "random", 1251},
      {"a counter throw cut the enemy's hand signs short", 26, 2, 5, "hell", "defensive", 66},
  };
  aloft::SessionOptions options;
  options.assetsDir = kGameAssets;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    aloft::sim::FightPlan plan;
    plan.hero = c.hero;
    plan.opponent = c.opponent;
    plan.arena = c.arena;
    plan.difficulty = c.difficulty;
    plan.bot = c.bot;
    plan.seed = c.seed;
    const auto result = aloft::sim::RunHeadlessFight(plan, options, /*watch=*/true);
    EXPECT_FALSE(result.watch.outOfArena) << result.watch.problem;
    EXPECT_FALSE(result.watch.stalled) << result.watch.problem;
    EXPECT_FALSE(result.watch.nan) << result.watch.problem;
  }
}

}  // namespace
