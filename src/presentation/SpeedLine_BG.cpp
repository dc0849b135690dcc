#include "presentation/SpeedLine_BG.h"

#include "platform/core/Registrar.h"

ALOFT_REFLECT(SpeedLine_BG) {
  ALOFT_MEMBER(JutsuOne);
  ALOFT_MEMBER(JutsuTwo);
}
