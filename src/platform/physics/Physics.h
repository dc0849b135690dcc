#pragma once
// 2D rigid bodies and colliders (Box2D underneath, never seen by game code). A collider on an
// object or its children belongs to the nearest body above it and follows its transform
// (offset, rotation, the sign of the scale: a mirrored fighter mirrors its hit boxes); a
// collider with no body above it is static. Contacts are collected during the step and
// delivered after it to both objects.
//
// Transforms and bodies: a position or rotation written on the transform moves the body
// before the next step (a teleport: constraints do not hold against it); after a step the
// transform takes the body's pose. Queries (Raycast, OverlapCircle) see the world as of the
// last step plus bodies and colliders created since; SyncTransforms() brings written
// transforms in first.
//
// A body travels at most 2 units per step (100 units per second at the default step); a
// kinematic move farther than that is a teleport.
//
// Contacts need at least one dynamic body: two kinematic bodies, or a kinematic body and a
// static collider, never touch (give a projectile that must touch static triggers a dynamic
// body with gravity scale 0).

#include <cstdint>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace aloft {

class GameObject;
class PhysicsWorld;

enum RigidbodyConstraints : int {
  kFreezeNone = 0,
  kFreezePositionX = 1,
  kFreezePositionY = 2,
  kFreezeRotation = 4,
  kFreezePosition = kFreezePositionX | kFreezePositionY,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody2D : public Component {
 public:
  // Read by the physics system before every step, so they may be written at any time.
  bool isKinematic = false;
  float mass = 1;
  float gravityScale = 1;
  float linearDrag = 0;
  float angularDrag = 0.05f;
  int constraints = kFreezeNone;  // RigidbodyConstraints flags

  Vec2 velocity() const;
  // Frozen axes keep a zero velocity.
  void setVelocity(Vec2 v);
  float angularVelocity() const;  // degrees per second
  void setAngularVelocity(float degreesPerSecond);
  Vec2 position() const;
  float rotation() const;  // degrees
  // Turns the body (and its transform) at once.
  void setRotation(float degrees);
  // A force for the next step only.
  void addForce(Vec2 force);
  // Changes the velocity at once by impulse / mass.
  void addImpulse(Vec2 impulse);
  // Reaches `position` by the end of the next step (through a one-step velocity; frozen axes
  // stay), then the body's own velocity is back. A move of more than 1.9 units teleports.
  void movePosition(Vec2 position);

  void awake() override;
  void onShown() override;
  void onHidden() override;
  void onDestroyed() override;

 private:
  friend class PhysicsWorld;
  void* body_ = nullptr;  // the physics system's body while it exists
  Vec2 pendingVelocity_;  // velocity and spin given before the body exists
  float pendingAngularVelocity_ = 0;
  std::optional<Vec2> moveTarget_;
};

class Collider2D : public Component {
 public:
  // Read by the physics system before every step, so they may be written at any time.
  bool isTrigger = false;
  Vec2 offset;
  float friction = 0.4f;
  float bounciness = 0;

  void onShown() override;
  void onHidden() override;
  void onDestroyed() override;

  // True while the collider takes part in the world (shown, enabled, has a shape).
  bool isAttached() const { return attached_; }

 private:
  friend class PhysicsWorld;
  bool attached_ = false;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};
};

struct RaycastHit2D {
  GameObject* object = nullptr;  // the collider's object
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  explicit operator bool() const { return object != nullptr; }
};

struct Physics2D {
  // The first collider hit along the ray within `distance`, among objects on `layerMask`
  // layers. Triggers count; a ray that starts inside a collider hits it at distance 0.
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask = -1);
  // The collider object touching the circle (radius 0: the point), the earliest-created
  // first; null when none.
  static GameObject* OverlapCircle(Vec2 center, float radius, int layerMask = -1,
                                   bool includeTriggers = true);
  // Moves bodies and colliders to the transforms written since the last step.
  static void SyncTransforms();
  static Vec2 gravity();
  static void setGravity(Vec2 g);
};

}  // namespace aloft
