#include "fighter/player/playerwalk.h"

#include "platform/core/Registrar.h"

ALOFT_REFLECT(playerwalk) {}
