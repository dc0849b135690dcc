#pragma once
// The tournament's bracket as data: the 16 stored slots, how a bracket is drawn for a new run,
// how a stored one is read back (and refused when an old or edited settings file left it
// incomplete), and what the board shows at each stage of a run.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace aloft {
class Settings;
}

namespace bracket {

// Slots by their stored key: "1" to "8" are the left half of the round of 16, "18" to "25"
// the right half. Key "1" is the player's hero.
inline constexpr std::array<int, 16> kSlotKeys = {1,  2,  3,  4,  5,  6,  7,  8,
                                                  18, 19, 20, 21, 22, 23, 24, 25};
// The player's opponents: round of 16, quarter-final, semi-final, final.
inline constexpr std::array<int, 4> kOpponentKeys = {2, 3, 5, 23};
// Heroes never drawn into the pool the first, semi-final and final opponents come from.
inline constexpr std::array<int, 10> kExcludedFromPool = {5, 6, 7, 12, 13, 19, 21, 24, 29, 30};
inline constexpr int kPoolLastHero = 29;

inline constexpr int kCellCount = 31;  // cells 0 to 30; 30 is the champion
inline constexpr int kChampionCell = 30;
inline constexpr int kFirstStage = 1;
inline constexpr int kFinalStage = 4;
inline constexpr int kEndedStage = 5;

// The board cell a slot's hero is drawn in: key n is cell n - 1 up to 8, cell n from 18 on.
int CellOfKey(int key);
std::string KeyText(int key);

struct Bracket {
  std::array<int, 26> hero{};  // by key; unused keys stay 0
  int at(int key) const { return hero[static_cast<std::size_t>(key)]; }
};

// A whole number from lo to hi, both ends included.
using Draw = std::function<int(int lo, int hi)>;

// Heroes the pool is drawn from: the roster's heroes up to 29 that are not excluded. A roster
// holding none of those falls back to all its heroes, so a draw always ends.
std::vector<int> PoolCandidates(const std::vector<int>& rosterHeroes);

// A new bracket around `playerHero`: refills `pool` (its length is kept) and draws the other
// fifteen slots. The four opponents of the player come from the pool (never its first entry
// while it has more than one); the other slots from every hero the roster holds.
Bracket Generate(int playerHero, std::vector<int>& pool, const std::vector<int>& rosterHeroes,
                 const Draw& draw);

void Store(const Bracket& b, aloft::Settings& settings);
// The stored bracket, or why it cannot be used: a slot missing, not a whole number, or not a
// hero the roster holds (0 included).
struct StoredBracket {
  std::optional<Bracket> bracket;
  std::string problem;
};
StoredBracket ReadStored(const aloft::Settings& settings, const std::vector<int>& rosterHeroes);

// The caption and the player's opponent of a stage 1 to 4.
struct Round {
  const char* caption;
  int fontSize;
  int opponentKey;
};
Round RoundOf(int stage);

// What the board shows: the hero of each cell (0: the cell is left empty) and which cells are
// greyed out as losers. `stage` 1 to 4 is the round coming next; 5 the end of a run, won or
// lost (a run lost in any round is drawn as a lost final).
struct Board {
  std::array<int, kCellCount> hero{};
  std::array<bool, kCellCount> grey{};
};
Board BoardAt(const Bracket& b, int stage, bool lost);

}  // namespace bracket
