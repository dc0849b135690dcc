/*
 * Finds the backdrop by its tag once at start, hides it, and later hands it with the two flags and
 * cooldowns to the shared show-then-hide helper.
 */
#include "presentation/SpeedLine_BG.h"

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "presentation/SpeedLineBackdrop.h"

void SpeedLine_BG::start() {
  BG_M = engine().findWithTag("ChakraFX_E");
  if (BG_M) BG_M->setActive(false);
}

// Only forwards, so both reflected names have the same effect.
void SpeedLine_BG::Speedline_BG() { Speedline_BG_new(); }

void SpeedLine_BG::Speedline_BG_new() {
  ShowSpeedLines(*this, BG_M, JutsuOne, JutsuOneCooldown, JutsuTwo, JutsuTwoCoolDown);
}

ALOFT_REFLECT(SpeedLine_BG) {
  ALOFT_MEMBER(BG_M);
  ALOFT_MEMBER(JutsuOne);
  ALOFT_MEMBER(JutsuTwo);
  ALOFT_MEMBER(JutsuOneCooldown);
  ALOFT_MEMBER(JutsuTwoCoolDown);
  ALOFT_MEMBER(Speedline_BG);
  ALOFT_MEMBER(Speedline_BG_new);
}
