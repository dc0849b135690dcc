// Strike damage at the start of a fight, by mode, difficulty and attack booster: every row of
// the design table, through the match manager and the fighters' hit boxes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "unit/match/MatchFixture.h"

namespace matchtest {
namespace {

struct DamageRow {
  const char* mode;
  const char* difficulty;
  bool booster;
  float enemyStrike;   // expected DamagePlayer on the enemy's hit box
  float playerStrike;  // expected DamageEnemy on the player's hit box
};

std::ostream& operator<<(std::ostream& os, const DamageRow& r) {
  return os << r.mode << " " << r.difficulty << (r.booster ? " with" : " without") << " booster";
}

constexpr float kBase = kBaseEnemyStrike;
constexpr float kPlayerBase = kBasePlayerStrike;

// clang-format off
const DamageRow kRows[] = {
    {"VS",    "Easy",       true,  kBase + 2, 4},
    {"VS",    "Easy",       false, kBase + 2, 2.5f},
    {"VS",    "Normal",     true,  4,         4},
    {"VS",    "Normal",     false, 4,         2.5f},
    {"VS",    "Hell",       true,  4,         3},
    {"VS",    "Hell",       false, 4,         2.3f},
    {"VS",    "Impossible", true,  5,         1.4f},
    {"VS",    "Impossible", false, 5,         1},
    {"Story", "Easy",       true,  kBase + 2, 3.5f},
    {"Story", "Easy",       false, kBase + 1, 3},
    {"Story", "Normal",     true,  4,         4},
    {"Story", "Normal",     false, 2.5f,      1.6f},
    {"Story", "Hell",       true,  3,         2},
    {"Story", "Hell",       false, 4,         1.2f},
    {"Story", "Impossible", true,  5,         1.4f},
    {"Story", "Impossible", false, 5,         1},
    // Tournament and practice keep the scene's base damage whatever the settings.
    {"Tournament", "Easy",       true,  kBase, kPlayerBase},
    {"Tournament", "Impossible", false, kBase, kPlayerBase},
    {"Practice",   "Normal",     true,  kBase, kPlayerBase},
    {"Practice",   "Hell",       false, kBase, kPlayerBase},
};
// clang-format on

class StrikeDamage : public MatchFixture, public ::testing::WithParamInterface<DamageRow> {
 protected:
  void Arrange(const DamageRow& row) {
    const std::string mode = row.mode;
    if (mode == "VS") Versus();
    if (mode == "Story") Story(0);
    if (mode == "Tournament") Tournament(0);
    if (mode == "Practice") Practice();
    Difficulty(row.difficulty);
    game->attackBooster = row.booster;
  }
};

TEST_P(StrikeDamage, FollowsModeDifficultyAndBooster) {
  const DamageRow& row = GetParam();
  Arrange(row);

  StartFight();

  EXPECT_FLOAT_EQ(enemyHitBox->DamagePlayer, row.enemyStrike);
  EXPECT_FLOAT_EQ(playerHitBox->DamageEnemy, row.playerStrike);
  // Only the side named in the table changes on each hit box.
  EXPECT_FLOAT_EQ(enemyHitBox->DamageEnemy, kPlayerBase);
  EXPECT_FLOAT_EQ(playerHitBox->DamagePlayer, kBase);
}

// An enemy whose hit boxes are all of the simpler kind has no strike damage to set; the
// player's strike follows the table all the same.
TEST_P(StrikeDamage, ThePlayersStrikeFollowsTheTableWhateverTheEnemysHitBoxes) {
  const DamageRow& row = GetParam();
  Arrange(row);
  simpleEnemyHitBox = true;

  StartFight();

  EXPECT_FLOAT_EQ(playerHitBox->DamageEnemy, row.playerStrike);
  EXPECT_FLOAT_EQ(playerHitBox->DamagePlayer, kBase);
}

INSTANTIATE_TEST_SUITE_P(EveryRow, StrikeDamage, ::testing::ValuesIn(kRows));

}  // namespace
}  // namespace matchtest
