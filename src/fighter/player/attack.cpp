#include "fighter/player/attack.h"

#include "platform/core/Registrar.h"

void attack::awake() { canDoUltimateJutsu = true; }

void attack::DolyCameraOn() {}
void attack::DolyCameraOff() {}

ALOFT_REFLECT(attack) {
  ALOFT_MEMBER(canDoUltimateJutsu);
  ALOFT_MEMBER(DolyCameraStatus);
  ALOFT_MEMBER(DolyCameraOn);
  ALOFT_MEMBER(DolyCameraOff);
}
