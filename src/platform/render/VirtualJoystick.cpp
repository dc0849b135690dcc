/*
 * Registers the joystick's three settings for reflection, with no callbacks declared.
 */
#include "platform/render/VirtualJoystick.h"

#include "platform/core/Registrar.h"

using aloft::VirtualJoystick;

ALOFT_REFLECT(VirtualJoystick) {
  r.noCallbacks();
  ALOFT_MEMBER(radius);
  ALOFT_MEMBER(floating);
  ALOFT_MEMBER(knob);
}
