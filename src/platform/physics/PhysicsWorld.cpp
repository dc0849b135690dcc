// [SECTION] records and helpers
// [SECTION] bodies
// [SECTION] colliders
// [SECTION] the step
// [SECTION] queries
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/ColliderGeometry.h"
#include "platform/physics/ContactDelivery.h"

namespace aloft {

// --- [SECTION] records and helpers ----------------------------------------------------------

namespace {

// Shapes are re-made only when their pose relative to the body moved by more than this.
constexpr float kShapeTolerance = 1e-4f;
// Box2D welds polygon corners closer than its linear slop; keep boxes clear of that.
constexpr float kMinHalfEdge = 0.005f;
constexpr float kMinRadius = 0.001f;
// A body frozen on both axes is made this much heavier, so the solver treats it as immovable
// instead of letting other bodies push it and snapping it back afterwards.
constexpr float kFrozenMassFactor = 1e6f;
constexpr float kLongestRay = 1e6f;
// Box2D moves a body at most b2_maxTranslation (2 units) per step, whatever its velocity.
constexpr float kLongestMove = 0.95f * b2_maxTranslation;

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

Collider2D* colliderOf(b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}
Rigidbody2D* rigidbodyOf(b2Body* b) {
  return reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer);
}

// The nearest Rigidbody2D on the collider's object or above it.
Rigidbody2D* nearestBody(const Collider2D& c) {
  for (GameObject* o = &c.gameObject(); o; o = o->parent())
    if (auto* rb = o->getComponent<Rigidbody2D>()) return rb;
  return nullptr;
}

Vec2 perpendicular(Vec2 v) { return {-v.y, v.x}; }

// A box as four corners, with each half edge kept long enough and the two apart.
void setPolygon(b2PolygonShape& polygon, const ColliderShape& s) {
  Vec2 hx = s.halfX, hy = s.halfY;
  if (hx.length() < kMinHalfEdge) {
    Vec2 dir = hx.length() > 1e-9f   ? hx.normalized()
               : hy.length() > 1e-9f ? -perpendicular(hy.normalized())
                                     : Vec2{1, 0};
    hx = dir * kMinHalfEdge;
  }
  float cross = hx.x * hy.y - hx.y * hy.x;
  if (hy.length() < kMinHalfEdge || std::fabs(cross) < kMinHalfEdge * kMinHalfEdge) {
    hy = perpendicular(hx.normalized()) * std::max(hy.length(), kMinHalfEdge);
  }
  const Vec2 c = s.center;
  b2Vec2 corners[4] = {toB2(c - hx - hy), toB2(c + hx - hy), toB2(c + hx + hy), toB2(c - hx + hy)};
  polygon.Set(corners, 4);
}

void setCircle(b2CircleShape& circle, const ColliderShape& s) {
  circle.m_p = toB2(s.center);
  circle.m_radius = std::max(s.radius, kMinRadius);
}

[[maybe_unused]] const bool kPhysicsRegistered = [] {
  Engine::registerSystemFactory(
      [](Engine& engine) { return std::make_unique<PhysicsWorld>(engine); });
  return true;
}();

}  // namespace

struct BodyRecord {
  Rigidbody2D* component = nullptr;
  Ref<Rigidbody2D> alive;
  b2Body* body = nullptr;
  // The transform pose as last read or written; a difference is a teleport.
  Vec2 lastPosition;
  float lastRotation = 0;
  float appliedMass = -1;
  int appliedConstraints = -1;
  bool massDirty = true;
  // Scratch of one step.
  b2Vec2 preStepPosition;
  bool moving = false;
  b2Vec2 velocityBeforeMove;
};

// The local pose of one object between a collider and the top of its tree, as last read.
struct PoseSnapshot {
  const GameObject* object = nullptr;
  Vec3 position;
  float rotation = 0;
  Vec3 scale;
};

