// The story rewards from level 40 on: the rising coin rule and its switch at level 460, the gem
// steps, and the entries the rules leave to the map.
#include <gtest/gtest.h>

#include "modes/StoryLevels.h"

namespace {

TEST(StoryRewards, RisingRulesFromLevelFortyOnOverTheWholeTable) {
  std::vector<int> coins(600, -1), gems(600, -1);
  story::FillRewards(coins, gems);
  struct Row {
    int level, coins, gems;  // -1: the map's own value, kept
  } rows[] = {
      {0, -1, -1},     {39, -1, -1},    {40, 320, -1},   {41, 324, 6},   {199, 956, 6},
      {200, 960, -1},  {201, 964, 8},   {459, 1996, 8},  {460, 2460, 8}, {499, 2499, 8},
      {500, 2500, -1}, {501, 2501, 12}, {599, 2599, 12},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(coins[static_cast<std::size_t>(r.level)], r.coins) << "level " << r.level;
    EXPECT_EQ(gems[static_cast<std::size_t>(r.level)], r.gems) << "level " << r.level;
  }
}

TEST(StoryRewards, ShortTablesAreFilledAsFarAsTheyGo) {
  std::vector<int> coins(30, 5), gems(45, 2);
  story::FillRewards(coins, gems);
  EXPECT_EQ(coins, std::vector<int>(30, 5));
  EXPECT_EQ(gems[40], 2);
  EXPECT_EQ(gems[44], 6);
}

}  // namespace
