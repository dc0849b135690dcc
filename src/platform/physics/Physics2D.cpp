/*
 * Static entry points that forward to the current engine's physics world, looked up anew on each
 * call so that no pointer outlives its engine.
 */
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

namespace aloft {

namespace {
// Without a running engine the world is empty and gravity has its default.
constexpr Vec2 kDefaultGravity{0, -9.81f};
}  // namespace

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  PhysicsWorld* w = PhysicsWorld::ofCurrent();
  // The default hit has a null object and so tests false, just like a ray that misses.
  return w ? w->raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

GameObject* Physics2D::OverlapCircle(Vec2 center, float radius, int layerMask,
                                     bool includeTriggers) {
  PhysicsWorld* w = PhysicsWorld::ofCurrent();
  return w ? w->overlapCircle(center, radius, layerMask, includeTriggers) : nullptr;
}

void Physics2D::SyncTransforms() {
  if (PhysicsWorld* w = PhysicsWorld::ofCurrent()) w->syncTransforms();
}

Vec2 Physics2D::gravity() {
  PhysicsWorld* w = PhysicsWorld::ofCurrent();
  return w ? w->gravity() : kDefaultGravity;
}

void Physics2D::setGravity(Vec2 g) {
  // With no world the value is dropped, and gravity() goes on returning the default.
  if (PhysicsWorld* w = PhysicsWorld::ofCurrent()) w->setGravity(g);
}

}  // namespace aloft
