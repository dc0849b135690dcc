/*
 * Collects circle and box outlines and text labels in two lists, in the order they are added, for
 * a renderer to read. Shapes are reduced on entry to a world-space centre plus a radius or two
 * half edges, so an entry keeps no tie to the collider it came from.
 */
#include "platform/render/Overlay.h"

#include <memory>
#include <utility>

#include "platform/physics/ColliderGeometry.h"

namespace aloft {

namespace {
[[maybe_unused]] const bool kOverlayRegistered = [] {
  Engine::registerSystemFactory([](Engine&) { return std::make_unique<Overlay>(); });
  return true;
}();
}  // namespace

void Overlay::clear() {
  outlines_.clear();
  labels_.clear();
}

void Overlay::circle(Vec2 centre, float radius, Color color) {
  OverlayOutline o;
  o.kind = OverlayOutline::Kind::Circle;
  o.centre = centre;
  o.radius = radius;
  o.color = color;
  outlines_.push_back(o);
}

void Overlay::box(Vec2 centre, Vec2 size, float rotationDegrees, Color color) {
  OverlayOutline o;
  o.kind = OverlayOutline::Kind::Box;
  o.centre = centre;
  // A 4 by 2 box at 0 degrees gets half edges (2, 0) and (0, 1).
  o.halfX = Rotate({size.x * 0.5f, 0}, rotationDegrees);
  o.halfY = Rotate({0, size.y * 0.5f}, rotationDegrees);
  o.color = color;
  outlines_.push_back(o);
}

void Overlay::collider(const Collider2D& collider, Color color) {
  // A body frame at the origin without rotation coincides with the world, so the shape comes out
  // in world units.
  const ColliderShape shape = ShapeInBodyFrame(collider, {0, 0}, 0);
  OverlayOutline o;
  o.centre = shape.center;
  o.color = color;
  if (shape.kind == ColliderShape::Kind::Circle) {
    o.kind = OverlayOutline::Kind::Circle;
    o.radius = shape.radius;
  } else if (shape.kind == ColliderShape::Kind::Box) {
    o.kind = OverlayOutline::Kind::Box;
    o.halfX = shape.halfX;
    o.halfY = shape.halfY;
  } else {
    return;
  }
  outlines_.push_back(o);
}

void Overlay::label(Vec2 world, std::string text, Color color, float pixelSize) {
  labels_.push_back({world, std::move(text), color, pixelSize});
}

}  // namespace aloft
