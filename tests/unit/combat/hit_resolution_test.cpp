// Hit boxes turning strikes into damage, chakra, hurt animations, shakes, sounds and slides.
#include <gtest/gtest.h>

#include <string>

#include "combat/Deactivate_HitFX.h"
#include "combat/collision_detection_Enemy.h"
#include "fighter/enemy/Shoot_script.h"
#include "platform/core/Time.h"
#include "unit/combat/CombatFixture.h"

using namespace combattest;
using aloft::GameObject;
using aloft::Vec3;

namespace {

// Blocking keeps running because some tests raise the shield. The enemy's AI and the player's
// controller stay off, so neither moves its fighter while a slide is being measured.
class HitResolutionTest : public CombatFixture {
 protected:
  void SetUp() override { spawn({0, 0}, {3, 0}, {"Blocking"}); }
  Vec3 at(GameObject& o) const { return o.transform().position(); }
};

TEST_F(HitResolutionTest, PlayerStrikesCycleTheCounterAndTheEnemysHurtAnimations) {
  struct Strike {
    int countAfter;
    const char* state;  // "idel": the strike plays no hurt animation
  };
  // The fifth strike plays none; the sixth plays "E_H3" and the counter starts over.
  const Strike strikes[] = {{1, "E_H1"}, {2, "E_H4"}, {3, "E_H3"}, {4, "E_H4"},
                            {5, "idel"}, {0, "E_H3"}, {1, "E_H1"}};
  // The counter goes 1, 2, 3, 4, 5 and then back to 0 on the sixth strike, so the seventh repeats
  // the first.
  auto& health = onEnemy<Enemy_Health_Script>();
  playerHitBox().DamageEnemy = 2.5f;
  float expected = health.Current_health;
  int n = 0;
  for (const Strike& s : strikes) {
    SCOPED_TRACE(++n);
    // Back to idle before each strike, so that a strike that plays nothing can be told from one
    // whose state was left over from the strike before.
    enemyAnim().play("idel");
    playerStrikes();
    // Damage does not depend on the animation: the fifth strike plays none and still costs 2.5,
    // which makes 17.5 after all seven.
    expected -= 2.5f;
    EXPECT_EQ(playerHitBox().hitcount, s.countAfter);
    EXPECT_EQ(enemyAnim().currentState(), s.state);
    EXPECT_FLOAT_EQ(health.Current_health, expected);
  }
  EXPECT_TRUE(playerHitBox().hitEnemy);
  EXPECT_TRUE(camera().SoftpunchCameraShakeTimerON);
  EXPECT_FALSE(camera().HardpunchCameraShakeTimerON);
  EXPECT_EQ(plays("hurt"), 7);
  EXPECT_EQ(plays("hurt big"), 0);
}

TEST_F(HitResolutionTest, EnemyStrikesCycleThePlayersHurtAnimations) {
  // The player's cycle has the same length but its own order: nothing on the fifth strike, "h2" on
  // the sixth as the counter returns to 0, then "h1" again. Seven strikes of 4 leave 72.
  const char* const states[] = {"h1", "h2", "h3", "h4", "idel", "h2", "h1"};
  const int counts[] = {1, 2, 3, 4, 5, 0, 1};
  auto& health = onPlayer<HealthScript>();
  enemyHitBox().DamagePlayer = 4;
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i + 1);
    playerAnim().play("idel");
    enemyStrikes();
    EXPECT_EQ(enemyHitBox().hitcount, counts[i]);
    EXPECT_EQ(playerAnim().currentState(), states[i]);
    EXPECT_FLOAT_EQ(health.Current_health, 100 - 4.0f * static_cast<float>(i + 1));
  }
  EXPECT_TRUE(enemyHitBox().hitplayer);
  EXPECT_EQ(plays("hurt"), 7);
}