struct ColliderRecord {
  Collider2D* component = nullptr;
  Ref<Collider2D> alive;
  Rigidbody2D* owner = nullptr;  // null: static
  b2Body* body = nullptr;        // the owner's body, or the collider's own static body
  b2Body* staticBody = nullptr;
  Vec2 staticPosition;
  float staticRotation = 0;
  b2Fixture* fixture = nullptr;
  ColliderShape shape;
  bool needsAttach = false;  // its body went: attach again at the next sync
  // What the fixture was last made from. While none of it changes, neither do the owner, the
  // shape in the body's frame nor the static body's pose, and the sync skips the collider.
  const CircleCollider2D* circle = nullptr;
  const BoxCollider2D* box = nullptr;
  std::vector<PoseSnapshot> chain;  // the collider's object, then its parents to the top
  std::size_t ownerDepth = 0;       // chain index of the owner (chain size when static)
  std::uint64_t bodiesVersion = 0;  // the world's body list as it was then
  Vec2 offset;
  Vec2 size;
  float radius = 0;
  float friction = -1;
  float bounciness = -1;
  bool valid = false;

  // Remembers the chain and shape inputs as they are now.
  void remember(std::uint64_t version) {
    const Collider2D& c = *component;
    chain.clear();
    ownerDepth = 0;
    for (const GameObject* o = &c.gameObject(); o; o = o->parent()) {
      const Transform& t = o->transform();
      if (owner && o == &owner->gameObject()) ownerDepth = chain.size();
      chain.push_back({o, t.localPosition, t.localRotation, t.localScale});
    }
    if (!owner) ownerDepth = chain.size();
    bodiesVersion = version;
    offset = c.offset;
    if (circle) radius = circle->radius;
    if (box) size = box->size;
    valid = true;
  }

  // True when nothing the fixture was made from has changed. Positions at and above the owner
  // move the body, not the fixture; rotations and scales there still shape it.
  bool unchanged(std::uint64_t version) const {
    const Collider2D& c = *component;
    if (!valid || version != bodiesVersion || c.offset != offset) return false;
    if ((circle && circle->radius != radius) || (box && box->size != size)) return false;
    std::size_t i = 0;
    for (const GameObject* o = &c.gameObject(); o; o = o->parent(), ++i) {
      if (i >= chain.size() || chain[i].object != o) return false;
      const Transform& t = o->transform();
      const PoseSnapshot& s = chain[i];
      if (t.localRotation != s.rotation || t.localScale != s.scale) return false;
      if (i < ownerDepth && t.localPosition != s.position) return false;
    }
    return i == chain.size();
  }
};

class ContactCollector : public b2ContactListener {
 public:
  explicit ContactCollector(std::vector<ContactEvent>& out) : out_(out) {}
  void BeginContact(b2Contact* contact) override { record(contact, true); }
  void EndContact(b2Contact* contact) override { record(contact, false); }

 private:
  // Only remembers: game code never runs inside the world's callbacks.
  void record(b2Contact* contact, bool begin) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = colliderOf(fa);
    Collider2D* b = colliderOf(fb);
    if (!a || !b) return;
    const bool trigger = fa->IsSensor() || fb->IsSensor();
    ContactEvent e;
    e.kind = trigger
                 ? (begin ? ContactEvent::Kind::TriggerEnter : ContactEvent::Kind::TriggerExit)
                 : (begin ? ContactEvent::Kind::CollisionEnter : ContactEvent::Kind::CollisionExit);
    e.colliderA = &a->gameObject();
    e.colliderB = &b->gameObject();
    if (Rigidbody2D* ra = rigidbodyOf(fa->GetBody())) e.bodyA = &ra->gameObject();
    if (Rigidbody2D* rb = rigidbodyOf(fb->GetBody())) e.bodyB = &rb->gameObject();
    out_.push_back(std::move(e));
  }
  std::vector<ContactEvent>& out_;
};

struct PhysicsWorld::Impl {
  explicit Impl(Engine& e) : engine(e), world(b2Vec2(0, -9.81f)), collector(pending) {
    world.SetContactListener(&collector);
    world.SetAllowSleeping(false);  // teleports and velocity writes must always be seen
  }

  Engine& engine;
  std::vector<ContactEvent> pending;
  b2World world;
  ContactCollector collector;
  std::vector<std::unique_ptr<BodyRecord>> bodies;         // in creation order
  std::vector<std::unique_ptr<ColliderRecord>> colliders;  // in creation order
  std::uint64_t bodiesVersion = 0;  // counts bodies made and removed: owners may have changed

