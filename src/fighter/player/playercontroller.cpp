#include "fighter/player/playercontroller.h"

#include "platform/core/Registrar.h"

void playercontroller::start() { canwalk = true; }

ALOFT_REFLECT(playercontroller) {
  ALOFT_MEMBER(canwalk);
  ALOFT_MEMBER(IsAttacking);
  ALOFT_MEMBER(timerstart);
}
