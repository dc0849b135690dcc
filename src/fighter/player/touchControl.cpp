#include "fighter/player/touchControl.h"

#include "platform/core/Registrar.h"

ALOFT_REFLECT(touchControl) {}
