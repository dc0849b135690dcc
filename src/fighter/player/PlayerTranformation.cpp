#include "fighter/player/PlayerTranformation.h"

#include "platform/core/Registrar.h"

void PlayerTranformation::TranformStart() {}

ALOFT_REFLECT(PlayerTranformation) {
  ALOFT_MEMBER(istranformed);
  ALOFT_MEMBER(TranformStart);
}
