/*
 * Turns a circle or box collider into a shape in its body's frame by sending local points through
 * the full transform chain to the world, then back through the body's inverse pose. The physics
 * world builds fixtures from the result and compares it with the previous shape to decide whether
 * to re-shape.
 */
#include "platform/physics/ColliderGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

namespace aloft {

namespace {
bool near(Vec2 a, Vec2 b, float tolerance) {
  return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}
}  // namespace

bool ColliderShape::nearlyEquals(const ColliderShape& o, float tolerance) const {
  if (kind != o.kind) return false;
  switch (kind) {
    case Kind::None:
      return true;
    case Kind::Circle:
      return near(center, o.center, tolerance) && std::fabs(radius - o.radius) <= tolerance;
    case Kind::Box:
      return near(center, o.center, tolerance) && near(halfX, o.halfX, tolerance) &&
             near(halfY, o.halfY, tolerance);
  }
  return false;
}

ColliderShape ShapeInBodyFrame(const Collider2D& collider, Vec2 bodyOrigin, float bodyRotation) {
  const Transform& t = collider.transform();
  // The origin is subtracted before the inverse rotation; the other order would turn the offset
  // about the world origin.
  auto toBody = [&](Vec2 world) { return Rotate(world - bodyOrigin, -bodyRotation); };
  auto worldOf = [&](Vec2 local) { return t.transformPoint({local.x, local.y, 0}).xy(); };
  ColliderShape s;
  const Vec2 o = collider.offset;
  if (auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
    const Vec3 scale = t.lossyScale();
    s.kind = ColliderShape::Kind::Circle;
    s.center = toBody(worldOf(o));
    // A circle cannot become an ellipse, so the larger axis scale wins: radius 0.5 under scale
    // (-2, 1) gives 1.
    s.radius = std::fabs(circle->radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return s;
  }
  if (auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
    // Three corners give the centre and both half edges, however the chain rotates, scales
    // or mirrors them.
    const float hx = box->size.x * 0.5f, hy = box->size.y * 0.5f;
    // Unscaled size (2, 1) at the origin gives c0 (-1, -0.5), c1 (1, -0.5) and c3 (-1, 0.5), so
    // halfX is (1, 0), halfY (0, 0.5) and the centre (0, 0).
    const Vec2 c0 = toBody(worldOf({o.x - hx, o.y - hy}));
    const Vec2 c1 = toBody(worldOf({o.x + hx, o.y - hy}));
    const Vec2 c3 = toBody(worldOf({o.x - hx, o.y + hy}));
    s.kind = ColliderShape::Kind::Box;
    s.halfX = (c1 - c0) * 0.5f;
    s.halfY = (c3 - c0) * 0.5f;
    s.center = c0 + s.halfX + s.halfY;
    return s;
  }
  // Any other collider type keeps Kind::None, for which the world makes no fixture.
  return s;
}

}  // namespace aloft
