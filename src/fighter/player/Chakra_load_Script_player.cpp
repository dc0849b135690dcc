#include "fighter/player/Chakra_load_Script_player.h"

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"

void Chakra_load_Script_player::awake() {
  if (aloft::GameObject* text = engine().find("Player_chakra_text"))
    chakratext = text->getComponent<aloft::Text>();
  // The bar's object name ends in a space.
  if (aloft::GameObject* bar = engine().find("Player chakra bar "))
    chackra_bar = bar->getComponent<aloft::Slider>();
}

void Chakra_load_Script_player::start() { Chakra = 100; }

float Chakra_load_Script_player::chakracalculation() const { return Chakra / maxChakra; }
void Chakra_load_Script_player::startChakraLoad() {}
void Chakra_load_Script_player::stopChakraLoad() {}
void Chakra_load_Script_player::ChakraFxOff() {}

ALOFT_REFLECT(Chakra_load_Script_player) {
  ALOFT_MEMBER(Chakra);
  ALOFT_MEMBER(maxChakra);
  ALOFT_MEMBER(ch);
  ALOFT_MEMBER(chakratext);
  ALOFT_MEMBER(chackra_bar);
  ALOFT_MEMBER(chakracalculation);
  ALOFT_MEMBER(startChakraLoad);
  ALOFT_MEMBER(stopChakraLoad);
  ALOFT_MEMBER(ChakraFxOff);
}
