/*
 * Picks strike damage by mode, difficulty and booster, then replaces the scene's values or, in the
 * Easy rows, adds to the enemy's base.
 */
#include "match/StrikeDamageTable.h"

namespace {

struct Row {
  float enemyStrike;
  bool enemyStrikeAddsToBase;
  float playerStrike;
};

// [difficulty: Easy, Normal, Hell, Impossible][attack booster: off, on]
constexpr Row kVersus[4][2] = {
    {{2, true, 2.5f}, {2, true, 4}},
    {{4, false, 2.5f}, {4, false, 4}},
    {{4, false, 2.3f}, {4, false, 3}},
    {{5, false, 1}, {5, false, 1.4f}},
};
constexpr Row kStory[4][2] = {
    {{1, true, 3}, {2, true, 3.5f}},
    {{2.5f, false, 1.6f}, {4, false, 4}},
    {{4, false, 1.2f}, {3, false, 2}},
    {{5, false, 1}, {5, false, 1.4f}},
};

void ApplyMode(StrikeDamage& damage, const Row (&table)[4][2], const StrikeDamageSettings& fight) {
  const bool difficulty[4] = {fight.easy, fight.normal, fight.hell, fight.impossible};
  // The loop goes on after a match: with Easy and Normal both set in versus, a base of 3 becomes
  // 5, then Normal replaces it with 4.
  for (int d = 0; d < 4; ++d) {
    if (!difficulty[d]) continue;
    const Row& row = table[d][fight.attackBooster ? 1 : 0];
    damage.enemyStrike =
        row.enemyStrikeAddsToBase ? damage.enemyStrike + row.enemyStrike : row.enemyStrike;
    damage.playerStrike = row.playerStrike;
  }
}

}  // namespace

void ApplyStrikeDamageTable(StrikeDamage& damage, const StrikeDamageSettings& fight) {
  // Story comes second, so with both modes set it works on the versus result.
  if (fight.versus) ApplyMode(damage, kVersus, fight);
  if (fight.story) ApplyMode(damage, kStory, fight);
}
