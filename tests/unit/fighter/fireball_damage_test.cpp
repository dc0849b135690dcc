// The damage of the enemy's technique projectiles by level and technique.
#include <gtest/gtest.h>

#include "fighter/projectiles/FireBallScript.h"

namespace {

TEST(FireBallDamageTest, TheLevelAndTheTechniquePickTheDamage) {
  struct Case {
    bool easy, normal, hell, impossible, small, big;
    float expected;
  };
  const Case cases[] = {
      {true, false, false, false, true, false, 10},
      {true, false, false, false, false, true, 15},
      {false, true, false, false, true, false, 8},
      {false, true, false, false, false, true, 10},
      {false, false, true, false, true, false, 6},
      {false, false, true, false, false, true, 8},
      {false, false, false, true, true, false, 9},
      {false, false, false, true, false, true, 12},
      // A later set level wins; a projectile of neither technique keeps its own damage.
      {true, false, true, false, true, false, 6},
      {false, true, false, true, false, true, 12},
      {false, false, true, false, false, false, 3},
      {false, false, false, false, true, false, 3},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(
        FireBallScript::DamageFor(c.easy, c.normal, c.hell, c.impossible, c.small, c.big, 3),
        c.expected)
        << c.easy << c.normal << c.hell << c.impossible << " small " << c.small << " big " << c.big;
  }
}

}  // namespace