TEST_F(HitResolutionTest, ABlockedStrikeCostsHalfAPointAndDoesNotCount) {
  enemyHitBox().DamagePlayer = 4;
  enemyStrikes();  // one unblocked strike first: the counter stands at 1
  // The first strike set this flag; clearing it lets the check below show that a blocked strike
  // does not set it.
  enemyHitBox().hitplayer = false;
  auto& shield = onPlayer<Blocking>();
  ASSERT_TRUE(shield.shieldBlock);
  shield.blocking_is_on = true;
  playerAnim().play("idel");
  // The unblocked strike has already played the sound, so the blocked one is compared with this
  // count and not with zero.
  const int hurtSounds = plays("hurt");

  enemyStrikes();
  // 100 - 4 = 96 after the first strike, then 95.5: the block replaces the damage of 4 with a
  // fixed 0.5.
  EXPECT_FLOAT_EQ(onPlayer<HealthScript>().Current_health, 100 - 4 - 0.5f);
  EXPECT_EQ(enemyHitBox().hitcount, 1);
  EXPECT_FALSE(enemyHitBox().hitplayer);
  EXPECT_EQ(playerAnim().currentState(), "idel");
  EXPECT_TRUE(shield.shieldBlock->isPlaying());
  EXPECT_EQ(plays("hurt"), hurtSounds);

  shield.blocking_is_on = false;
  enemyStrikes();  // the next unblocked strike is the second of the count
  EXPECT_EQ(enemyHitBox().hitcount, 2);
  EXPECT_EQ(playerAnim().currentState(), "h2");
}

TEST_F(HitResolutionTest, EveryLandedStrikeReloadsTheStruckFreeze) {
  auto& movement = onPlayer<playercontroller>();
  // The strike copies resetTimer into timer, so 0.25 becomes 1. The second half shows that a
  // blocked strike does the same from 0.4.
  movement.resetTimer = 1;
  movement.timer = 0.25f;
  enemyStrikes();
  EXPECT_FLOAT_EQ(movement.timer, 1);
  movement.timer = 0.4f;
  onPlayer<Blocking>().blocking_is_on = true;
  enemyStrikes();
  EXPECT_FLOAT_EQ(movement.timer, 1);
}

TEST_F(HitResolutionTest, StrikesGiveTheStruckFighterFiveChakraOnlyBelow250) {
  aloft::Slider& bar = engine.createObject("Bar").addComponent<aloft::Slider>();
  aloft::Text& number = engine.createObject("Number").addComponent<aloft::Text>();
  struct Case {
    float before, after;
  };
  // The limit is tested before the five points are added and the sum is not cut: 249 is below 250
  // and becomes 254, while 250 itself gains nothing.
  const Case cases[] = {{100, 105}, {249, 254}, {250, 250}, {253, 253}};
  auto& mine = onPlayer<Chakra_load_Script_player>();
  auto& theirs = onEnemy<Chakra_load_Script>();
  mine.maxChakra = theirs.maxChakra = 250;
  // Both fighters write to the same bar and number, so these show whichever fighter gained chakra
  // last.
  mine.chackra_bar = theirs.chackra_bar = &bar;
  mine.chakratext = theirs.chakratext = &number;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    mine.Chakra = c.before;
    // Set before each strike to show that the strike clears it, even when the chakra is already
    // too high to grow.
    mine.ch = true;
    enemyStrikes();
    EXPECT_FLOAT_EQ(mine.Chakra, c.after);
    EXPECT_FALSE(mine.ch);
    theirs.Chakra = c.before;
    theirs.ch = true;
    playerStrikes();
    EXPECT_FLOAT_EQ(theirs.Chakra, c.after);
    EXPECT_FALSE(theirs.ch);
  }
  // The last gain made 254 of 250, more than a full bar, which reads as 1.
  EXPECT_FLOAT_EQ(bar.value, 1);
  // 60 + 5 = 65, so the bar stands at 65 / 250 = 0.26 and the text has no decimals. Only the
  // player is struck here, so both values are the player's.
  mine.Chakra = 60;
  enemyStrikes();
  EXPECT_FLOAT_EQ(bar.value, 65.0f / 250);
  EXPECT_EQ(number.text, "65");
}

TEST_F(HitResolutionTest, DuringAnInvincibleTechniqueEnemyStrikesDoNothingAtAll) {
  auto& health = onPlayer<HealthScript>();
  auto& chakra = onPlayer<Chakra_load_Script_player>();
  auto& movement = onPlayer<playercontroller>();
  chakra.Chakra = 100;
  movement.timer = 0.3f;
  // The flag is set on the enemy's hit box, the one that handles this strike, although it tells of
  // the player's technique. It must stop the strike before damage, chakra, timer, counter, shake
  // and sound.
  enemyHitBox().InvencibleTypeJustuGoingOnOfPlayer = true;
  playerAnim().play("idel");
  enemyStrikes();
  EXPECT_FLOAT_EQ(health.Current_health, 100);
  EXPECT_FLOAT_EQ(chakra.Chakra, 100);
  EXPECT_FLOAT_EQ(movement.timer, 0.3f);
  EXPECT_EQ(enemyHitBox().hitcount, 0);
  EXPECT_FALSE(enemyHitBox().hitplayer);
  EXPECT_FALSE(camera().SoftpunchCameraShakeTimerON);
  EXPECT_EQ(playerAnim().currentState(), "idel");
  EXPECT_EQ(plays("hurt"), 0);
}

