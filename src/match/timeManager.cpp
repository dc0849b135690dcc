#include "match/timeManager.h"

#include "platform/core/Registrar.h"

ALOFT_REFLECT(timeManager) {}
