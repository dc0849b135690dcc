// Thrown stars of both fighters, flown through the physics: each homes on its target, deals 1
// (0.5 against a raised shield, with no hit reaction), and is gone 0.2 s after its hit.
#include <gtest/gtest.h>

#include <string>

#include "fighter/enemy/Chakra_load_Script.h"
#include "fighter/projectiles/shuriken_Throw.h"
#include "unit/combat/CombatFixture.h"

using namespace combattest;

namespace {

class ThrownStarTest : public CombatFixture {
 protected:
  void SetUp() override { spawn({0, 0}, {8, 0}, {"Blocking"}); }

  // A star from the game's template, thrown at `at` by the player or by the enemy.
  aloft::Ref<aloft::GameObject> star(aloft::Vec2 at, bool byPlayer) {
    aloft::GameObject& s = engine.instantiate(
        engine.content().resource("Fighters/Projectiles/Enemy Star"), {at.x, at.y, 0}, 0);
    auto* thrown = s.getComponent<shuriken_Throw>();
    thrown->isEnemy = !byPlayer;
    thrown->isplayer = byPlayer;
    if (byPlayer) s.setTag("Shuriken");
    return &s;
  }
};

TEST_F(ThrownStarTest, TheEnemysStarHitsThePlayerOnceAndIsGone) {
  auto& health = onPlayer<HealthScript>();
  const float before = health.Current_health;
  auto thrown = star({6, 1}, false);
  frames(14);  // 6 units at 40 a second: the hit lands in the tenth frame
  EXPECT_FLOAT_EQ(health.Current_health, before - 1);
  const std::string state = playerAnim().currentState();
  EXPECT_TRUE(state == "h3" || state == "h4") << state;
  frames(16);
  EXPECT_FALSE(thrown) << "the star removes itself 0.2 s after its hit";
}

TEST_F(ThrownStarTest, AShieldTakesHalfAPointAndNoHitReaction) {
  auto& health = onPlayer<HealthScript>();
  onPlayer<Blocking>().blocking_is_on = true;
  playerAnim().play("idel");
  const float before = health.Current_health;
  star({6, -1}, false);
  frames(30);
  EXPECT_FLOAT_EQ(health.Current_health, before - 0.5f);
  EXPECT_NE(playerAnim().currentState(), "h3");
  EXPECT_NE(playerAnim().currentState(), "h4");
}

TEST_F(ThrownStarTest, ThePlayersStarHitsTheEnemyAndStopsItsChargeGlow) {
  auto& health = onEnemy<Enemy_Health_Script>();
  auto& meter = onEnemy<Chakra_load_Script>();
  meter.fxon = true;
  const float before = health.Current_health;
  auto thrown = star({2, 2}, true);
  frames(14);
  EXPECT_FLOAT_EQ(health.Current_health, before - 1);
  EXPECT_FALSE(meter.fxon);
  const std::string state = enemyAnim().currentState();
  EXPECT_TRUE(state == "E_H3" || state == "E_H4") << state;
  frames(16);
  EXPECT_FALSE(thrown);
}

}  // namespace