  BodyRecord* find(const Rigidbody2D& rb) {
    for (auto& r : bodies)
      if (r->component == &rb) return r.get();
    return nullptr;
  }
  ColliderRecord* find(const Collider2D& c) {
    for (auto& r : colliders)
      if (r->component == &c) return r.get();
    return nullptr;
  }

  BodyRecord& createBody(Rigidbody2D& rb);
  void destroyBody(Rigidbody2D& rb);
  void applySettings(BodyRecord& r);
  void applyMass(BodyRecord& r);
  void attach(ColliderRecord& r);
  void detach(ColliderRecord& r);
  void syncBodies();
  void syncColliders();
  void writeBack(BodyRecord& r);
};

// --- [SECTION] bodies -----------------------------------------------------------------------

BodyRecord& PhysicsWorld::Impl::createBody(Rigidbody2D& rb) {
  auto rec = std::make_unique<BodyRecord>();
  rec->component = &rb;
  rec->alive = &rb;
  const Transform& t = rb.transform();
  const Vec3 p = t.position();
  const float r = t.rotation();
  b2BodyDef def;
  def.type = rb.isKinematic ? b2_kinematicBody : b2_dynamicBody;
  def.position = {p.x, p.y};
  def.angle = r * kDegToRad;
  def.linearVelocity = toB2(PhysicsWorld::pendingVelocity(rb));
  def.angularVelocity = PhysicsWorld::pendingAngularVelocity(rb) * kDegToRad;
  def.gravityScale = rb.gravityScale;
  def.linearDamping = std::max(0.0f, rb.linearDrag);
  def.angularDamping = std::max(0.0f, rb.angularDrag);
  def.fixedRotation = (rb.constraints & kFreezeRotation) != 0;
  def.allowSleep = false;
  def.enabled = rb.isActiveAndEnabled();
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rec->body = world.CreateBody(&def);
  rec->lastPosition = p.xy();
  rec->lastRotation = r;
  PhysicsWorld::bodyHandle(rb) = rec->body;
  ++bodiesVersion;
  BodyRecord& out = *rec;
  bodies.push_back(std::move(rec));
  applyMass(out);

  // Colliders already in the world below this object now belong to it.
  for (auto& c : colliders)
    if (c->fixture && c->alive && nearestBody(*c->component) == &rb && c->owner != &rb) {
      detach(*c);
      attach(*c);
    }
  return out;
}

void PhysicsWorld::Impl::destroyBody(Rigidbody2D& rb) {
  auto it =
      std::find_if(bodies.begin(), bodies.end(), [&](auto& r) { return r->component == &rb; });
  if (it == bodies.end()) return;
  // Its colliders find their next owner at the next sync, when the component is gone.
  for (auto& c : colliders)
    if (c->owner == &rb) {
      detach(*c);
      c->needsAttach = true;
    }
  world.DestroyBody((*it)->body);
  PhysicsWorld::bodyHandle(rb) = nullptr;
  bodies.erase(it);
  ++bodiesVersion;
}

void PhysicsWorld::Impl::applySettings(BodyRecord& r) {
  Rigidbody2D& rb = *r.component;
  b2Body* b = r.body;
  const b2BodyType type = rb.isKinematic ? b2_kinematicBody : b2_dynamicBody;
  if (b->GetType() != type) {
    b->SetType(type);
    r.massDirty = true;
  }
  b->SetGravityScale(rb.gravityScale);
  b->SetLinearDamping(std::max(0.0f, rb.linearDrag));
  b->SetAngularDamping(std::max(0.0f, rb.angularDrag));
  const bool fixedRotation = (rb.constraints & kFreezeRotation) != 0;
  if (b->IsFixedRotation() != fixedRotation) {
    b->SetFixedRotation(fixedRotation);
    r.massDirty = true;
  }
  if (rb.mass != r.appliedMass || rb.constraints != r.appliedConstraints) r.massDirty = true;
}

