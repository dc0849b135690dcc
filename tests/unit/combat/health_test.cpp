// Fighter health: damage, the bars, the dead flag and the practice enemy that cannot fall.
#include <gtest/gtest.h>

#include <algorithm>

#include "state/GameManager.h"
#include "unit/combat/CombatFixture.h"

using namespace combattest;
using aloft::GameObject;

namespace {

// No extra component is named, so the enemy's AI and the player's controller stay switched off and
// the AI flags change only by a test's own hand or by the damage code.
class HealthTest : public CombatFixture {
 protected:
  void SetUp() override { spawn(); }
};

// Addresses are compared, so each bar must be the very object the fixture made. The player's
// health also holds the enemy's AI, which it needs to stop that AI when the player dies.
TEST_F(HealthTest, ComponentsFindTheirBarsAndTheEnemyStartsFull) {
  auto& enemyHealth = onEnemy<Enemy_Health_Script>();
  EXPECT_EQ(enemyHealth.Current_health, enemyHealth.Max_health);
  EXPECT_EQ(enemyHealth.healthBar.get(), &enemyBar());
  EXPECT_EQ(onPlayer<HealthScript>().healthBar.get(), &playerBar());
  EXPECT_TRUE(onPlayer<HealthScript>().isPlayer);
  EXPECT_EQ(onPlayer<HealthScript>().universal.get(), &onEnemy<universal_anemy_attck>());
}

TEST_F(HealthTest, DamageSubtractsAndTheBarShowsCurrentOverMaximum) {
  struct Case {
    float max, current, damage, left;
  };
  // In the last case 90 - 30 leaves 60, and 60 / 150 puts the bar at 0.4, so a bar that showed
  // plain points or assumed a maximum of 100 would fail.
  const Case cases[] = {{100, 100, 2.5f, 97.5f}, {100, 40, 0.5f, 39.5f}, {150, 90, 30, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.max);
    auto& p = onPlayer<HealthScript>();
    p.Max_health = c.max;
    p.Current_health = c.current;
    p.DealDamage(c.damage);
    EXPECT_FLOAT_EQ(p.Current_health, c.left);
    EXPECT_FLOAT_EQ(playerBar().value, c.left / c.max);
    EXPECT_FLOAT_EQ(p.CalculateHealth(), c.left / c.max);
    EXPECT_FALSE(p.dead);

    auto& e = onEnemy<Enemy_Health_Script>();
    e.Max_health = c.max;
    e.Current_health = c.current;
    e.DealDamage(c.damage);
    EXPECT_FLOAT_EQ(e.Current_health, c.left);
    EXPECT_FLOAT_EQ(enemyBar().value, c.left / c.max);
    EXPECT_FLOAT_EQ(e.culculateHealth(), c.left / c.max);
    EXPECT_FALSE(e.dead);
  }
}

TEST_F(HealthTest, HealthIsNeverClamped) {
  auto& p = onPlayer<HealthScript>();
  p.Current_health = 130;  // after the health booster
  // 130 - 10 leaves 120 of 100, a ratio of 1.2. The health keeps the surplus and only the bar
  // stops at 1.
  p.DealDamage(10);
  EXPECT_FLOAT_EQ(p.Current_health, 120);
  EXPECT_FLOAT_EQ(playerBar().value, 1);  // the bar simply shows full
  p.DealDamage(125);
  EXPECT_FLOAT_EQ(p.Current_health, -5);
  EXPECT_TRUE(p.dead);
}

TEST_F(HealthTest, AHitOfExactlyTheRemainingHealthKillsThePlayerAndStopsTheEnemy) {
  auto& ai = onEnemy<universal_anemy_attck>();
  // Both flags start true, so finding them false afterwards proves that the player's death cleared
  // them.
  ai.followPlayer = ai.attackplayer = true;
  auto& p = onPlayer<HealthScript>();
  p.Current_health = 4;
  p.DealDamage(4);
  EXPECT_FLOAT_EQ(p.Current_health, 0);
  EXPECT_TRUE(p.dead);
  EXPECT_EQ(playerAnim().currentState(), "died");
  EXPECT_FALSE(ai.followPlayer);
  EXPECT_FALSE(ai.attackplayer);
}

TEST_F(HealthTest, TheEnemysDeathLeavesItsAiToTheMatchManager) {
  auto& ai = onEnemy<universal_anemy_attck>();
  ai.followPlayer = ai.attackplayer = true;
  auto& e = onEnemy<Enemy_Health_Script>();
  e.Current_health = 2;
  e.DealDamage(2);
  EXPECT_TRUE(e.dead);
  EXPECT_EQ(enemyAnim().currentState(), "died");
  EXPECT_TRUE(ai.followPlayer);
  EXPECT_TRUE(ai.attackplayer);
  // Further hits keep subtracting and repeat the reaction.
  e.dead = false;  // as the match manager clears it
  // Health stands at 0 from the killing hit, so 3 more gives -3 and sets the flag again.
  e.DealDamage(3);
  EXPECT_FLOAT_EQ(e.Current_health, -3);
  EXPECT_TRUE(e.dead);
}

TEST_F(HealthTest, ThePracticeEnemyIsRefilledToExactly100BelowTen) {
  GameObject& holder = engine.createObject("Game state");
  auto& state = holder.addComponent<GameManager>();
  state.setEnabled(false);  // no save file: only its fields are needed
  GameManager::instance = &state;
  state.ComingFromePracticeMode = true;

  struct Case {
    float max, current, damage, left;
  };
  // A maximum other than 100 shows that the refill is a fixed 100; 10 itself is not below 10.
  const Case cases[] = {
      {150, 12, 5, 100}, {150, 12, 2, 10}, {80, 3, 50, 100}, {100, 10.5f, 1, 100}};
  auto& e = onEnemy<Enemy_Health_Script>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    e.Max_health = c.max;
    e.Current_health = c.current;
    e.DealDamage(c.damage);
    // Damage comes off first and the result is then tested: 12 - 5 = 7 is refilled to 100, while
    // 12 - 2 = 10 stays. Even 3 - 50 = -47 is refilled, so the enemy does not count as dead.
    EXPECT_FLOAT_EQ(e.Current_health, c.left);
    // With a maximum of 80 the refill gives 100 / 80 = 1.25, which the bar shows as 1.
    EXPECT_FLOAT_EQ(enemyBar().value, std::min(1.0f, c.left / c.max));
    EXPECT_FALSE(e.dead);
  }
  // The pointer is global, while the state object belongs to this test's engine; left set, it
  // would dangle in later tests.
  GameManager::instance = nullptr;
}

TEST_F(HealthTest, WithoutBarsOrAnimatorDamageStillCounts) {
  engine.destroy(*engine.find("Player health bar"));
  frames(1);
  auto& p = onPlayer<HealthScript>();
  // With the bar destroyed and the animator reference cleared, 1 - 1 = 0 must still set the dead
  // flag.
  p.anime = nullptr;
  p.Current_health = 1;
  p.DealDamage(1);
  EXPECT_TRUE(p.dead);
}

}  // namespace
