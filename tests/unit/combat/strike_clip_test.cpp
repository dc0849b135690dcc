// The fighter template and its animator together: strike clips switch the hit box on and off,
// strikes land through the physics contact, the fifth knocks the enemy down.
#include <gtest/gtest.h>

#include <string>

#include "combat/circal_collider_enable_and_disable.h"
#include "platform/animation/AnimatorController.h"
#include "unit/combat/CombatFixture.h"

using namespace combattest;
using aloft::GameObject;

namespace {

class StrikeClipTest : public CombatFixture {
 protected:
  // The enemy straight ahead, 3.2 units off: out of reach at rest, within reach of a strike.
  void SetUp() override { SetUpAt(3.2f); }
  void SetUpAt(float enemyX) {
    spawn({0, 0}, {enemyX, 0}, {"attack"});
    // Both fighters as the flight leaves them: mirrored, the player facing the enemy.
    player().transform().localScale = {-1.5f, 1.5f, 1};
    enemy().transform().localScale = {-1.5f, 1.5f, 1};
    onPlayer<attack>().default_combo_timer = onPlayer<attack>().current_combo_timer = 3;
    onPlayer<playercontroller>().IsAttacking = true;
    playerHitBox().DamageEnemy = 2.5f;
  }
  aloft::CircleCollider2D& hitBoxCollider() {
    return *player().findChild("HitBox")->getComponent<aloft::CircleCollider2D>();
  }
};

TEST_F(StrikeClipTest, TheHitBoxIsLiveOnlyInTheMiddleOfAStrike) {
  EXPECT_EQ(onPlayer<circal_collider_enable_and_disable>().circle.get(), &hitBoxCollider());
  EXPECT_FALSE(hitBoxCollider().enabled());
  onPlayer<attack>().attack_combo();
  frames(1);
  EXPECT_FALSE(hitBoxCollider().enabled());
  frames(4);  // 0.083 s
  EXPECT_TRUE(hitBoxCollider().enabled());
  frames(10);  // 0.25 s: off again before the next press may come
  EXPECT_FALSE(hitBoxCollider().enabled());
}

// The fist must find an enemy pressed against the player as well as one at arm's length: the
// hit box goes live while it is still close in and stays live as it reaches out.
class StrikeReachTest : public StrikeClipTest, public ::testing::WithParamInterface<float> {
 protected:
  void SetUp() override {
    SetUpAt(GetParam());
    enemy().transform().localScale = {-1, 1, 1};  // the smallest body a fighter has
  }
};

TEST_P(StrikeReachTest, TheFirstStrikeLands) {
  onPlayer<attack>().attack_combo();
  frames(18);
  EXPECT_EQ(playerHitBox().hitcount, 1);
  EXPECT_FLOAT_EQ(onEnemy<Enemy_Health_Script>().Current_health, 97.5f);
}

// 1.2: the two bodies pressed together (they part to 1.25); 4: the farthest the forward step leaves
// the player.
INSTANTIATE_TEST_SUITE_P(Distances, StrikeReachTest, ::testing::Values(1.2f, 2.2f, 3.2f, 4.0f));

TEST_F(StrikeClipTest, FiveStrikesLandAndTheFifthKnocksTheEnemyDown) {
  auto& health = onEnemy<Enemy_Health_Script>();
  for (int strike = 1; strike <= 5; ++strike) {
    SCOPED_TRACE(strike);
    onPlayer<attack>().attack_combo();
    frames(18);  // 0.3 s
    EXPECT_EQ(playerHitBox().hitcount, strike);
    EXPECT_FLOAT_EQ(health.Current_health, 100 - 2.5f * static_cast<float>(strike));
  }
  EXPECT_TRUE(playerHitBox().Enemyknockdown);
  EXPECT_EQ(enemyAnim().currentState(), "hurtBack");
  frames(60);
  // Slid away along the line from the player and frozen again.
  EXPECT_GT(enemy().transform().position().x, 20);
  EXPECT_FALSE(playerHitBox().Enemyknockdown);
  EXPECT_EQ(onEnemy<aloft::Rigidbody2D>().constraints, aloft::kFreezeAll);
}

TEST_F(StrikeClipTest, AStruckFighterDropsItsStrike) {
  onPlayer<attack>().attack_combo();
  frames(7);
  ASSERT_TRUE(hitBoxCollider().enabled());
  playerAnim().play("h1");
  frames(1);
  EXPECT_FALSE(hitBoxCollider().enabled());
}

TEST(FighterAnimatorTest, HasEveryStateTheHitBoxesAndHealthPlay) {
  aloft::test::TempDir data;
  aloft::Engine engine(aloft::EngineConfig{ALOFT_SOURCE_DIR "/assets", data.path()});
  auto controller = aloft::LoadAnimatorController(engine.content(), "fighter");
  for (const char* state :
       {"idel",   "fly",         "died",     "hurtBack", "E_H1",     "E_H3",     "E_H4",
        "h1",     "h2",          "h3",       "h4",       "hart",     "hurt_1",   "hurt _2",
        "hurt_3", "Chakra_load", "attack_1", "attack_2", "attack_3", "attack_4", "attack_5"})
    EXPECT_GE(controller->findState(state), 0) << state;
  for (const char* parameter :
       {"attack_1", "attack_5", "died", "IsFlying", "Speed", "flySpeed", "Blocktimer", "ChakraOn"})
    EXPECT_GE(controller->findParameter(parameter), 0) << parameter;
}

}  // namespace