// Mass from the component, centre and inertia from the solid colliders (triggers weigh
// nothing, so animated hit boxes do not shift the body's balance).
void PhysicsWorld::Impl::applyMass(BodyRecord& r) {
  Rigidbody2D& rb = *r.component;
  b2Body* b = r.body;
  r.massDirty = false;
  r.appliedMass = rb.mass;
  r.appliedConstraints = rb.constraints;
  if (b->GetType() != b2_dynamicBody) return;
  b->ResetMassData();
  b2MassData md;
  b->GetMassData(&md);
  float m = std::max(rb.mass, 1e-4f);
  if ((rb.constraints & kFreezePosition) == kFreezePosition) m *= kFrozenMassFactor;
  const float cc = b2Dot(md.center, md.center);
  const float inertiaAtCentre = std::max(0.0f, md.I - md.mass * cc);
  md.I = inertiaAtCentre * (m / md.mass) + m * cc;
  md.mass = m;
  b->SetMassData(&md);
}

void PhysicsWorld::Impl::syncBodies() {
  for (auto& r : bodies) {
    if (!r->body->IsEnabled()) continue;
    applySettings(*r);
    const Transform& t = r->component->transform();
    const Vec3 p = t.position();
    const float rot = t.rotation();
    if (p.x != r->lastPosition.x || p.y != r->lastPosition.y || rot != r->lastRotation) {
      r->body->SetTransform({p.x, p.y}, rot * kDegToRad);
      r->lastPosition = p.xy();
      r->lastRotation = rot;
    }
  }
}

void PhysicsWorld::Impl::writeBack(BodyRecord& r) {
  Transform& t = r.component->transform();
  const b2Vec2 p = r.body->GetPosition();
  const float z = t.position().z;
  t.setPosition({p.x, p.y, z});
  t.setRotation(r.body->GetAngle() * kRadToDeg);
  // Remember what reads back, so only a later write counts as a teleport.
  r.lastPosition = t.position().xy();
  r.lastRotation = t.rotation();
}

// --- [SECTION] colliders --------------------------------------------------------------------

void PhysicsWorld::Impl::attach(ColliderRecord& r) {
  r.needsAttach = false;
  Collider2D& c = *r.component;
  if (r.fixture || !c.isActiveAndEnabled()) return;
  Rigidbody2D* owner = nearestBody(c);
  BodyRecord* ownerRecord = nullptr;
  if (owner) {
    ownerRecord = find(*owner);
    // The body's own wake may come after its colliders' in the same batch.
    if (!ownerRecord) ownerRecord = &createBody(*owner);
  }
  r.circle = dynamic_cast<const CircleCollider2D*>(&c);
  r.box = dynamic_cast<const BoxCollider2D*>(&c);
  r.valid = false;
  Vec2 origin;
  float rotation = 0;
  const Transform& frame = owner ? owner->transform() : c.transform();
  origin = frame.position().xy();
  rotation = frame.rotation();
  ColliderShape shape = ShapeInBodyFrame(c, origin, rotation);
  if (shape.kind == ColliderShape::Kind::None) return;

  b2Body* body = nullptr;
  if (ownerRecord) {
    body = ownerRecord->body;
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = toB2(origin);
    def.angle = rotation * kDegToRad;
    body = world.CreateBody(&def);
    r.staticBody = body;
    r.staticPosition = origin;
    r.staticRotation = rotation;
  }

  b2CircleShape circle;
  b2PolygonShape polygon;
  b2FixtureDef fd;
  if (shape.kind == ColliderShape::Kind::Circle) {
    setCircle(circle, shape);
    fd.shape = &circle;
  } else {
    setPolygon(polygon, shape);
    fd.shape = &polygon;
  }
  fd.isSensor = c.isTrigger;
  fd.density = c.isTrigger ? 0.0f : 1.0f;
  fd.friction = std::max(0.0f, c.friction);
  fd.restitution = std::max(0.0f, c.bounciness);
  fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  r.fixture = body->CreateFixture(&fd);
  r.body = body;
  r.owner = owner;
  r.shape = shape;
  r.friction = c.friction;
  r.bounciness = c.bounciness;
  r.remember(bodiesVersion);
  PhysicsWorld::setAttached(c, true);
  if (ownerRecord) ownerRecord->massDirty = true;
}

