#include "presentation/Player_Speedline_BG.h"

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"

void Player_Speedline_BG::start() { BG_M = engine().findWithTag("ChakraFX_P"); }

void Player_Speedline_BG::Speedline_BG_new() {}

ALOFT_REFLECT(Player_Speedline_BG) {
  ALOFT_MEMBER(JutsuOne);
  ALOFT_MEMBER(JutsuTwo);
  ALOFT_MEMBER(BG_M);
  ALOFT_MEMBER(Speedline_BG_new);
}
