// The simpler enemy hit box: fixed damage, the fifth strike's push, its counter and slide.
#include <gtest/gtest.h>

#include "combat/collision_detection_Enemy.h"
#include "unit/combat/CombatFixture.h"

using namespace combattest;
using aloft::GameObject;

namespace {

// Drives the enemy's simpler hit box by calling its trigger callback directly, so strikes need no
// collider overlap and happen exactly when a test asks. SetUp puts the fighters three units apart
// and hangs the box on the enemy as a child, with its push speed, counter reset value and spark
// set by hand before one frame runs. The tests then read the effects on other components: health,
// animator, sounds, camera and the enemy's follow flags. Frames are stepped only where something
// has to play out over time, the sparks' removal or the slide.
class SimpleHitBoxTest : public CombatFixture {
 protected:
  void SetUp() override {
    spawn({0, 0}, {3, 0}, {"Blocking"});
    GameObject& box = engine.createObject("Kick box", &enemy());
    simple_ = &box.addComponent<collision_detection_Enemy>();
    simple_->movedspeed = 20;
    simple_->Reset_hit = 1;
    simple_->HitFx = &engine.content().resource("Fighters/Effects/Hit Spark");
    frames(1);
  }
  collision_detection_Enemy& simple() { return *simple_; }
  void strike() { simple_->onTriggerEnter(player()); }
  // Sparks are recognised by object name among the objects tagged Untagged, so a renamed or tagged
  // effect would drop out of the count.
  std::size_t sparkCount() const {
    std::size_t n = 0;
    for (GameObject* o : engine.findAllWithTag("Untagged")) n += o->name() == "Hit Spark";
    return n;
  }

 private:
  collision_detection_Enemy* simple_ = nullptr;
};

TEST_F(SimpleHitBoxTest, StrikesTakeTwoAndTheFifthPushesThePlayerBack) {
  auto& health = onPlayer<HealthScript>();
  auto& body = onPlayer<aloft::Rigidbody2D>();
  onPlayer<playercontroller>().localscale = -1;
  struct Strike {
    int countAfter;
    const char* state;
    const char* sound;
  };
  const Strike strikes[] = {{1, "hart", "hit"},
                            {2, "hart", "hit"},
                            {3, "hart", "hit"},
                            {4, "hart", "hit"},
                            {5, "hurtBack", "hurt big"},
                            {1, "hart", "hurt big"}};  // the sixth: above 5, back to Reset_hit
  int n = 0;
  for (const Strike& s : strikes) {
    SCOPED_TRACE(++n);
    const int before = plays(s.sound);
    strike();
    EXPECT_EQ(simple().hitcount, s.countAfter);
    EXPECT_EQ(playerAnim().currentState(), s.state);
    EXPECT_EQ(plays(s.sound), before + 1);
    // Two points per strike off 100: 90 after the fifth, 88 after the sixth.
    EXPECT_FLOAT_EQ(health.Current_health, 100 - 2.0f * static_cast<float>(n));
    if (n == 5) {
      EXPECT_FLOAT_EQ(body.velocity().x, -20);  // against the facing sign
      EXPECT_TRUE(camera().HardpunchCameraShakeTimerON);
    }
  }
  EXPECT_TRUE(simple().hitplayer);
  EXPECT_EQ(sparkCount(), 6u);
  GameObject* spark = nullptr;
  for (GameObject* o : engine.findAllWithTag("Untagged"))
    if (o->name() == "Hit Spark") spark = o;
  ASSERT_TRUE(spark);
  // The player is mirrored (facing left): the spark sits left of it and a little up.
  EXPECT_NEAR(spark->transform().position().x, player().transform().position().x - 0.2f, 1e-4f);
  EXPECT_NEAR(spark->transform().position().y, player().transform().position().y + 0.4f, 1e-4f);
  frames(15);  // the sparks remove themselves
  EXPECT_EQ(sparkCount(), 0u);
}

TEST_F(SimpleHitBoxTest, ABlockedStrikeCostsHalfAPointAndLeavesTheCounter) {
  onPlayer<Blocking>().blocking_is_on = true;
  strike();
  EXPECT_FLOAT_EQ(onPlayer<HealthScript>().Current_health, 99.5f);
  EXPECT_EQ(simple().hitcount, 0);
  EXPECT_FALSE(simple().hitplayer);
  EXPECT_EQ(sparkCount(), 1u);
}

TEST_F(SimpleHitBoxTest, EveryStrikePushesThePlayerAwayFor30StepsThenTheEnemyFollowsAgain) {
  auto& ai = onEnemy<universal_anemy_attck>();
  onPlayer<Blocking>().blocking_is_on = true;  // blocked strikes push too
  strike();
  EXPECT_TRUE(simple().Enemyknockdown);
  const float startX = player().transform().position().x;
  for (int step = 1; step <= 30; ++step) {
    // Both flags are switched on again before the step, so finding them off afterwards shows that
    // the slide clears them on every step, not just once.
    ai.followPlayer = ai.attackplayer = true;
    frames(1, kStepFrame);
    ASSERT_NEAR(player().transform().position().x, startX - 0.4f * static_cast<float>(step), 1e-3f)
        << "step " << step;
    EXPECT_FALSE(ai.followPlayer || ai.attackplayer);
  }
  frames(3, kStepFrame);
  EXPECT_FALSE(simple().Enemyknockdown);
  EXPECT_NEAR(player().transform().position().x, startX - 12, 1e-3f);
  // Three steps have already passed since the thirtieth, so this ends 98 steps (1.96 s) after it
  // with the enemy still waiting; ten more steps bring it to 2.16 s, past the delay.
  frames(95, kStepFrame);  // 1.9 s
  EXPECT_FALSE(ai.followPlayer);
  frames(10, kStepFrame);
  EXPECT_TRUE(ai.followPlayer);
}

}  // namespace
