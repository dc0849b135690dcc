#include "fighter/enemy/Chakra_load_Script.h"

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"

void Chakra_load_Script::start() {
  if (aloft::GameObject* text = engine().find("dorvel chakra_text"))
    chakratext = text->getComponent<aloft::Text>();
  if (aloft::GameObject* bar = engine().find("Enemy chakra bar"))
    chackra_bar = bar->getComponent<aloft::Slider>();
}

void Chakra_load_Script::ChakraFxChange() {}

ALOFT_REFLECT(Chakra_load_Script) {
  ALOFT_MEMBER(Chakra);
  ALOFT_MEMBER(maxChakra);
  ALOFT_MEMBER(ch);
  ALOFT_MEMBER(fxon);
  ALOFT_MEMBER(ChakraFX);
  ALOFT_MEMBER(chakratext);
  ALOFT_MEMBER(chackra_bar);
  ALOFT_MEMBER(ChakraFxChange);
}
