#include "fighter/player/Player_Special_jutsu.h"

#include "platform/core/Registrar.h"

void Player_Special_jutsu::start() { JutsuIsOn = true; }

void Player_Special_jutsu::BiG_jutsu() {}
void Player_Special_jutsu::Small_jutsu() {}
void Player_Special_jutsu::shurikenShoot() {}

ALOFT_REFLECT(Player_Special_jutsu) {
  ALOFT_MEMBER(JutsuIsOn);
  ALOFT_MEMBER(MinimumAmountOfChakraForJustsu1);
  ALOFT_MEMBER(MinimumAmountOfChakraForJustsu2);
  ALOFT_MEMBER(BiG_jutsu);
  ALOFT_MEMBER(Small_jutsu);
  ALOFT_MEMBER(shurikenShoot);
}
