#include "presentation/BG.h"

#include "platform/core/Registrar.h"

ALOFT_REFLECT(BG) {}
