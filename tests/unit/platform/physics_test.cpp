// Bodies, colliders, contacts and queries of the physics system.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/AssetsFixture.h"

using namespace aloft;

namespace physicstest {

// One list for the whole process, emptied in SetUp so that no test sees another's contacts.
std::vector<std::string>& Events() {
  static std::vector<std::string> log;
  return log;
}

// Records contacts as "<own object> <what> <other object's tag>", and its fixed steps.
class ContactProbe : public Component {
 public:
  bool logFixedSteps = false;
  bool switchOffOnEnter = false;  // turns its own collider off from inside the handler
  void fixedUpdate() override {
    if (logFixedSteps) Events().push_back(gameObject().name() + " fixed");
  }
  void onTriggerEnter(GameObject& o) override {
    note("enter", o);
    if (switchOffOnEnter)
      if (auto* c = gameObject().getComponent<Collider2D>()) c->setEnabled(false);
  }
  void onTriggerExit(GameObject& o) override { note("exit", o); }
  void onCollisionEnter(GameObject& o) override { note("hit", o); }
  void onCollisionExit(GameObject& o) override { note("unhit", o); }

 private:
  // The other side is given by its tag, so an object made without one shows up as "Untagged" in
  // the expected lines.
  void note(const char* what, GameObject& o) {
    Events().push_back(gameObject().name() + " " + what + " " + o.tag());
  }
};

}  // namespace physicstest

using physicstest::ContactProbe;
using physicstest::Events;

ALOFT_REFLECT(ContactProbe) {
  ALOFT_MEMBER(logFixedSteps);
  ALOFT_MEMBER(switchOffOnEnter);
}

namespace {

// One frame of 0.02 s runs exactly one fixed step of the default length.
constexpr double kStepFrame = 0.02;

// Contacts of one step come in the world's order; tests compare them as a set.
std::vector<std::string> sorted(std::vector<std::string> v) {
  // Works on its own copy, so sorting for a comparison leaves Events() in the order of delivery.
  std::sort(v.begin(), v.end());
  return v;
}
using Lines = std::vector<std::string>;

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override { Events().clear(); }

  GameObject& make(const std::string& name, Vec2 at, const std::string& tag = "Untagged",
                   GameObject* parent = nullptr) {
    GameObject& o = engine.createObject(name, parent);
    o.setTag(tag);
    // The position is local: for an object with a parent, `at` counts from that parent.
    o.transform().localPosition = {at.x, at.y, 0};
    return o;
  }
  // Tests about contacts pass a gravity scale of 0, so that bodies stay where they are put.
  Rigidbody2D& body(GameObject& o, float gravityScale = 1) {
    auto& rb = o.addComponent<Rigidbody2D>();
    rb.gravityScale = gravityScale;
    return rb;
  }
  BoxCollider2D& box(GameObject& o, Vec2 size, bool trigger = false) {
    auto& b = o.addComponent<BoxCollider2D>();
    b.size = size;
    b.isTrigger = trigger;
    return b;
  }
  CircleCollider2D& circle(GameObject& o, float radius, bool trigger = false) {
    auto& c = o.addComponent<CircleCollider2D>();
    c.radius = radius;
    c.isTrigger = trigger;
    return c;
  }
  void steps(int n) { engine.runFrames(n, kStepFrame); }

  test::AssetsFixture fx;
  // Built from the folders of `fx`, so it has to come after it and is destroyed first.
  Engine engine{EngineConfig{fx.assets(), fx.data()}};
};

TEST_F(PhysicsTest, BodyFallsUnderGravityAndComesToRestOnAStaticBox) {
  GameObject& ground = make("Ground", {0, 0});
  box(ground, {10, 1});
  GameObject& ball = make("Ball", {0, 5});
  Rigidbody2D& rb = body(ball);
  circle(ball, 0.5f);

  steps(10);  // 0.2 s of free fall: y = 5 - g t^2 / 2, about 4.8 (the solver is explicit)
  // 9.81 x 0.04 / 2 = 0.196, so the ball should be near 4.80.
  EXPECT_NEAR(ball.transform().position().y, 5 - 0.5f * 9.81f * 0.2f * 0.2f, 0.05f);
  EXPECT_LT(rb.velocity().y, -1.5f);

  // The fall of 4 units takes about 0.9 s; 150 steps are 3 s and leave ample time to settle.
  steps(150);
  // Resting on the top face (y = 0.5) with its radius below the centre.
  EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.03f);
  EXPECT_NEAR(rb.velocity().y, 0, 0.05f);
  // Compared exactly, since after a step the transform and the body must hold the same position
  // and not just close ones.
  EXPECT_EQ(rb.position().y, ball.transform().position().y);
}

