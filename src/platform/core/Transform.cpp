/*
 * Converts between local and world values by walking up the parent chain on each call. No world
 * value is cached, so a change to a parent shows at once in its children, and the cost grows with
 * depth.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

namespace aloft {

Transform* Transform::parentTransform() const {
  GameObject* p = gameObject().parent();
  return p ? &p->transform() : nullptr;
}

// World = parent world ∘ (translate · rotate · scale) of the local values.
Vec3 Transform::transformPoint(Vec3 local) const {
  Vec2 scaled{local.x * localScale.x, local.y * localScale.y};
  Vec2 rotated = Rotate(scaled, localRotation);
  Vec3 inParent{rotated.x + localPosition.x, rotated.y + localPosition.y,
                local.z * localScale.z + localPosition.z};
  const Transform* p = parentTransform();
  return p ? p->transformPoint(inParent) : inParent;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  const Transform* p = parentTransform();
  // Undoes transformPoint in reverse: the parents first, then position, rotation and scale. With
  // no parent or rotation, x position 10 and scale 2, world x 14 gives (14 - 10) / 2 = 2.
  Vec3 inParent = p ? p->inverseTransformPoint(world) : world;
  Vec2 d{inParent.x - localPosition.x, inParent.y - localPosition.y};
  Vec2 unrotated = Rotate(d, -localRotation);
  // An axis scaled to 0 has no inverse; it yields 0 instead of an infinity.
  auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {div(unrotated.x, localScale.x), div(unrotated.y, localScale.y),
          div(inParent.z - localPosition.z, localScale.z)};
}

Vec3 Transform::position() const {
  const Transform* p = parentTransform();
  return p ? p->transformPoint(localPosition) : localPosition;
}

void Transform::setPosition(Vec3 world) {
  const Transform* p = parentTransform();
  localPosition = p ? p->inverseTransformPoint(world) : world;
}

namespace {
// A mirrored parent (negative determinant) turns a child's rotation the other way.
bool mirrors(const Transform* t) {
  if (!t) return false;
  // The product covers all ancestors, so two mirrored ones cancel out.
  Vec3 s = t->lossyScale();
  return s.x * s.y < 0;
}
}  // namespace

float Transform::rotation() const {
  const Transform* p = parentTransform();
  if (!p) return localRotation;
  // Under a mirrored parent at 30 degrees, a local 10 gives a world 20; setRotation(20) solves the
  // same equation back to 10.
  return mirrors(p) ? p->rotation() - localRotation : p->rotation() + localRotation;
}

void Transform::setRotation(float worldDegrees) {
  const Transform* p = parentTransform();
  if (!p) {
    localRotation = worldDegrees;
    return;
  }
  localRotation = mirrors(p) ? p->rotation() - worldDegrees : worldDegrees - p->rotation();
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale;
  for (const Transform* p = parentTransform(); p; p = p->parentTransform()) {
    s.x *= p->localScale.x;
    s.y *= p->localScale.y;
    s.z *= p->localScale.z;
  }
  return s;
}

// The local axes as world directions, mirroring and non-uniform scale included.
Vec2 Transform::right() const {
  Vec2 d = (transformPoint({1, 0, 0}) - transformPoint({0, 0, 0})).xy();
  // Subtracting the transformed origin removes the translation. An axis scaled to almost nothing
  // has no direction left, so the rotation alone supplies it.
  return d.length() > 1e-6f ? d.normalized() : Rotate({1, 0}, rotation());
}

Vec2 Transform::up() const {
  Vec2 d = (transformPoint({0, 1, 0}) - transformPoint({0, 0, 0})).xy();
  return d.length() > 1e-6f ? d.normalized() : Rotate({0, 1}, rotation());
}

}  // namespace aloft
