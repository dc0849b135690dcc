#include "fighter/player/Instent_tranmission.h"

#include "platform/core/Registrar.h"

void Instent_tranmission::instant_tranMission() {}
void Instent_tranmission::AllowMovement() {}

ALOFT_REFLECT(Instent_tranmission) {
  ALOFT_MEMBER(CanDoInstentTranmmision);
  ALOFT_MEMBER(instant_tranMission);
  ALOFT_MEMBER(AllowMovement);
}