TEST_F(HitResolutionTest, AStrikeOnTheEnemyStopsItsChargeEffectAndHeldProjectiles) {
  auto& chakra = onEnemy<Chakra_load_Script>();
  GameObject& glow = engine.createObject("Glow");
  chakra.ChakraFX = &glow.addComponent<aloft::ParticleSystem>();
  chakra.ChakraFX->play();
  // The charging script is switched off in this fixture, so the test sets up a charge in progress
  // by hand: the effect playing and its flag on.
  chakra.fxon = true;
  auto& launcher = onEnemy<Shoot_script>();
  launcher.projectile1_N = &engine.createObject("Held star 1");
  launcher.Projectile2_N = &engine.createObject("Held star 2");
  onEnemy<universal_anemy_attck>().IsSkeleton = true;
  playerStrikes();
  EXPECT_FALSE(chakra.fxon);
  EXPECT_FALSE(chakra.ChakraFX->isPlaying());
  // Held projectiles are made inactive, not destroyed, so the launcher's references can still be
  // followed here.
  EXPECT_FALSE(launcher.projectile1_N->activeSelf());
  EXPECT_FALSE(launcher.Projectile2_N->activeSelf());
}

TEST_F(HitResolutionTest, AKnockDownStrikeSlidesTheEnemyAwayFor30Steps) {
  // The flag on the striker's controller turns the next strike into a knock-down. It is cleared
  // when the slide is over, not when the strike lands.
  onPlayer<playercontroller>().KnockDownHit = true;
  auto& ai = onEnemy<universal_anemy_attck>();
  playerStrikes();
  EXPECT_TRUE(playerHitBox().Enemyknockdown);
  // The body must be unfrozen for the slide to move it; the end of the slide freezes it again, as
  // checked below.
  EXPECT_EQ(onEnemy<aloft::Rigidbody2D>().constraints, aloft::kFreezeNone);
  EXPECT_EQ(enemyAnim().currentState(), "hurtBack");
  EXPECT_TRUE(camera().HardpunchCameraShakeTimerON);
  EXPECT_EQ(plays("hurt big"), 1);

  // In open ground each step moves it twice, 25 units/s each: 1 unit per 0.02 s step.
  const float startX = at(enemy()).x;
  for (int step = 1; step <= 30; ++step) {
    // Set again before each step, because the slide has to hold the enemy's AI back on every step
    // and not just at its start.
    ai.followPlayer = ai.attackplayer = ai.attackP = true;
    frames(1, kStepFrame);
    ASSERT_NEAR(at(enemy()).x, startX + static_cast<float>(step), 1e-3f) << "step " << step;
    EXPECT_FALSE(ai.followPlayer || ai.attackplayer || ai.attackP);
  }
  EXPECT_FALSE(onPlayer<playercontroller>().KnockDownHit);
  // Ten more steps must add nothing: 30 steps of 1 unit end exactly 30 units from the start.
  frames(10, kStepFrame);
  EXPECT_NEAR(at(enemy()).x, startX + 30, 1e-3f);
  EXPECT_NEAR(at(enemy()).y, 0, 1e-3f);
  EXPECT_FALSE(playerHitBox().Enemyknockdown);
  EXPECT_EQ(onEnemy<aloft::Rigidbody2D>().constraints, aloft::kFreezeAll);
}

