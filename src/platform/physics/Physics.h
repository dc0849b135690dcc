#pragma once
// 2D rigid bodies and colliders (Box2D underneath, never seen by game code). A collider on an
// object or its children belongs to the nearest body above it and follows its transform
// (offset, rotation, the sign of the scale: a mirrored fighter mirrors its hit boxes).
// Contacts are collected during the step and delivered after it to both objects.

#include <cstdint>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace aloft {

class GameObject;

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
  bool isKinematic = false;
  float mass = 1;
  float gravityScale = 1;
  float linearDrag = 0;
  float angularDrag = 0.05f;
  int constraints = kFreezeNone;  // RigidbodyConstraints flags

  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);
  Vec2 position() const;
  float rotation() const;  // degrees
  void setRotation(float degrees);
  void addForce(Vec2 force);
  void addImpulse(Vec2 impulse);
  // Kinematic move: reaches `position` by the end of the next step.
  void movePosition(Vec2 position);

  void awake() override;
  void onShown() override;
  void onHidden() override;
  void onDestroyed() override;

  // Used by the physics system.
  void* handle = nullptr;
  Vec2 pendingVelocity;
  bool velocityDirty = false;
};

class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vec2 offset;

  void onShown() override;
  void onHidden() override;
  void onDestroyed() override;

  void* handle = nullptr;  // the physics system's fixture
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
  GameObject* object = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  explicit operator bool() const { return object != nullptr; }
};

struct Physics2D {
  // The first collider hit along the ray within `distance`, among objects on `layerMask` layers.
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask = -1);
  static Vec2 gravity();
  static void setGravity(Vec2 g);
};

}  // namespace aloft
