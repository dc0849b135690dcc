// The tournament bracket's rules: who may be drawn where, what a stored bracket must hold to be
// used again, and what the board shows at each stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "modes/TournamentBracket.h"
#include "platform/services/Random.h"
#include "platform/services/Settings.h"

namespace {

using bracket::Bracket;

// Draws tournament brackets with seeded random numbers and checks where their heroes come from,
// spoils stored brackets one slot at a time to see which are refused, and compares the board round
// by round. Draw fills the caller's pool as well as the bracket, so a test sizes the pool first
// and can inspect it afterwards. Two numberings meet here: a bracket is read by slot key, a board
// by cell index, and the same hero usually sits at different numbers in each. Rosters are runs of
// hero numbers with both ends included.
std::vector<int> Heroes(int first, int last) {
  std::vector<int> out(static_cast<std::size_t>(last - first + 1));
  std::iota(out.begin(), out.end(), first);
  return out;
}

bool Excluded(int hero) {
  return std::find(bracket::kExcludedFromPool.begin(), bracket::kExcludedFromPool.end(), hero) !=
         bracket::kExcludedFromPool.end();
}

// A new random source per call makes the draw depend on the arguments alone, so a failing seed can
// be run again by itself.
Bracket Draw(std::uint64_t seed, int player, std::vector<int>& pool,
             const std::vector<int>& roster) {
  aloft::RandomSource random(seed);
  return bracket::Generate(player, pool, roster,
                           [&](int lo, int hi) { return random.range(lo, hi); });
}

// The slots that must be filled from the pool. Key 1 is not among them, because it holds the
// player.
bool IsOpponentKey(int key) { return key == 2 || key == 3 || key == 4 || key == 5 || key == 23; }

TEST(Bracket, OpponentsComeFromThePoolAndOtherSlotsFromTheWholeRoster) {
  // The roster runs past 29, the highest hero a pool may hold, so heroes 30 to 40 can turn up only
  // in slots drawn from the whole roster.
  const std::vector<int> roster = Heroes(1, 40);
  bool otherSlotHeldAnExcludedHero = false;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    std::vector<int> pool(8);
    const Bracket b = Draw(seed, 7, pool, roster);
    EXPECT_EQ(b.at(1), 7);
    for (int entry : pool) EXPECT_FALSE(Excluded(entry) || entry < 1 || entry > 29) << entry;
    for (int key : bracket::kSlotKeys) {
      const int hero = b.at(key);
      ASSERT_GE(hero, 1) << "seed " << seed << " key " << key;
      ASSERT_LE(hero, 40);
      if (key == 1) continue;
      if (IsOpponentKey(key)) {
        // Never the pool's first entry: only positions 1 to 7 are drawn.
        EXPECT_NE(std::find(pool.begin() + 1, pool.end(), hero), pool.end())
            << "seed " << seed << " key " << key;
        EXPECT_FALSE(Excluded(hero));
      } else {
        // Gathered over all 300 seeds, since a single draw may happen to hold no such hero.
        otherSlotHeldAnExcludedHero |= Excluded(hero) || hero > 29;
      }
    }
  }
  EXPECT_TRUE(otherSlotHeldAnExcludedHero) << "the other slots draw from every hero";
}

TEST(Bracket, TheSameHeroMayHoldSeveralSlots) {
  std::vector<int> pool(8);
  const Bracket b = Draw(3, 1, pool, Heroes(1, 4));
  // Indexed by hero number, so place 0 counts slots left without a hero. There are more slots than
  // the four heroes, so some hero has to repeat whatever the seed.
  std::vector<int> counts(5);
  for (int key : bracket::kSlotKeys) ++counts[static_cast<std::size_t>(b.at(key))];
  EXPECT_EQ(counts[0], 0);
  EXPECT_GT(*std::max_element(counts.begin(), counts.end()), 1);
}

// Rosters and pools the rules do not expect never hang the draw or leave a slot without a hero.
TEST(Bracket, OddRostersAndPoolsStillFillEverySlot) {
  struct Case {
    const char* what;
    std::vector<int> roster;
    std::size_t poolLength;
  } cases[] = {
      {"a roster of excluded heroes only", {5, 6, 7, 12}, 8},
      {"a pool of one entry", Heroes(1, 40), 1},
      {"no pool", Heroes(1, 40), 0},
      {"an empty roster", {}, 8},
  };
  for (const Case& c : cases) {
    std::vector<int> pool(c.poolLength);
    const Bracket b = Draw(11, 2, pool, c.roster);
    for (int key : bracket::kSlotKeys) EXPECT_GE(b.at(key), 1) << c.what << ", key " << key;
    EXPECT_EQ(pool.size(), c.poolLength) << c.what;
  }
}

