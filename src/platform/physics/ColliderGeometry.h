#pragma once
// A collider's shape in the frame of the body it belongs to, worked out from transforms:
// offset, rotation and scale of the collider's object and everything between it and the body,
// mirroring included. Internal to the physics system.

#include "platform/core/Math.h"

namespace aloft {

class Collider2D;

struct ColliderShape {
  enum class Kind { None, Circle, Box };
  Kind kind = Kind::None;
  Vec2 center;        // circle centre, or box centre
  float radius = 0;   // circle
  Vec2 halfX, halfY;  // box: half edges along the collider's own axes (may be sheared)

  bool nearlyEquals(const ColliderShape& other, float tolerance) const;
};

// `bodyOrigin` and `bodyRotation` (degrees) place the body's frame in the world.
ColliderShape ShapeInBodyFrame(const Collider2D& collider, Vec2 bodyOrigin, float bodyRotation);

}  // namespace aloft
