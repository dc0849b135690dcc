#include "combat/collision_detection_Enemy.h"

#include "platform/core/Registrar.h"

ALOFT_REFLECT(collision_detection_Enemy) {}
