/*
 * Keeps a component's motion in its Box2D body once body_ is set and in pending fields before
 * that, so velocity can be read and written at either time. Angles are degrees here and radians in
 * Box2D, converted at each crossing. The lifecycle callbacks ask the engine's PhysicsWorld to
 * create, switch and remove the body, and do nothing when there is no world. Script properties go
 * through the same setters as C++ callers.
 */
#include <box2d/box2d.h>

#include "platform/core/Registrar.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

namespace aloft {

namespace {
// Constraints are bit flags, so both axes can be frozen at once. With only kFreezePositionX set,
// (3, 4) becomes (0, 4).
Vec2 withoutFrozenAxes(Vec2 v, int constraints) {
  if (constraints & kFreezePositionX) v.x = 0;
  if (constraints & kFreezePositionY) v.y = 0;
  return v;
}
}  // namespace

Vec2 Rigidbody2D::velocity() const {
  if (auto* b = static_cast<b2Body*>(body_))
    return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
  return pendingVelocity_;
}

void Rigidbody2D::setVelocity(Vec2 v) {
  // Masked before the branch, so neither the live body nor the pending value takes on speed along
  // a frozen axis.
  v = withoutFrozenAxes(v, constraints);
  if (auto* b = static_cast<b2Body*>(body_))
    b->SetLinearVelocity({v.x, v.y});
  else
    pendingVelocity_ = v;
}

float Rigidbody2D::angularVelocity() const {
  if (auto* b = static_cast<b2Body*>(body_)) return b->GetAngularVelocity() * kRadToDeg;
  return pendingAngularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  if (constraints & kFreezeRotation) degreesPerSecond = 0;
  // A live body gets radians per second, about 3.14 for 180; the pending value stays in degrees.
  if (auto* b = static_cast<b2Body*>(body_))
    b->SetAngularVelocity(degreesPerSecond * kDegToRad);
  else
    pendingAngularVelocity_ = degreesPerSecond;
}

Vec2 Rigidbody2D::position() const {
  if (auto* b = static_cast<b2Body*>(body_)) return {b->GetPosition().x, b->GetPosition().y};
  return transform().position().xy();
}

float Rigidbody2D::rotation() const {
  if (auto* b = static_cast<b2Body*>(body_)) return b->GetAngle() * kRadToDeg;
  return transform().rotation();
}

void Rigidbody2D::setRotation(float degrees) {
  // The transform turns too; the next sync then finds the body already there.
  transform().setRotation(degrees);
  if (auto* b = static_cast<b2Body*>(body_)) b->SetTransform(b->GetPosition(), degrees * kDegToRad);
}

// A force given before the body exists is dropped, since no pending force is kept.
void Rigidbody2D::addForce(Vec2 force) {
  if (auto* b = static_cast<b2Body*>(body_)) b->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::addImpulse(Vec2 impulse) {
  if (auto* b = static_cast<b2Body*>(body_)) {
    if (b->GetType() != b2_dynamicBody) return;
    b->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
    setVelocity(velocity());  // frozen axes stay still
  } else if (mass > 0 && !isKinematic) {
    // With no body yet, the division by mass happens here: an impulse of 6 on mass 2 adds 3 to the
    // pending velocity. The mass check above rules out dividing by zero.
    setVelocity(pendingVelocity_ + impulse * (1.0f / mass));
  }
}

// Only records the target; nothing moves during the call, and a later call replaces a target still
// waiting.
void Rigidbody2D::movePosition(Vec2 target) { moveTarget_ = target; }

void Rigidbody2D::awake() {
  if (auto* world = PhysicsWorld::of(engine())) world->addBody(*this);
}

void Rigidbody2D::onShown() {
  if (auto* world = PhysicsWorld::of(engine())) world->setBodyShown(*this, true);
}

void Rigidbody2D::onHidden() {
  if (auto* world = PhysicsWorld::of(engine())) world->setBodyShown(*this, false);
}

void Rigidbody2D::onDestroyed() {
  if (auto* world = PhysicsWorld::of(engine())) world->removeBody(*this);
}

}  // namespace aloft

using aloft::Rigidbody2D;

ALOFT_REFLECT(Rigidbody2D) {
  r.noCallbacks();
  ALOFT_MEMBER(isKinematic);
  ALOFT_MEMBER(mass);
  ALOFT_MEMBER(gravityScale);
  ALOFT_MEMBER(linearDrag);
  ALOFT_MEMBER(angularDrag);
  ALOFT_MEMBER(constraints);
  // Scripts reach the body's motion through scalar properties.
  r.property(
      "velocityX", [](Rigidbody2D& b) { return aloft::Value(b.velocity().x); },
      [](Rigidbody2D& b, const aloft::Value& v) {
        // A value that is not a number is refused before anything changes. Otherwise the other
        // axis is read back and passed along unchanged.
        if (!v.isNumber()) return false;
        b.setVelocity({static_cast<float>(v.asNumber()), b.velocity().y});
        return true;
      });
  r.property(
      "velocityY", [](Rigidbody2D& b) { return aloft::Value(b.velocity().y); },
      [](Rigidbody2D& b, const aloft::Value& v) {
        if (!v.isNumber()) return false;
        b.setVelocity({b.velocity().x, static_cast<float>(v.asNumber())});
        return true;
      });
  r.property(
      "rotation", [](Rigidbody2D& b) { return aloft::Value(b.rotation()); },
      [](Rigidbody2D& b, const aloft::Value& v) {
        if (!v.isNumber()) return false;
        b.setRotation(static_cast<float>(v.asNumber()));
        return true;
      });
}
