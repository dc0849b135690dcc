#pragma once
// A simpler hit box for enemy limbs, with fixed damage and its own push.

#include "platform/core/Component.h"

class collision_detection_Enemy : public aloft::Component {};
