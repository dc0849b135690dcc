/*
 * Holds the player's backdrop object and passes it, with the two technique flags and their times,
 * to ShowSpeedLines. The backdrop is either the tagged object found in start or a copy made by
 * InstantialtingBG; both are hidden at once, so nothing shows before a request.
 */
#include "presentation/Player_Speedline_BG.h"

#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentNames.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registrar.h"
#include "presentation/SpeedLineBackdrop.h"

void Player_Speedline_BG::start() {
  BG_M = engine().findWithTag("ChakraFX_P");
  if (BG_M) BG_M->setActive(false);
}

// Registered under both names, so content can call either one with the same result.
void Player_Speedline_BG::Speedline_BG() { Speedline_BG_new(); }

void Player_Speedline_BG::Speedline_BG_new() {
  ShowSpeedLines(*this, BG_M, JutsuOne, JutsuOneCooldown, JutsuTwo, JutsuTwoCoolDown);
}

// Makes a backdrop as a child of the anchor and points BG_M at it, replacing the one found in
// start. When the template or the anchor is missing, BG_M stays as it was.
void Player_Speedline_BG::InstantialtingBG() {
  aloft::GameObject* backdrop = engine().content().tryResource("speedline bg");
  if (!backdrop || !Speed_line_BG_pos) {
    aloft::Log::warn("speed lines", "no \"speedline bg\" template or no anchor for it");
    return;
  }
  aloft::GameObject& made = engine().instantiate(*backdrop, Speed_line_BG_pos->position(), 0,
                                                 &Speed_line_BG_pos->gameObject());
  BG_M = &made;
  made.setActive(false);
}

ALOFT_REFLECT(Player_Speedline_BG) {
  ALOFT_MEMBER(BG_M);
  ALOFT_MEMBER(JutsuOne);
  ALOFT_MEMBER(JutsuTwo);
  ALOFT_MEMBER(JutsuOneCooldown);
  ALOFT_MEMBER(JutsuTwoCoolDown);
  ALOFT_MEMBER(Speed_line_BG_pos);
  ALOFT_MEMBER(Speedline_BG);
  ALOFT_MEMBER(Speedline_BG_new);
  ALOFT_MEMBER(InstantialtingBG);
}

// The tags, object names and templates the code above reaches (checked at start-up).
namespace {
const bool kContentNames = aloft::DeclareContentNames<Player_Speedline_BG>(
    aloft::ContentNames().tags({"ChakraFX_P"}).resources({"speedline bg"}));
}  // namespace