TEST_F(HitResolutionTest, AtAnArenaEdgeTheSlideIsDrawnToTheEdgePoint) {
  GameObject& edge = engine.createObject("Edge point");
  edge.transform().localPosition = {7, 3, 0};
  auto& ai = onEnemy<universal_anemy_attck>();
  // Both edge references name the same point, so the result does not depend on which of them a
  // pass uses.
  ai.GameEdge_push1 = &edge.transform();
  ai.GameEdge_push2 = &edge.transform();
  ai.col = ai.col2 = true;
  onPlayer<playercontroller>().KnockDownHit = true;
  playerStrikes();
  // Both passes of a step go towards the point at 70 units/s: 2.8 units per step, at most.
  const Vec3 start = at(enemy());
  // The enemy stands at (3, 0) and the point at (7, 3), a distance of 5. Each pass covers 70 *
  // 0.02 = 1.4 units, so after one step 2.2 units are left.
  frames(1, kStepFrame);
  EXPECT_NEAR(aloft::Distance(at(enemy()), start), 2.8f, 1e-3f);
  EXPECT_NEAR(aloft::Distance(at(enemy()), edge.transform().position()), 5.0f - 2.8f, 1e-3f);
  // The remaining 2.2 units are less than a full step, and the enemy must stop on the point
  // without passing it. Forty steps also outlast the 30-step slide, so its clean-up has run.
  frames(40, kStepFrame);
  EXPECT_NEAR(at(enemy()).x, 7, 1e-3f);
  EXPECT_NEAR(at(enemy()).y, 3, 1e-3f);
  EXPECT_FALSE(ai.col || ai.col2);  // the slide's end forgets the edge contacts
}

TEST_F(HitResolutionTest, AKnockDownStrikeOnThePlayerSlidesItAndFreesItAfter30Steps) {
  auto& movement = onPlayer<playercontroller>();
  onEnemy<universal_anemy_attck>().KnockDownHit = true;
  // Both edge flags are cleared to get the open-ground slide, which moves the player towards
  // negative x, away from the enemy.
  movement.Edge_ = movement.EDGE = false;
  enemyStrikes();
  EXPECT_TRUE(enemyHitBox().PlayerKnockdown);
  EXPECT_EQ(playerAnim().currentState(), "hurtBack");
  EXPECT_EQ(plays("hurt big"), 1);
  const float startX = at(player()).x;
  for (int step = 1; step <= 30; ++step) {
    // Walking is allowed again before each step to show that every step of the slide forbids it.
    movement.canwalk = true;
    frames(1, kStepFrame);
    ASSERT_NEAR(at(player()).x, startX - static_cast<float>(step), 1e-3f) << "step " << step;
    EXPECT_FALSE(movement.canwalk);
  }
  EXPECT_FALSE(onEnemy<universal_anemy_attck>().KnockDownHit);
  frames(5, kStepFrame);
  EXPECT_NEAR(at(player()).x, startX - 30, 1e-3f);
  EXPECT_FALSE(enemyHitBox().PlayerKnockdown);
  // The loop's last step left this false and the test has not set it since, so the end of the
  // slide gave walking back.
  EXPECT_TRUE(movement.canwalk);
}

TEST_F(HitResolutionTest, ThePlayersSlideAtAnEdgeGoesToThePlayersEdgePoint) {
  GameObject& edge = engine.createObject("Edge point");
  edge.transform().localPosition = {-5, 0, 0};
  auto& movement = onPlayer<playercontroller>();
  movement.GameEdge_push1_P = &edge.transform();
  movement.GameEdge_push2_P = &edge.transform();
  movement.Edge_ = movement.EDGE = true;
  onEnemy<universal_anemy_attck>().KnockDownHit = true;
  enemyStrikes();
  frames(1, kStepFrame);
  // The player starts at x = 0 and the point is at -5, so one step of 2.8 units ends at -2.8 and
  // the next could already reach the point.
  EXPECT_NEAR(at(player()).x, -2.8f, 1e-3f);
  frames(40, kStepFrame);
  EXPECT_NEAR(at(player()).x, -5, 1e-3f);
  EXPECT_FALSE(movement.Edge_ || movement.EDGE);
}

