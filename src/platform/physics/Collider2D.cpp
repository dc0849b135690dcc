/*
 * Passes a collider's show, hide and destroy callbacks on to its engine's physics world, doing
 * nothing when there is none, and registers the collider fields for reflection.
 */
#include "platform/core/Registrar.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

namespace aloft {

void Collider2D::onShown() {
  if (auto* world = PhysicsWorld::of(engine())) world->attachCollider(*this);
}

void Collider2D::onHidden() {
  if (auto* world = PhysicsWorld::of(engine())) world->detachCollider(*this);
}

// Unlike hiding, which keeps the world's record and so the collider's place in creation order,
// this erases the record.
void Collider2D::onDestroyed() {
  if (auto* world = PhysicsWorld::of(engine())) world->removeCollider(*this);
}

}  // namespace aloft

using aloft::BoxCollider2D;
using aloft::CircleCollider2D;
using aloft::Collider2D;

ALOFT_REFLECT(Collider2D) {
  r.noCallbacks();
  ALOFT_MEMBER(isTrigger);
  ALOFT_MEMBER(offset);
  ALOFT_MEMBER(friction);
  ALOFT_MEMBER(bounciness);
  // Given a getter only, because the physics world alone changes this state.
  r.property("attached", [](Collider2D& c) { return aloft::Value(c.isAttached()); });
}

ALOFT_REFLECT(CircleCollider2D) {
  r.base<Collider2D>();
  r.noCallbacks();
  ALOFT_MEMBER(radius);
}

ALOFT_REFLECT(BoxCollider2D) {
  r.base<Collider2D>();
  r.noCallbacks();
  ALOFT_MEMBER(size);
}
