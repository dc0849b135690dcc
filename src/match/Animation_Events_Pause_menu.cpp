/*
 * Chooses a banner's animation from its flags each time it is shown, and hides the object when an
 * end event calls resume or ready. Only resume touches the time scale. The declarations at the end
 * tell the platform which states each flag needs, so their names must match those played in
 * onShown.
 */
#include "match/Animation_Events_Pause_menu.h"

#include "platform/animation/AnimatorUse.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registrar.h"
#include "platform/core/Time.h"

void Animation_Events_Pause_menu::awake() { anime = getComponent<aloft::Animator>(); }

void Animation_Events_Pause_menu::onShown() {
  if (!anime) return;
  // The flags are tested one after another, so if several are set the last play call is the one
  // that follows the others.
  if (Iffight) anime->play("fight");
  if (Ifready) anime->play("ready");
  if (GameWin) anime->play("GameWinRound");
}

void Animation_Events_Pause_menu::resume() {
  aloft::Time::setTimeScale(1);
  gameObject().setActive(false);
}

void Animation_Events_Pause_menu::ready() { gameObject().setActive(false); }

ALOFT_REFLECT(Animation_Events_Pause_menu) {
  ALOFT_MEMBER(anime);
  ALOFT_MEMBER(Ifready);
  ALOFT_MEMBER(Iffight);
  ALOFT_MEMBER(GameWin);
  ALOFT_MEMBER(resume);
  ALOFT_MEMBER(ready);
}

// The state each banner plays, by its flag (checked against its animator at start-up).
namespace {
// The flag is a template argument, so one body yields a separate plain function for each flag. A
// banner without the flag returns an empty list, and its animator is not held to that state.
template <bool Animation_Events_Pause_menu::*Flag>
std::vector<const aloft::Animator*> IfFlagged(const Animation_Events_Pause_menu& banner) {
  if (!(banner.*Flag)) return {};
  return {banner.getComponent<aloft::Animator>()};
}
// These constants exist for their initialisers, which register the use during static
// initialisation, before any banner is created.
const bool kFightUse = aloft::DeclareAnimatorUse<Animation_Events_Pause_menu>(
    aloft::AnimatorUse::Fields<Animation_Events_Pause_menu>(
        IfFlagged<&Animation_Events_Pause_menu::Iffight>)
        .plays({"fight"}));
const bool kReadyUse = aloft::DeclareAnimatorUse<Animation_Events_Pause_menu>(
    aloft::AnimatorUse::Fields<Animation_Events_Pause_menu>(
        IfFlagged<&Animation_Events_Pause_menu::Ifready>)
        .plays({"ready"}));
const bool kWinUse = aloft::DeclareAnimatorUse<Animation_Events_Pause_menu>(
    aloft::AnimatorUse::Fields<Animation_Events_Pause_menu>(
        IfFlagged<&Animation_Events_Pause_menu::GameWin>)
        .plays({"GameWinRound"}));
}  // namespace
