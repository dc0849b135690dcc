#pragma once
// Position, rotation about z (degrees) and scale, local to the parent; world values compose
// through the parents. Every object has exactly one, created with it.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace aloft {

class Transform : public Component {
 public:
  Vec3 localPosition;
  float localRotation = 0;  // degrees about z
  Vec3 localScale{1, 1, 1};

  Vec3 position() const;
  void setPosition(Vec3 world);
  float rotation() const;
  void setRotation(float worldDegrees);
  Vec3 lossyScale() const;

  // Local point to world and back.
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  // Unit vectors of the local axes in world space (mirroring included).
  Vec2 right() const;
  Vec2 up() const;

  void translate(Vec3 delta) { setPosition(position() + delta); }
  Transform* parentTransform() const;
};

}  // namespace aloft
