#include "fighter/enemy/Enemy_Tranformation.h"

#include "platform/core/Registrar.h"

ALOFT_REFLECT(Enemy_Tranformation) { ALOFT_MEMBER(enemytranformed); }
