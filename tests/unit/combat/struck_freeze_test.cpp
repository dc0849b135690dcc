// The struck freeze of the player's flight, driven by the enemy's hit box: a second strike
// reloads it, so the player stays frozen a full reload after the last strike.
#include <gtest/gtest.h>

#include "unit/combat/CombatFixture.h"

using namespace combattest;

namespace {

class StruckFreezeTest : public CombatFixture {
 protected:
  void SetUp() override { spawn({0, 0}, {3, 0}, {"playercontroller", "Blocking"}); }
  playercontroller& movement() { return onPlayer<playercontroller>(); }
};

TEST_F(StruckFreezeTest, ASecondStrikeReloadsTheFreeze) {
  movement().resetTimer = 1;
  movement().timer = 1;
  ASSERT_EQ(movement().target.get(), &enemyHitBox());
  enemyStrikes();
  frames(2);
  EXPECT_TRUE(movement().timerstart);
  EXPECT_FALSE(movement().canwalk);
  frames(28);  // 0.5 s after the first strike
  enemyStrikes();
  frames(48);  // 1.3 s after the first: without the reload it would be over
  EXPECT_TRUE(movement().timerstart);
  EXPECT_FALSE(movement().IsAttacking);
  frames(18);  // 1.6 s: a full reload after the second strike
  EXPECT_FALSE(movement().timerstart);
  EXPECT_FALSE(enemyHitBox().hitplayer);
  EXPECT_TRUE(movement().canwalk);
  EXPECT_TRUE(movement().IsAttacking);
}

TEST_F(StruckFreezeTest, ABlockedStrikeStartsNoFreeze) {
  onPlayer<Blocking>().blocking_is_on = true;
  enemyStrikes();
  frames(3);
  EXPECT_FALSE(movement().timerstart);
}

}  // namespace
