#include "match/Tutorial.h"

#include "platform/core/Registrar.h"

ALOFT_REFLECT(Tutorial) {}