void PhysicsWorld::Impl::detach(ColliderRecord& r) {
  if (r.fixture) {
    // Box2D reports the ends of this fixture's contacts from here.
    r.body->DestroyFixture(r.fixture);
    if (r.owner)
      if (BodyRecord* owner = find(*r.owner)) owner->massDirty = true;
  }
  if (r.staticBody) world.DestroyBody(r.staticBody);
  r.fixture = nullptr;
  r.staticBody = nullptr;
  r.body = nullptr;
  r.owner = nullptr;
  r.valid = false;
  if (r.alive) PhysicsWorld::setAttached(*r.component, false);
}

void PhysicsWorld::Impl::syncColliders() {
  std::vector<b2Body*> moved;  // bodies whose fixtures changed shape: their proxies move
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    ColliderRecord& r = *colliders[i];
    if (!r.alive) continue;
    Collider2D& c = *r.component;
    if (!r.fixture) {
      if (r.needsAttach) attach(r);
      continue;
    }
    if (r.fixture->IsSensor() != c.isTrigger) {
      r.fixture->SetSensor(c.isTrigger);
      r.fixture->SetDensity(c.isTrigger ? 0.0f : 1.0f);
      if (r.owner)
        if (BodyRecord* br = find(*r.owner)) br->massDirty = true;
    }
    if (c.friction != r.friction) {
      r.fixture->SetFriction(std::max(0.0f, c.friction));
      r.friction = c.friction;
    }
    if (c.bounciness != r.bounciness) {
      r.fixture->SetRestitution(std::max(0.0f, c.bounciness));
      r.bounciness = c.bounciness;
    }
    if (r.unchanged(bodiesVersion)) continue;
    Rigidbody2D* owner = nearestBody(c);
    if (owner != r.owner) {  // moved under another body, or its body came or went
      detach(r);
      attach(r);
      continue;
    }
    const Transform& frame = owner ? owner->transform() : c.transform();
    const Vec2 origin = frame.position().xy();
    const float rotation = frame.rotation();
    if (!owner && (origin != r.staticPosition || rotation != r.staticRotation)) {
      r.staticBody->SetTransform(toB2(origin), rotation * kDegToRad);
      r.staticPosition = origin;
      r.staticRotation = rotation;
    }
    const ColliderShape shape = ShapeInBodyFrame(c, origin, rotation);
    bool massChanged = false;
    if (!shape.nearlyEquals(r.shape, kShapeTolerance)) {
      // Re-shaped in place, so the fixture's contacts (and their begun state) survive.
      b2Shape* s = r.fixture->GetShape();
      if (shape.kind == ColliderShape::Kind::Circle)
        setCircle(*static_cast<b2CircleShape*>(s), shape);
      else
        setPolygon(*static_cast<b2PolygonShape*>(s), shape);
      r.shape = shape;
      if (std::find(moved.begin(), moved.end(), r.body) == moved.end()) moved.push_back(r.body);
      massChanged = !r.fixture->IsSensor();
    }
    if (massChanged && owner)
      if (BodyRecord* br = find(*owner)) br->massDirty = true;
    r.remember(bodiesVersion);
  }
  for (b2Body* b : moved) b->SetTransform(b->GetPosition(), b->GetAngle());
}

// --- [SECTION] the step ---------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}

PhysicsWorld::~PhysicsWorld() {
  for (auto& r : impl_->bodies)
    if (r->alive) bodyHandle(*r->component) = nullptr;
  for (auto& r : impl_->colliders)
    if (r->alive) setAttached(*r->component, false);
}

PhysicsWorld* PhysicsWorld::of(Engine& engine) { return engine.system<PhysicsWorld>(); }

PhysicsWorld* PhysicsWorld::ofCurrent() {
  Engine* e = Engine::current();
  return e ? of(*e) : nullptr;
}

void PhysicsWorld::addBody(Rigidbody2D& body) {
  if (!impl_->find(body)) impl_->createBody(body);
}

