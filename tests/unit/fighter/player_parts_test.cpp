// The player's parts on their own: without the objects they expect they do nothing (never
// crash); their contacts start the freezes; and the two movement parts no hero uses yet.
#include <gtest/gtest.h>

#include <string>

#include "fighter/player/Blocking.h"
#include "fighter/player/Chakra_load_Script_player.h"
#include "fighter/player/joy.h"
#include "fighter/player/playercontroller.h"
#include "fighter/player/playerwalk.h"
#include "fighter/player/sp_p.h"
#include "fighter/player/touchControl.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "support/AssetsFixture.h"
#include "support/OperationArguments.h"

using namespace aloft;

namespace {

// One frame of this length runs exactly one physics step of the default length.
constexpr double kStepFrame = 0.02;

class PlayerParts : public ::testing::Test {
 protected:
  void steps(int n) { engine.runFrames(n, kStepFrame); }
  test::AssetsFixture fx;
  Engine engine{EngineConfig{fx.assets(), fx.data()}};
};

TEST_F(PlayerParts, WithoutBodyAnimatorEnemyOrHudEveryOperationDoesNothingHarmful) {
  GameObject& lonely = engine.createObject("lonely");
  auto& flight = lonely.addComponent<playercontroller>();
  lonely.addComponent<Blocking>();
  auto& chakra = lonely.addComponent<Chakra_load_Script_player>();
  auto& button = lonely.addComponent<touchControl>();
  lonely.addComponent<playerwalk>();
  lonely.addComponent<joy>();
  lonely.addComponent<sp_p>();  // no roster, no game state, no spawn points: spawns nothing
  button.ChakraLoadButton = button.IsBlockingButton = button.bigJutsu = true;
  button.Ismeleeattacking = button.jutsu_2 = button.Instent_transmission = true;
  button.Shuriken_Shooting = button.isTranforming = true;
  const std::size_t objects = engine.objectCount();

  steps(40);  // past the buttons' lookup and the glow's creation
  button.onPointerDown();
  button.onPointerUp();
  for (const auto& c : lonely.components())
    for (const OperationInfo& op : c->typeInfo().operations)
      EXPECT_TRUE(Engine::callOperation(*c, op.name, test::ArgumentFor(op.arg))) << op.name;
  steps(40);  // past the after-knock-down freeze that one of the operations starts

  EXPECT_EQ(engine.objectCount(), objects);
  EXPECT_TRUE(flight.canwalk);
  EXPECT_FALSE(flight.FindEnemy);
  EXPECT_EQ(chakra.chakracalculation(), 0);  // no maximum: an empty bar, not a broken one
  EXPECT_FALSE(chakra.ChakraFX);
}

// A fighter as the flight code sees it: a weightless body with a solid box.
struct Fighter {
  GameObject* object;
  Rigidbody2D* body;
  playercontroller* flight;
  Blocking* shield;
};

Fighter MakeFighter(Engine& engine) {
  GameObject& o = engine.createObject("fighter");
  o.setTag("Player");
  auto& body = o.addComponent<Rigidbody2D>();
  body.gravityScale = 0;
  o.addComponent<BoxCollider2D>();
  auto& flight = o.addComponent<playercontroller>();
  flight.IsAttacking = true;
  flight.TimerWhenHitbyFireball = flight.resetTimerWhenHitbyFireball = 0.1f;
  auto& shield = o.addComponent<Blocking>();
  return {&o, &body, &flight, &shield};
}

GameObject& Touching(Engine& engine, const char* tag, bool trigger) {
  GameObject& o = engine.createObject(tag);
  o.setTag(tag);
  auto& box = o.addComponent<BoxCollider2D>();
  box.isTrigger = trigger;
  box.size = {2, 2};
  return o;
}

TEST_F(PlayerParts, AFireballFreezesTheFighterUnlessTheShieldIsUp) {
  for (bool shieldUp : {false, true}) {
    SCOPED_TRACE(shieldUp);
    Engine e{EngineConfig{fx.assets(), fx.data()}};
    Fighter f = MakeFighter(e);
    e.runFrames(1, kStepFrame);
    f.shield->blocking_is_on = shieldUp;
    Touching(e, "Enemy_FireBall", true);
    e.runFrames(2, kStepFrame);
    EXPECT_EQ(f.flight->hitWithFireBall, !shieldUp);
    EXPECT_EQ(f.flight->canwalk, shieldUp);
    EXPECT_EQ(f.flight->IsAttacking, shieldUp);
  }
}

TEST_F(PlayerParts, TheFireballFreezeEndsAfterItsCountdownAndReloadsIt) {
  Fighter f = MakeFighter(engine);
  steps(1);
  Touching(engine, "Enemy_FireBall", true);
  steps(3);
  EXPECT_FALSE(f.flight->canwalk);
  steps(5);  // 0.1 s of steps since the touch
  EXPECT_FALSE(f.flight->hitWithFireBall);
  EXPECT_TRUE(f.flight->canwalk);
  EXPECT_TRUE(f.flight->IsAttacking);
  EXPECT_FLOAT_EQ(f.flight->TimerWhenHitbyFireball, 0.1f);
}

TEST_F(PlayerParts, AThrownStarFreezesTheFighterForOneSecond) {
  Fighter f = MakeFighter(engine);
  steps(1);
  Touching(engine, "ShurikenE", true);
  steps(2);
  EXPECT_TRUE(f.flight->hitWithShuriken);
  EXPECT_FALSE(f.flight->canwalk);
  steps(47);
  EXPECT_FALSE(f.flight->canwalk);
  steps(3);
  EXPECT_FALSE(f.flight->hitWithShuriken);
  EXPECT_TRUE(f.flight->canwalk);
  EXPECT_FLOAT_EQ(f.flight->StartTimerAfterHitByShuriken, 1);
}

TEST_F(PlayerParts, ThePushMarkerKicksForOneStepOnly) {
  Fighter f = MakeFighter(engine);
  steps(1);
  Touching(engine, "B1", true);
  steps(1);
  EXPECT_FLOAT_EQ(f.body->velocity().x, 12);
  steps(1);  // the joystick (at rest) rewrites the velocity
  EXPECT_FLOAT_EQ(f.body->velocity().x, 0);
}

TEST_F(PlayerParts, TouchingTheEdgeCollidersRaisesTheEdgeFlags) {
  Fighter f = MakeFighter(engine);
  steps(1);
  Touching(engine, "kam", false);
  steps(2);
  EXPECT_TRUE(f.flight->Edge_);
  EXPECT_FALSE(f.flight->EDGE);
  Touching(engine, "kam2", false);
  steps(2);
  EXPECT_TRUE(f.flight->EDGE);
}

TEST_F(PlayerParts, TheArenaClampWhenSwitchedOnChecksEachBoundInTurn) {
  struct Case {
    const char* what;
    Vec3 rightMarker;  // the object tagged "GameEdge_push2"
    Vec3 from;
    Vec3 to;
  };
  const Vec3 left{-42, 8, 0};      // tagged "GameEdge_push1"
  const Vec3 topMarker{0, 40, 0};  // the scene's own `GameEdge_push2`
  const Case cases[] = {
      {"left of -47: to the right marker's x", {19.5f, 8, 0}, {-50, 10, 0}, {19.5f, 10, 0}},
      {"right of 24.5: to the left marker's x", {19.5f, 8, 0}, {30, 10, 0}, {-42, 10, 0}},
      {"a right marker past 24.5 passes it on", {30, 8, 0}, {-50, 10, 0}, {-42, 10, 0}},
      {"below -2: 150 units/s to the left marker", {19.5f, 8, 0}, {-42, -5, 0}, {-42, -2, 0}},
      {"above 47: 150 units/s to the top marker", {19.5f, 8, 0}, {0, 50, 0}, {0, 47, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine e{EngineConfig{fx.assets(), fx.data()}};
    GameObject& push1 = e.createObject("GameEdge_push1");
    push1.setTag("GameEdge_push1");
    push1.transform().setPosition(left);
    GameObject& push2 = e.createObject("GameEdge_push2");
    push2.setTag("GameEdge_push2");
    push2.transform().setPosition(c.rightMarker);
    GameObject& top = e.createObject("top");
    top.transform().setPosition(topMarker);
    Fighter f = MakeFighter(e);
    f.flight->GameEdge_push2 = &top.transform();
    e.runFrames(1, kStepFrame);
    EXPECT_FALSE(f.flight->limitingPos);  // dormant unless something switches it on
    f.flight->limitingPos = true;
    f.object->transform().setPosition(c.from);
    e.runFrames(1, kStepFrame);
    const Vec3 at = f.object->transform().position();
    EXPECT_NEAR(at.x, c.to.x, 1e-4);
    EXPECT_NEAR(at.y, c.to.y, 1e-4);
  }
}

TEST_F(PlayerParts, TheWalkerWalksByTheSmoothedAxisFacesItsWayAndStopsForTheShield) {
  GameObject& o = engine.createObject("walker");
  auto& body = o.addComponent<Rigidbody2D>();
  body.gravityScale = 0;
  auto& anim = o.addComponent<Animator>();
  auto& shield = o.addComponent<Blocking>();
  auto& walker = o.addComponent<playerwalk>();
  walker.Speed = 4;
  engine.input().setAxisRaw("Horizontal", 1);
  steps(60);  // the smoothed axis reaches 1 after a third of a second
  EXPECT_TRUE(walker.canwalk);
  EXPECT_FLOAT_EQ(walker.h, 1);
  EXPECT_FLOAT_EQ(body.velocity().x, 4);
  EXPECT_FLOAT_EQ(o.transform().localScale.x, -0.5f);
  EXPECT_EQ(anim.getInteger("Blocktimer"), 0);

  shield.blocking_is_on = true;
  steps(1);
  EXPECT_FALSE(walker.canwalk);
  EXPECT_EQ(anim.getInteger("Blocktimer"), 1);
  engine.input().setAxisRaw("Horizontal", -1);
  steps(30);
  EXPECT_FLOAT_EQ(walker.h, 1);  // not read while the shield is up
}

TEST_F(PlayerParts, TheDragJoystickMovesItsObjectByTheDragCappedAtOneUnit) {
  GameObject& moved = engine.createObject("moved");
  GameObject& knob = engine.createObject("knob");
  GameObject& ring = engine.createObject("ring");
  auto& knobSprite = knob.addComponent<SpriteRenderer>();
  auto& ringSprite = ring.addComponent<SpriteRenderer>();
  knobSprite.setEnabled(false);
  ringSprite.setEnabled(false);
  auto& stick = engine.createObject("stick").addComponent<joy>();
  stick.player = &moved.transform();
  stick.circle = &knobSprite;
  stick.outerCircle = &ringSprite;

  engine.input().setPrimaryTouch(true, {2, 3});
  steps(1);
  EXPECT_EQ(stick.pointA, (Vec2{2, 3}));
  EXPECT_EQ(knob.transform().position(), (Vec3{-2, -3, 0}));
  EXPECT_EQ(ring.transform().position(), (Vec3{-2, -3, 0}));
  EXPECT_TRUE(knobSprite.enabled());
  EXPECT_TRUE(ringSprite.enabled());

  engine.input().setPrimaryTouch(true, {5, 3});  // three units right: taken as one
  steps(1);
  Vec3 before = moved.transform().position();
  steps(50);  // one second
  EXPECT_NEAR(moved.transform().position().x - before.x, 5, 1e-3);
  EXPECT_NEAR(moved.transform().position().y, before.y, 1e-5);
  EXPECT_EQ(knob.transform().position(), (Vec3{-3, -3, 0}));

  engine.input().setPrimaryTouch(false, {5, 3});
  steps(1);
  before = moved.transform().position();
  steps(10);
  EXPECT_FALSE(stick.touchStart);
  EXPECT_EQ(moved.transform().position(), before);
}

}  // namespace
