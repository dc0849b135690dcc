// The enemy's reactions to the player's ranged hits, by the tag of what touched it, in a
// practice fight and in any other: the recoveries they start, the beam base's 10 damage, the
// charge they break off, and the edge flags of the arena's walls.
#include <gtest/gtest.h>

#include "fighter/enemy/Chakra_load_Script.h"
#include "fighter/enemy/universal_anemy_attck.h"
#include "state/GameManager.h"
#include "unit/combat/CombatFixture.h"

using namespace combattest;

namespace {

class EnemyHitReactionsTest : public CombatFixture {
 protected:
  void SetUp() override {
    aloft::GameObject& state = engine.createObject("GameManager");
    game = &state.addComponent<GameManager>();
    game->setEnabled(false);
    GameManager::instance = game;
    spawn({0, 0}, {3, 0});
  }
  void TearDown() override { GameManager::instance = nullptr; }

  // Something tagged `tag` touches the enemy.
  void touch(const char* tag) {
    aloft::GameObject& hit = engine.createObject(tag);
    hit.setTag(tag);
    ai().onTriggerEnter(hit);
  }
  universal_anemy_attck& ai() const { return onEnemy<universal_anemy_attck>(); }

  GameManager* game = nullptr;
};

TEST_F(EnemyHitReactionsTest, RangedHitsStartTheirRecoveriesOutsidePracticeOnly) {
  struct Case {
    const char* tag;
    bool practice;
    bool spiralRecovery, shurikenRecovery;
    float damage;
  };
  const Case cases[] = {
      {"R", false, true, false, 0},           {"R", true, false, false, 0},
      {"Shuriken", false, false, true, 0},    {"Shuriken", true, false, false, 0},
      {"BASE_SOLEN", false, false, true, 10}, {"BASE_SOLEN", true, false, false, 10},
      {"Untagged", false, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + (c.practice ? " in practice" : ""));
    game->ComingFromePracticeMode = c.practice;
    auto& health = onEnemy<Enemy_Health_Script>();
    health.Current_health = 100;
    ai().hitwithR = ai().hitWithShuriken = false;
    ai().followPlayer = ai().attackplayer = true;
    touch(c.tag);
    EXPECT_EQ(ai().hitwithR, c.spiralRecovery);
    EXPECT_EQ(ai().hitWithShuriken, c.shurikenRecovery);
    EXPECT_FLOAT_EQ(health.Current_health, 100 - c.damage);
    // Outside practice the beam base leaves the flags to its recovery's first frame.
    const std::string tag = c.tag;
    if (tag != "Untagged" && (tag != "BASE_SOLEN" || c.practice)) {
      EXPECT_FALSE(ai().followPlayer);
      EXPECT_FALSE(ai().attackplayer);
    }
  }
}

TEST_F(EnemyHitReactionsTest, AStarBreaksOffTheChargeAndRestartsNoRunningShurikenRecovery) {
  auto& meter = onEnemy<Chakra_load_Script>();
  meter.ch = true;
  meter.fxon = true;
  touch("Shuriken");
  EXPECT_FALSE(meter.ch);
  EXPECT_FALSE(meter.fxon);
  // A spiral star during its recovery starts the countdown over.
  touch("R");
  ai().timer_when_hit_by_vortelshuriken = 0.1f;
  touch("R");
  EXPECT_FLOAT_EQ(ai().timer_when_hit_by_vortelshuriken, 0.8f);
}

TEST_F(EnemyHitReactionsTest, TheWallsSetTheEdgeFlags) {
  aloft::GameObject& left = engine.createObject("Left edge");
  left.setTag("kam");
  aloft::GameObject& right = engine.createObject("Right edge");
  right.setTag("kam2");
  ai().onCollisionEnter(left);
  EXPECT_TRUE(ai().col);
  EXPECT_FALSE(ai().col2);
  ai().onCollisionEnter(right);
  EXPECT_TRUE(ai().col2);
}

}  // namespace