TEST_F(PhysicsTest, FreezeConstraintsHoldAgainstVelocitiesAndForces) {
  struct Case {
    int constraints;
    bool xMoves, yMoves, turns;
  };
  // Each row lists what may still change under one constraint. The checks below expect both
  // directions: a free axis has to move and a frozen one must not.
  const Case cases[] = {
      {kFreezeNone, true, true, true},       {kFreezePositionX, false, true, true},
      {kFreezePositionY, true, false, true}, {kFreezeRotation, true, true, false},
      {kFreezeAll, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.constraints);
    GameObject& o = make("Body", {0, 0});
    Rigidbody2D& rb = body(o);
    rb.constraints = c.constraints;
    box(o, {1, 1});
    // The first five steps try plain velocities; force and impulse follow on the moving body, so
    // both ways of driving it meet the constraint.
    rb.setVelocity({3, 3});
    rb.setAngularVelocity(90);
    steps(5);
    rb.addForce({50, 50});
    rb.addImpulse({2, 2});
    steps(5);
    const Vec3 p = o.transform().position();
    // Compared with exact zero: a frozen axis may not drift at all, and on y gravity pulls too.
    EXPECT_EQ(p.x != 0, c.xMoves);
    EXPECT_EQ(p.y != 0, c.yMoves);
    EXPECT_EQ(o.transform().rotation() != 0, c.turns);
    if (!c.xMoves) {
      EXPECT_EQ(rb.velocity().x, 0);
    }
    if (!c.yMoves) {
      EXPECT_EQ(rb.velocity().y, 0);
    }
    // Destruction waits for the end of a frame. The extra step removes this box before the next
    // case puts another at the same place, where the two would push each other apart.
    engine.destroy(o);
    steps(1);
  }
}

TEST_F(PhysicsTest, TransformWritesTeleportEvenAFrozenBody) {
  GameObject& o = make("Enemy", {0, 0});
  Rigidbody2D& rb = body(o);
  rb.constraints = kFreezeAll;
  circle(o, 0.5f);
  // The body has been through some steps by now, so the writes below must override a pose the
  // world already holds.
  steps(3);
  o.transform().setPosition({4, 2, 0});
  o.transform().setRotation(30);
  steps(1);
  EXPECT_FLOAT_EQ(rb.position().x, 4);
  EXPECT_FLOAT_EQ(rb.position().y, 2);
  EXPECT_NEAR(rb.rotation(), 30, 1e-4f);
  EXPECT_FLOAT_EQ(o.transform().position().x, 4);
  // A rotation set on the body turns it at once, frozen or not.
  rb.setRotation(-45);
  EXPECT_NEAR(o.transform().rotation(), -45, 1e-4f);
  // Another step must not bring back the 30 degrees from before.
  steps(1);
  EXPECT_NEAR(rb.rotation(), -45, 1e-4f);
}

TEST_F(PhysicsTest, KinematicMovePositionArrivesInOneStepAndKeepsItsVelocity) {
  GameObject& o = make("Mover", {0, 0});
  Rigidbody2D& rb = body(o);
  rb.isKinematic = true;
  circle(o, 0.2f);
  GameObject& d = make("Falling", {0, 10});
  Rigidbody2D& dynamicBody = body(d);
  circle(d, 0.2f);
  // 1.2 to the side and 1 down within 0.02 s needs a speed of about 78 units a second, which the
  // body may have only for this one step; afterwards its velocity must read zero again.
  rb.movePosition({1.2f, -1});
  dynamicBody.movePosition({1, 10});
  steps(1);
  EXPECT_NEAR(o.transform().position().x, 1.2f, 1e-4f);
  EXPECT_NEAR(o.transform().position().y, -1, 1e-4f);
  EXPECT_EQ(rb.velocity(), (Vec2{0, 0}));
  EXPECT_NEAR(d.transform().position().x, 1, 1e-4f);
  // One step of gravity would lower it by 9.81 x 0.02 x 0.02 = 0.004, far more than the tolerance,
  // so the move outweighs gravity for that step.
  EXPECT_NEAR(d.transform().position().y, 10, 1e-4f);
  // Farther than a step can carry a body: it teleports.
  rb.movePosition({20, 0});
  steps(1);
  EXPECT_NEAR(o.transform().position().x, 20, 1e-4f);
}

