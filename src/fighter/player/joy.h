#pragma once
// A drag joystick that moves a scene object directly: the touch's starting point is the
// centre, the drag (at most one unit) is the direction and strength.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

class joy : public aloft::Component {
 public:
  aloft::Ref<aloft::Transform> player;  // the moved object
  float speed = 5;
  bool touchStart = false;                        // a touch is held
  aloft::Vec2 pointA;                             // world point where the touch began
  aloft::Vec2 pointB;                             // current world point of the touch
  aloft::Ref<aloft::SpriteRenderer> circle;       // the knob
  aloft::Ref<aloft::SpriteRenderer> outerCircle;  // the ring

  void update() override;
  void fixedUpdate() override;
};