TEST_F(HitResolutionTest, HitEffectsAreMadeTwoRealSecondsAfterStartBesideTheHitBox) {
  EXPECT_FALSE(playerHitBox().HitFX_New);
  aloft::Time::setTimeScale(0);  // real time: a paused start still gets its effects
  // With the one frame that spawn() ran, this makes 116 / 60 = 1.93 s, just short of two seconds;
  // ten more frames make 2.1 s.
  frames(115);
  EXPECT_FALSE(playerHitBox().HitFX_New);
  frames(10);
  aloft::Time::setTimeScale(1);
  struct Side {
    collision_detection* box;
    Vec3 shift;
  };
  // The two boxes use different sideways shifts, 0.6 to the right for the player's and 1.3 to the
  // left for the enemy's, with the same drop of 0.7.
  const Side sides[] = {{&playerHitBox(), {0.6f, -0.7f, 0}}, {&enemyHitBox(), {-1.3f, -0.7f, 0}}};
  for (const Side& s : sides) {
    ASSERT_TRUE(s.box->HitFX_New);
    GameObject& fx = s.box->HitFX_New->gameObject();
    // As a child of the hit box, the effect follows it when the box moves.
    EXPECT_EQ(fx.parent(), &s.box->gameObject());
    const Vec3 expected = s.box->transform().position() + s.shift;
    EXPECT_NEAR(fx.transform().position().x, expected.x, 1e-4f);
    EXPECT_NEAR(fx.transform().position().y, expected.y, 1e-4f);
    EXPECT_NEAR(fx.transform().position().z, 0, 1e-4f);
  }
  // The effect is made ready but stays still until a strike lands.
  EXPECT_FALSE(playerHitBox().HitFX_New->isPlaying());
  playerStrikes();
  EXPECT_TRUE(playerHitBox().HitFX_New->isPlaying());
}

TEST_F(HitResolutionTest, SpawnedHitEffectsVanishAfterAFifthOfARealSecondEvenWhilePaused) {
  GameObject& fx = engine.instantiate(engine.content().resource("Fighters/Effects/Hit Spark"));
  // The reference turns false once the object is destroyed, so the test can ask without touching a
  // dead object.
  aloft::Ref<GameObject> alive(&fx);
  aloft::Time::setTimeScale(0);
  frames(11);  // 0.183 s
  EXPECT_TRUE(alive);
  // Thirteen frames in all make 0.217 s, past the fifth of a second.
  frames(2);
  EXPECT_FALSE(alive);
  // The time scale is still 0 here, so reading 1 afterwards proves that the call restored it.
  engine.createObject("Slow").addComponent<Deactivate_HitFX>().TimeSetToNormal();
  EXPECT_FLOAT_EQ(aloft::Time::timeScale(), 1);
}

TEST_F(HitResolutionTest, RandomHurtPlaysTheNumberedHurtAnimation) {
  // The spellings, including the space in "hurt _2", are the names of the animator's states and
  // have to match them exactly.
  const char* const states[] = {"hart", "hurt_1", "hurt _2", "hurt_3"};
  for (int i = 0; i < 4; ++i) {
    playerHitBox().randomHurt(i);
    EXPECT_EQ(enemyAnim().currentState(), states[i]);
  }
  // Numbers outside 0 to 3 must leave the current state alone.
  for (int other : {-1, 4, 9}) {
    enemyAnim().play("idel");
    playerHitBox().randomHurt(other);
    EXPECT_EQ(enemyAnim().currentState(), "idel");
  }
}

TEST(HitResolutionAloneTest, AHitBoxWithNoFightersAroundDoesNothing) {
  aloft::test::TempDir data;
  aloft::Engine engine(aloft::EngineConfig{ALOFT_SOURCE_DIR "/assets", data.path()});
  GameObject& box = engine.createObject("Lone hit box");
  auto& resolver = box.addComponent<collision_detection>();
  auto& simple = box.addComponent<collision_detection_Enemy>();
  // The boxes start while no fighter exists, so whatever they look for at the start is not there.
  engine.runFrames(1, kFrame);
  // These two carry only the tags by which a strike knows its target, with no health, animator or
  // body added.
  GameObject& foe = engine.createObject("Bare enemy");
  foe.setTag("enemy");
  GameObject& hero = engine.createObject("Bare player");
  hero.setTag("Player");
  for (GameObject* o : {&foe, &hero}) {
    resolver.onTriggerEnter(*o);
    simple.onTriggerEnter(*o);
  }
  // Set by hand, as no real knock-down happened. Sixty steps are more than the 30 of a slide, so
  // the flags must clear even with nobody to move.
  resolver.Enemyknockdown = resolver.PlayerKnockdown = true;
  simple.Enemyknockdown = true;
  engine.runFrames(60, kStepFrame);
  resolver.randomHurt(1);
  resolver.LoadingHitFx();
  // One strike on each bare object: both are counted although neither has health to lose.
  EXPECT_EQ(resolver.hitcount, 2);
  EXPECT_FALSE(resolver.Enemyknockdown);
  EXPECT_FALSE(simple.Enemyknockdown);
}

}  // namespace