TEST_F(PhysicsTest, MirroredFighterMirrorsItsChildHitBox) {
  GameObject& fighter = make("Fighter", {0, 0});
  body(fighter, 0);
  fighter.transform().localScale = {-1, 1, 1};
  // Its local (1, 0) under the parent's x scale of -1 lies at (-1, 0) in the world, where Left
  // stands.
  GameObject& hitBox = make("HitBox", {1, 0}, "Untagged", &fighter);
  circle(hitBox, 0.3f, true);
  hitBox.addComponent<ContactProbe>();
  box(make("Left", {-1, 0}, "left"), {0.4f, 0.4f});
  box(make("Right", {1, 0}, "right"), {0.4f, 0.4f});

  steps(1);
  // A single line, as only the hit box carries a probe; the two boxes record nothing.
  EXPECT_EQ(Events(), (Lines{"HitBox enter left"}));

  // Facing the other way re-shapes the hit box in place.
  Events().clear();
  fighter.transform().localScale = {1, 1, 1};
  steps(1);
  // The flip ends one contact and begins the other within the same step, in no fixed order, hence
  // the sorting.
  EXPECT_EQ(sorted(Events()), (Lines{"HitBox enter right", "HitBox exit left"}));
}

TEST_F(PhysicsTest, AnimatedHitBoxFollowsItsLocalPose) {
  GameObject& fighter = make("Fighter", {0, 0});
  body(fighter, 0);
  // The arm has neither body nor collider, yet its pose has to reach the shape that the hit box
  // has on the fighter's body.
  GameObject& arm = make("Arm", {0, 0}, "Untagged", &fighter);
  GameObject& hitBox = make("HitBox", {0.5f, 0}, "Untagged", &arm);
  box(hitBox, {0.2f, 0.2f}, true);
  hitBox.addComponent<ContactProbe>();
  box(make("Target", {0, 2}, "enemy"), {0.4f, 0.4f});
  steps(2);
  EXPECT_TRUE(Events().empty());
  arm.transform().localRotation = 90;      // the strike swings the arm up: (0.5, 0) -> (0, 0.5)
  // Scale applies before rotation: (0.5, 0) grows to (2, 0) and then turns to (0, 2), the middle
  // of the target.
  arm.transform().localScale = {4, 4, 1};  // and reaches: (0, 2)
  steps(1);
  EXPECT_EQ(Events(), (Lines{"HitBox enter enemy"}));
}

TEST_F(PhysicsTest, TriggerContactsReachBothSidesAfterTheStep) {
  GameObject& player = make("Player", {-3, 0}, "Player");
  Rigidbody2D& rb = body(player, 0);
  rb.constraints = kFreezeRotation;
  circle(player, 0.5f);
  player.addComponent<ContactProbe>().logFixedSteps = true;
  // The circles overlap, being 0.6 apart with radii of 0.5 and 0.2, but both belong to the
  // player's body, and colliders of one body make no contact with each other.
  GameObject& hitBox = make("HitBox", {0.6f, 0}, "Untagged", &player);
  circle(hitBox, 0.2f, true);
  hitBox.addComponent<ContactProbe>();
  GameObject& zone = make("Zone", {0, 0}, "kam");
  box(zone, {1, 4}, true);
  zone.addComponent<ContactProbe>();
  steps(1);
  // Drops the "Player fixed" line of the step that set the scene up, so the next step is judged
  // alone.
  Events().clear();

  // Zone's left edge is at x = -0.5. The player's circle reaches to -0.3 and the hit box spans
  // -0.4 to 0, so both enter in the same step.
  player.transform().setPosition({-0.8f, 0, 0});  // the body and the hit box (at -0.2) reach
  steps(1);
  ASSERT_FALSE(Events().empty());
  EXPECT_EQ(Events().front(), "Player fixed");  // the step's callbacks came first
  // The first line was checked above; the rest may come in any order. Zone hears two entries, one
  // with the player's tag and one with the untagged hit box.
  EXPECT_EQ(sorted({Events().begin() + 1, Events().end()}),
            sorted({"Player enter kam", "Zone enter Player",  // the body's own collider
                    "HitBox enter kam", "Zone enter Untagged",
                    "Player enter kam"}));  // the hit box's body hears of it too

  Events().clear();
  // Takes both colliders out of the zone at once, so each line of the entry needs its matching
  // exit.
  player.transform().setPosition({-5, 0, 0});
  steps(1);
  EXPECT_EQ(sorted(Events()), sorted({"Player fixed", "Player exit kam", "Zone exit Player",
                                      "HitBox exit kam", "Zone exit Untagged", "Player exit kam"}));
}

