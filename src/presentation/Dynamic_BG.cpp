#include "presentation/Dynamic_BG.h"

#include "platform/core/Registrar.h"

ALOFT_REFLECT(Dynamic_BG) {}
