#include "fighter/player/Blocking.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registrar.h"

void Blocking::start() {
  if (aloft::GameObject* shield = gameObject().findChild("BlockingShield"))
    shieldBlock = shield->getComponent<aloft::ParticleSystem>();
}

void Blocking::ShieldBlockingOn() {}

ALOFT_REFLECT(Blocking) {
  ALOFT_MEMBER(blocking_is_on);
  ALOFT_MEMBER(shieldBlock);
  ALOFT_MEMBER(ShieldBlockingOn);
}
