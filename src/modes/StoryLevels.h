#pragma once
// The story levels as data: their coin and gem rewards, the fixed set-up of the first forty
// levels, and which henchmen a level draws its opponent from.

#include <vector>

namespace story {

inline constexpr int kLevelsPerPage = 22;
inline constexpr int kPages = 5;
inline constexpr int kLevelCount = kLevelsPerPage * kPages;  // 110, indices 0 to 109
// Story level indices the game state keeps stars for; the reward tables reach as far, so a
// level past the map (bound to a button of its own) still has a reward.
inline constexpr int kLevelSlots = 1100;

// Fills the reward tables from level 40 on, over whatever length they have; the entries of
// levels 0 to 39 and the few the rules leave out (gems of 40, 200 and 500) keep their values.
void FillRewards(std::vector<int>& coins, std::vector<int>& gems);

enum class Difficulty { Easy, Normal, Hell, Impossible };

// The hand-made set-up of levels 0 to 39: opponent (roster index), difficulty, arena.
struct FixedLevel {
  int opponent;
  Difficulty difficulty;
  int arena;
};
inline constexpr int kFixedLevels = 40;
const FixedLevel* FixedLevelAt(int level);  // null outside 0 to 39

// The henchman indices a level draws its opponent from, both ends included; {0, 0} for levels
// above 300, which keep whatever opponent and difficulty were set.
struct HenchmanRange {
  int first, last;
};
HenchmanRange HenchmenFor(int level);

}  // namespace story
