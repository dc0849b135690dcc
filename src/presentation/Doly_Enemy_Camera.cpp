#include "presentation/Doly_Enemy_Camera.h"

#include "platform/core/Registrar.h"

ALOFT_REFLECT(Doly_Enemy_Camera) {}