TEST_F(PhysicsTest, SolidContactsAreCollisions) {
  GameObject& ground = make("Ground", {0, 0}, "ground");
  box(ground, {10, 1});
  ground.addComponent<ContactProbe>();
  GameObject& ball = make("Ball", {0, 1.2f}, "ball");
  body(ball);
  circle(ball, 0.5f);
  ball.addComponent<ContactProbe>();
  // The ball drops 0.2 units onto the ground in about 0.2 s and then lies there for the rest of
  // the 0.6 s. A lasting contact is reported once, and a bounce would add "unhit" lines.
  steps(30);
  EXPECT_EQ(sorted(Events()), (Lines{"Ball hit ground", "Ground hit ball"}));
}

TEST_F(PhysicsTest, SwitchingAColliderOffEndsItsContacts) {
  GameObject& player = make("Player", {0, 0}, "Player");
  body(player, 0);
  CircleCollider2D& c = circle(player, 0.5f, true);
  player.addComponent<ContactProbe>();
  // The wall reaches from x = 0.25 to 0.75, into the player's circle, so the contact exists from
  // the first step.
  GameObject& wall = make("Wall", {0.5f, 0}, "wall");
  box(wall, {0.5f, 2});
  wall.addComponent<ContactProbe>();
  steps(1);
  ASSERT_EQ(Events().size(), 2u);
  Events().clear();

  c.setEnabled(false);
  EXPECT_FALSE(c.isAttached());
  EXPECT_TRUE(Events().empty());  // ends wait for the next step too
  steps(1);
  EXPECT_EQ(sorted(Events()), (Lines{"Player exit wall", "Wall exit Player"}));

  Events().clear();
  // A collider that is switched on again starts afresh: the old contact is not remembered and
  // entry is reported again, though nothing has moved.
  c.setEnabled(true);
  steps(1);
  EXPECT_EQ(sorted(Events()), (Lines{"Player enter wall", "Wall enter Player"}));

  // A hidden object hears nothing; the other side hears it leave.
  Events().clear();
  player.setActive(false);
  steps(1);
  EXPECT_EQ(Events(), (Lines{"Wall exit Player"}));
}

TEST_F(PhysicsTest, HandlersMayChangeTheWorldBecauseTheStepIsOver) {
  GameObject& shot = make("Shot", {0, 0}, "shot");
  body(shot, 0);
  circle(shot, 0.2f, true);
  shot.addComponent<ContactProbe>().switchOffOnEnter = true;
  box(make("Target", {0.3f, 0}, "enemy"), {0.5f, 0.5f});
  steps(1);
  EXPECT_EQ(Events(), (Lines{"Shot enter enemy"}));
  // Inside Box2D's step the fixture could not have been removed.
  EXPECT_FALSE(shot.getComponent<Collider2D>()->isAttached());
  // Only the target's fixture is left, so the shot's was removed within the same step call that
  // delivered the contact.
  EXPECT_EQ(PhysicsWorld::of(engine)->fixtureCount(), 1u);
  // The shot itself is still active, so it hears the end of the contact that its own handler cut
  // off.
  steps(1);
  EXPECT_EQ(Events(), (Lines{"Shot enter enemy", "Shot exit enemy"}));
}

TEST_F(PhysicsTest, NothingIsDeliveredAboutADestroyedObject) {
  GameObject& player = make("Player", {0, 0}, "Player");
  body(player, 0);
  circle(player, 0.5f, true);
  player.addComponent<ContactProbe>();
  GameObject& star = make("Star", {0.3f, 0}, "star");
  circle(star, 0.2f);
  star.addComponent<ContactProbe>();
  steps(1);
  Events().clear();
  // Takes effect at the end of the first of the two steps below; the second is there to catch an
  // exit delivered late. Unlike with a hidden object, the side that stays hears nothing either.
  engine.destroy(star);
  steps(2);
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(PhysicsWorld::of(engine)->fixtureCount(), 1u);
}