void PhysicsWorld::setBodyShown(Rigidbody2D& body, bool shown) {
  BodyRecord* r = impl_->find(body);
  if (!r || r->body->IsEnabled() == shown) return;
  if (shown) {
    // It may have been moved while hidden.
    const Transform& t = body.transform();
    r->lastPosition = t.position().xy();
    r->lastRotation = t.rotation();
    r->body->SetTransform(toB2(r->lastPosition), r->lastRotation * kDegToRad);
  }
  r->body->SetEnabled(shown);  // disabling ends its contacts
}

void PhysicsWorld::removeBody(Rigidbody2D& body) { impl_->destroyBody(body); }

void PhysicsWorld::attachCollider(Collider2D& collider) {
  ColliderRecord* r = impl_->find(collider);
  if (!r) {
    auto rec = std::make_unique<ColliderRecord>();
    rec->component = &collider;
    rec->alive = &collider;
    r = rec.get();
    impl_->colliders.push_back(std::move(rec));
  }
  impl_->attach(*r);
}

void PhysicsWorld::detachCollider(Collider2D& collider) {
  if (ColliderRecord* r = impl_->find(collider)) {
    impl_->detach(*r);
    r->needsAttach = false;
  }
}

void PhysicsWorld::removeCollider(Collider2D& collider) {
  auto& list = impl_->colliders;
  auto it =
      std::find_if(list.begin(), list.end(), [&](auto& r) { return r->component == &collider; });
  if (it == list.end()) return;
  impl_->detach(**it);
  list.erase(it);
}

void PhysicsWorld::objectDestroyed(GameObject& object) {
  if (impl_->bodies.empty() && impl_->colliders.empty()) return;
  for (const auto& c : object.components()) {
    if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get())) removeBody(*rb);
    if (auto* col = dynamic_cast<Collider2D*>(c.get())) removeCollider(*col);
  }
}

void PhysicsWorld::syncTransforms() {
  impl_->syncBodies();
  impl_->syncColliders();
  for (auto& r : impl_->bodies)
    if (r->massDirty) impl_->applyMass(*r);
}

void PhysicsWorld::fixedStep(float step) {
  if (step <= 0) return;
  syncTransforms();
  const b2Vec2 gravity = impl_->world.GetGravity();

  // Constraints and kinematic moves go in as velocities for this step.
  for (auto& r : impl_->bodies) {
    b2Body* b = r->body;
    if (!b->IsEnabled()) continue;
    Rigidbody2D& rb = *r->component;
    r->preStepPosition = b->GetPosition();
    b2Vec2 v = b->GetLinearVelocity();
    std::optional<Vec2>& target = moveTarget(rb);
    if (target) {
      const b2Vec2 delta = toB2(*target) - b->GetPosition();
      if (delta.Length() > kLongestMove) {
        // Box2D caps a step's travel: a longer move is a teleport.
        b->SetTransform(toB2(*target), b->GetAngle());
        r->preStepPosition = b->GetPosition();
      } else {
        r->moving = true;
        r->velocityBeforeMove = v;
        v = (1.0f / step) * delta;
        if (b->GetType() == b2_dynamicBody) {
          // Undo what the solver adds and damps, so the body lands on the target.
          v *= 1.0f + step * b->GetLinearDamping();
          v -= step * b->GetGravityScale() * gravity;
        }
      }
      target.reset();
    }
    if (rb.constraints & kFreezePositionX) v.x = 0;
    if (rb.constraints & kFreezePositionY) v.y = 0;
    b->SetLinearVelocity(v);
  }

  impl_->world.Step(step, kVelocityIterations, kPositionIterations);

  for (auto& r : impl_->bodies) {
    b2Body* b = r->body;
    if (!b->IsEnabled()) continue;
    const int frozen = r->component->constraints;
    b2Vec2 p = b->GetPosition();
    bool snapped = false;
    if ((frozen & kFreezePositionX) && p.x != r->preStepPosition.x) {
      p.x = r->preStepPosition.x;
      snapped = true;
    }
    if ((frozen & kFreezePositionY) && p.y != r->preStepPosition.y) {
      p.y = r->preStepPosition.y;
      snapped = true;
    }
    if (snapped) b->SetTransform(p, b->GetAngle());
    b2Vec2 v = r->moving ? r->velocityBeforeMove : b->GetLinearVelocity();
    r->moving = false;
    if (frozen & kFreezePositionX) v.x = 0;
    if (frozen & kFreezePositionY) v.y = 0;
    b->SetLinearVelocity(v);
    impl_->writeBack(*r);
  }

  // Contacts of this step, and ends caused since the last one (colliders switched off).
  std::vector<ContactEvent> batch;
  batch.swap(impl_->pending);
  DeliverContacts(batch);
}

