/*
 * Holds the story mode's numbers: a table for the first forty levels and formulas for the rewards
 * and henchmen of the others. It keeps no state; callers pass in the reward tables to be filled.
 */
#include "modes/StoryLevels.h"

#include <array>

namespace story {

namespace {

using D = Difficulty;
constexpr std::array<FixedLevel, kFixedLevels> kFixed = {{
    {5, D::Easy, 7},    {3, D::Easy, 0},    {6, D::Easy, 0},    {7, D::Easy, 0},
    {1, D::Easy, 0},    {2, D::Easy, 0},    {8, D::Easy, 0},    {4, D::Easy, 0},
    {9, D::Easy, 1},    {8, D::Easy, 0},    {12, D::Easy, 2},   {13, D::Easy, 2},
    {14, D::Easy, 2},   {20, D::Easy, 2},   {5, D::Easy, 2},    {15, D::Normal, 2},
    {19, D::Normal, 2}, {17, D::Normal, 5}, {18, D::Normal, 5}, {11, D::Normal, 5},
    {28, D::Normal, 5}, {19, D::Normal, 5}, {18, D::Normal, 5}, {16, D::Hell, 0},
    {23, D::Hell, 5},   {24, D::Hell, 4},   {20, D::Hell, 4},   {22, D::Hell, 4},
    {21, D::Hell, 4},   {24, D::Hell, 4},   {22, D::Hell, 4},   {10, D::Impossible, 3},
    {27, D::Hell, 3},   {3, D::Hell, 0},    {28, D::Hell, 3},   {19, D::Hell, 3},
    {30, D::Hell, 3},   {27, D::Hell, 3},   {26, D::Hell, 3},   {25, D::Impossible, 3},
}};

}  // namespace

void FillRewards(std::vector<int>& coins, std::vector<int>& gems) {
  for (std::size_t i = 40; i < coins.size(); ++i) {
    const int level = static_cast<int>(i);
    // Level 40 gives 320 coins and level 459 gives 1996. Level 460 would reach 2000, so from there
    // the other formula applies and gives 2460.
    const int rising = 4 * level + 160;
    coins[i] = rising < 2000 ? rising : level + 2000;
  }
  for (std::size_t i = 41; i < gems.size(); ++i) {
    if (i == 200 || i == 500) continue;
    gems[i] = i < 200 ? 6 : i < 500 ? 8 : 12;
  }
}

const FixedLevel* FixedLevelAt(int level) {
  if (level < 0 || level >= kFixedLevels) return nullptr;
  return &kFixed[static_cast<std::size_t>(level)];
}

HenchmanRange HenchmenFor(int level) {
  // Level 150 still draws from 1 to 52, level 151 from 40 to 81. A first index of 0 tells the
  // caller to draw nobody.
  if (level <= 150) return {1, 52};
  if (level <= 300) return {40, 81};
  return {0, 0};
}

}  // namespace story