TEST_F(PhysicsTest, CollidersMadeBeforeTheirBodyMoveOverToIt) {
  GameObject& fighter = make("Fighter", {0, 0});
  GameObject& limb = make("Limb", {1, 0}, "Untagged", &fighter);
  circle(limb, 0.25f);
  // Before there is a body the limb's collider is static and can already be found by queries.
  EXPECT_EQ(Physics2D::Raycast({1, 3}, {0, -1}, 5).object, &limb);
  Rigidbody2D& rb = body(fighter, 0);
  rb.setVelocity({0, 10});
  steps(10);  // 2 units up, limb with it
  EXPECT_NEAR(limb.transform().position().y, 2, 1e-3f);
  RaycastHit2D hit = Physics2D::Raycast({1, 5}, {0, -1}, 5);
  EXPECT_EQ(hit.object, &limb);
  // The ray starts at y = 5 and meets the top of the circle at 2 + 0.25, so it travels 2.75.
  EXPECT_NEAR(hit.distance, 5 - 2 - 0.25f, 1e-3f);

  // Without its body the limb is static again, where it was left.
  engine.destroy(rb);
  steps(1);  // the body goes at the end of this frame
  // The limb's collider still exists but does not add to this count.
  EXPECT_EQ(PhysicsWorld::of(engine)->bodyCount(), 0u);
  const float leftAt = limb.transform().position().y;
  // Still tied to the old body's 10 units a second, it would rise by another unit in these 5
  // steps.
  steps(5);
  EXPECT_EQ(limb.transform().position().y, leftAt);
  EXPECT_EQ(Physics2D::Raycast({1, 5}, {0, -1}, 5).object, &limb);
}

TEST_F(PhysicsTest, StaticCollidersFollowTheirTransformAtTheNextStep) {
  GameObject& edge = make("Edge", {0, 0}, "kam");
  box(edge, {1, 1});
  edge.transform().localPosition = {5, 0, 0};
  // The transform has changed, but queries still see the collider where the world last placed it.
  EXPECT_EQ(Physics2D::Raycast({5, 3}, {0, -1}, 5).object, nullptr);  // not yet synced
  Physics2D::SyncTransforms();
  EXPECT_EQ(Physics2D::Raycast({5, 3}, {0, -1}, 5).object, &edge);
  edge.transform().localPosition = {-5, 0, 0};
  // A step brings the world up to date by itself; the explicit sync is needed only for a query
  // before the next step.
  steps(1);
  EXPECT_EQ(Physics2D::Raycast({-5, 3}, {0, -1}, 5).object, &edge);
}

TEST_F(PhysicsTest, RaycastHonoursTheLayerMask) {
  GameObject& near = make("Near", {2, 0});
  near.setLayer(3);
  box(near, {1, 1});
  GameObject& far = make("Far", {4, 0});
  far.setLayer(5);
  box(far, {1, 1}, true);
  struct Case {
    Vec2 origin;
    int mask;
    GameObject* hit;
    float distance;
  };
  // Near covers x from 1.5 to 2.5 and Far from 3.5 to 4.5, which gives the distances. A mask of -1
  // has all bits set; with both layers admitted the closer object wins. The last ray passes above
  // both boxes.
  const Case cases[] = {
      {{0, 0}, -1, &near, 1.5f},
      {{0, 0}, 1 << 5, &far, 3.5f},  // triggers count
      {{0, 0}, (1 << 3) | (1 << 5), &near, 1.5f},
      {{0, 0}, 1 << 7, nullptr, 0},
      {{2, 0}, 1 << 3, &near, 0},  // starting inside
      {{0, 3}, -1, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    RaycastHit2D hit = Physics2D::Raycast(c.origin, {1, 0}, 10, c.mask);
    EXPECT_EQ(hit.object, c.hit);
    if (c.hit) {
      EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    }
  }
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10, 1 << 3);
  EXPECT_NEAR(hit.point.x, 1.5f, 1e-4f);
  // The normal points out of the face that was hit, back towards the start of the ray.
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  // The ray ends at 1.4, just short of Near's face at 1.5, and a result without a hit converts to
  // false.
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.4f, -1));
}

TEST_F(PhysicsTest, HiddenBodiesStayPutAndReturnWhereTheirTransformIs) {
  GameObject& o = make("Body", {0, 0});
  Rigidbody2D& rb = body(o);
  circle(o, 0.5f);
  o.setActive(false);
  steps(10);
  EXPECT_EQ(o.transform().position().y, 0);
  // Moved while hidden: showing must take this position over at once, before a step has run, and
  // not return to where the body was when it was hidden.
  o.transform().setPosition({3, 3, 0});
  o.setActive(true);
  EXPECT_EQ(rb.position(), (Vec2{3, 3}));
  steps(1);
  // Gravity works on it again, so hiding did not leave the body asleep or without its mass.
  EXPECT_LT(o.transform().position().y, 3);
}

}  // namespace
