#pragma once
// A drag joystick that moves a scene object directly.

#include "platform/core/Component.h"

class joy : public aloft::Component {};
