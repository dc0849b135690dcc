#pragma once
// The on-screen joystick of a Canvas: a touch that starts on it (or, when `floating`, anywhere
// on the left half of the screen that is not another control) drives the axes "Horizontal" and
// "Vertical" by how far it is dragged from the joystick's centre (or the touch's first point),
// up to `radius` reference pixels for a full deflection. The desktop moves `knob` with the drag;
// a floating joystick's object follows the touch while it is held.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace aloft {

class VirtualJoystick : public Component {
 public:
  float radius = 90;
  bool floating = true;
  Ref<GameObject> knob;
};

}  // namespace aloft
