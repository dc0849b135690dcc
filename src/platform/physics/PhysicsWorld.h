#pragma once
// The physics system of one engine: one Box2D world (kept out of this header), the bodies of
// its Rigidbody2D components and the fixtures of its colliders. Every fixed step it moves
// bodies to written transforms, re-shapes colliders whose pose relative to their body changed,
// steps the world, writes the bodies' poses back and then delivers the contacts the step
// collected. Engine-side only: game code uses Physics.h.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"

namespace aloft {

class PhysicsWorld : public EngineSystem {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world of `engine`, or null when it has none.
  static PhysicsWorld* of(Engine& engine);
  static PhysicsWorld* ofCurrent();

  void fixedStep(float stepSeconds) override;
  void objectDestroyed(GameObject& object) override;

  // Bodies: created once (idempotent), switched with their object, removed when destroyed.
  void addBody(Rigidbody2D& body);
  void setBodyShown(Rigidbody2D& body, bool shown);
  void removeBody(Rigidbody2D& body);

  // Colliders: attached while shown and enabled; detaching ends their contacts.
  void attachCollider(Collider2D& collider);
  void detachCollider(Collider2D& collider);
  void removeCollider(Collider2D& collider);

  // Moves bodies and colliders to their transforms (done before every step anyway).
  void syncTransforms();
  RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance, int layerMask);
  GameObject* overlapCircle(Vec2 center, float radius, int layerMask, bool includeTriggers);
  Vec2 gravity() const;
  void setGravity(Vec2 g);

  std::size_t bodyCount() const;
  // The bodies in creation order (the same order on every run), for state hashes and tools.
  const Rigidbody2D& bodyAt(std::size_t index) const;
  std::size_t fixtureCount() const;

 private:
  struct Impl;
  // The components' physics-side state (PhysicsWorld is their friend, Impl is not).
  static void*& bodyHandle(Rigidbody2D& body) { return body.body_; }
  static std::optional<Vec2>& moveTarget(Rigidbody2D& body) { return body.moveTarget_; }
  static Vec2 pendingVelocity(const Rigidbody2D& body) { return body.pendingVelocity_; }
  static float pendingAngularVelocity(const Rigidbody2D& body) {
    return body.pendingAngularVelocity_;
  }
  static void setAttached(Collider2D& collider, bool on) { collider.attached_ = on; }
  std::unique_ptr<Impl> impl_;
};

// True when `layer` is one of the layers in `mask` (layers 0 to 31; mask -1 is all).
inline bool LayerInMask(int layer, int mask) {
  return layer >= 0 && layer < 32 && (static_cast<unsigned>(mask) >> layer & 1u) != 0;
}

}  // namespace aloft
