#include "fighter/player/joy.h"

#include "platform/core/Registrar.h"

ALOFT_REFLECT(joy) {}