TEST(Bracket, AStoredBracketIsReadBackOnlyWhenEverySlotHoldsARosterHero) {
  const std::vector<int> roster = Heroes(1, 12);
  std::vector<int> pool(8);
  const Bracket drawn = Draw(5, 3, pool, roster);
  struct Case {
    const char* what;
    std::function<void(aloft::Settings&)> edit;
    const char* problem;  // "" when the bracket is usable
  } cases[] = {
      {"as stored", [](aloft::Settings&) {}, ""},
      {"a slot missing", [](aloft::Settings& s) { s.deleteKey("20"); }, "slot \"20\" is missing"},
      {"hero 0", [](aloft::Settings& s) { s.setInt("7", 0); }, "slot \"7\" holds hero 0"},
      {"a negative hero", [](aloft::Settings& s) { s.setInt("1", -4); },
       "slot \"1\" holds hero -4"},
      {"a hero the roster lacks", [](aloft::Settings& s) { s.setInt("25", 13); },
       "slot \"25\" holds hero 13"},
      {"a fraction", [](aloft::Settings& s) { s.setFloat("3", 2.5f); },
       "slot \"3\" is not a whole number"},
      {"a text", [](aloft::Settings& s) { s.setString("23", "hero"); },
       "slot \"23\" is not a whole number"},
  };
  for (const Case& c : cases) {
    // Fresh settings and a full store before each edit leave exactly one fault per case, so the
    // problem text can only be about that slot.
    aloft::Settings settings;
    bracket::Store(drawn, settings);
    c.edit(settings);
    const bracket::StoredBracket read = bracket::ReadStored(settings, roster);
    if (*c.problem == '\0') {
      ASSERT_TRUE(read.bracket) << c.what << ": " << read.problem;
      EXPECT_EQ(read.bracket->hero, drawn.hero) << c.what;
    } else {
      EXPECT_FALSE(read.bracket) << c.what;
      EXPECT_NE(read.problem.find(c.problem), std::string::npos) << c.what << ": " << read.problem;
    }
  }
}

TEST(Bracket, TheBoardFillsAndGreysRoundByRound) {
  Bracket b;
  // Each hero is its key plus 100, so a cell's value tells which slot it was filled from: 118 is
  // key 18.
  for (int key : bracket::kSlotKeys) b.hero[static_cast<std::size_t>(key)] = key + 100;
  const auto grey = [](const bracket::Board& board) {
    std::vector<int> out;
    for (int c = 0; c < bracket::kCellCount; ++c)
      if (board.grey[static_cast<std::size_t>(c)]) out.push_back(c);
    return out;
  };

  const bracket::Board first = bracket::BoardAt(b, 1, false);
  EXPECT_TRUE(grey(first).empty());
  // Cell 0 shows key 1 and cell 7 shows key 8, yet cell 18 shows key 18, so cells cannot be turned
  // into keys by one fixed offset.
  EXPECT_EQ(first.hero[0], 101);
  EXPECT_EQ(first.hero[7], 108);
  EXPECT_EQ(first.hero[18], 118);
  EXPECT_EQ(first.hero[8], 0);  // nobody has reached the quarter-finals yet

  const bracket::Board quarter = bracket::BoardAt(b, 2, false);
  // Eight cells are grey, the losers of the first round: four on the left and four on the right.
  EXPECT_EQ(grey(quarter), (std::vector<int>{1, 3, 5, 7, 18, 20, 22, 24}));
  EXPECT_EQ(quarter.hero[9], 103);   // key 3: the quarter-final opponent
  EXPECT_EQ(quarter.hero[16], 123);  // key 23 goes through on the right
  EXPECT_EQ(quarter.hero[28], 0);

  const bracket::Board final = bracket::BoardAt(b, 4, false);
  // The quarter-finals add cells 9, 11, 15 and 17 and the semi-finals 26 and 29, making fourteen.
  // The finalists in 12 and 13 stay lit until the final is decided.
  EXPECT_EQ(grey(final), (std::vector<int>{1, 3, 5, 7, 9, 11, 15, 17, 18, 20, 22, 24, 26, 29}));
  EXPECT_EQ(final.hero[12], 101);  // the player
  EXPECT_EQ(final.hero[13], 123);  // key 23: the final opponent
  EXPECT_EQ(final.hero[29], 105);  // key 5: the semi-final opponent
  EXPECT_EQ(final.hero[30], 0);

  const bracket::Board won = bracket::BoardAt(b, 5, false);
  EXPECT_EQ(won.hero[30], 101);
  EXPECT_TRUE(won.grey[13]);
  EXPECT_FALSE(won.grey[12]);
  // The last argument says the player lost, which matters once the final is over: the champion's
  // cell 30 takes key 23 instead of key 1, and the grey moves from cell 13 to cell 12.
  const bracket::Board lost = bracket::BoardAt(b, 5, true);
  EXPECT_EQ(lost.hero[30], 123);
  EXPECT_TRUE(lost.grey[12]);
  EXPECT_FALSE(lost.grey[13]);
}

}  // namespace