// --- [SECTION] queries ----------------------------------------------------------------------

namespace {

class NearestRay : public b2RayCastCallback {
 public:
  explicit NearestRay(int mask) : mask_(mask) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    Collider2D* c = colliderOf(f);
    if (!c || !LayerInMask(c->gameObject().layer(), mask_)) return -1;  // not there: go on
    collider = c;
    hitPoint = point;
    hitNormal = normal;
    hitFraction = fraction;
    return fraction;  // only nearer hits from now on
  }
  Collider2D* collider = nullptr;
  b2Vec2 hitPoint, hitNormal;
  float hitFraction = 1;

 private:
  int mask_;
};

class OverlapQuery : public b2QueryCallback {
 public:
  OverlapQuery(Vec2 center, float radius, int mask, bool triggers)
      : center_(center), radius_(radius), mask_(mask), triggers_(triggers) {
    circle_.m_p.SetZero();
    circle_.m_radius = radius;
    at_.Set(toB2(center), 0);
  }
  bool ReportFixture(b2Fixture* f) override {
    Collider2D* c = colliderOf(f);
    if (!c || (f->IsSensor() && !triggers_) || !LayerInMask(c->gameObject().layer(), mask_))
      return true;
    const bool touches = radius_ <= 0 ? f->TestPoint(toB2(center_))
                                      : b2TestOverlap(&circle_, 0, f->GetShape(), 0, at_,
                                                      f->GetBody()->GetTransform());
    if (touches && (!best || c->gameObject().sequence() < best->gameObject().sequence())) best = c;
    return true;
  }
  Collider2D* best = nullptr;

 private:
  Vec2 center_;
  float radius_;
  int mask_;
  bool triggers_;
  b2CircleShape circle_;
  b2Transform at_;
};

}  // namespace

GameObject* PhysicsWorld::overlapCircle(Vec2 center, float radius, int layerMask,
                                        bool includeTriggers) {
  OverlapQuery q(center, radius, layerMask, includeTriggers);
  const float r = std::max(radius, 0.0f) + b2_linearSlop;
  b2AABB box;
  box.lowerBound = {center.x - r, center.y - r};
  box.upperBound = {center.x + r, center.y + r};
  impl_->world.QueryAABB(&q, box);
  return q.best ? &q.best->gameObject() : nullptr;
}

RaycastHit2D PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  const Vec2 dir = direction.normalized();
  if (dir.x == 0 && dir.y == 0) return {};
  if (GameObject* inside = overlapCircle(origin, 0, layerMask, true))
    return {inside, origin, -dir, 0};
  if (!(distance > 0)) return {};
  const float length = std::min(distance, kLongestRay);
  NearestRay ray(layerMask);
  impl_->world.RayCast(&ray, toB2(origin), toB2(origin + dir * length));
  if (!ray.collider) return {};
  return {&ray.collider->gameObject(), fromB2(ray.hitPoint), fromB2(ray.hitNormal),
          ray.hitFraction * length};
}

Vec2 PhysicsWorld::gravity() const { return fromB2(impl_->world.GetGravity()); }
void PhysicsWorld::setGravity(Vec2 g) { impl_->world.SetGravity(toB2(g)); }

std::size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }
const Rigidbody2D& PhysicsWorld::bodyAt(std::size_t index) const {
  return *impl_->bodies.at(index)->component;
}

std::size_t PhysicsWorld::fixtureCount() const {
  std::size_t n = 0;
  for (auto& r : impl_->colliders)
    if (r->fixture) ++n;
  return n;
}

}  // namespace aloft
