/*
 * Shows the warning line with its animation and sound, then leaves a routine on the host to hide
 * it again; without a match manager nothing happens.
 */
#include "fighter/player/ManaWarning.h"

#include "match/GamePlayManeger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "presentation/Player_and_Enemy_sounder_holder_script.h"

namespace {

constexpr const char* kWarning = "Not Enough MANA ";
constexpr float kShownSeconds = 0.6f;

aloft::Routine HideWarningAfter(aloft::Ref<GamePlayManeger> match, float seconds) {
  co_await aloft::Wait(seconds);
  // The match manager may be gone after the wait, so the Ref is tested again before use.
  if (!match) co_return;
  match->disAbleTheText = false;
  if (match->WarningText) match->WarningText->gameObject().setActive(false);
}

}  // namespace

void ShowNotEnoughManaWarning(aloft::Component& host) {
  GamePlayManeger* match = GamePlayManeger::instance.get();
  if (!match) return;
  // A missing text line skips only the text; the animation, sound and hiding routine still run.
  if (aloft::Text* line = match->WarningText.get()) {
    line->gameObject().setActive(true);
    line->text = kWarning;
  }
  if (match->warningTextAnimator) match->warningTextAnimator->play("warning");
  Player_and_Enemy_sounder_holder_script::PlayOnInstance("warning");
  match->disAbleTheText = true;
  host.startRoutine(HideWarningAfter(match, kShownSeconds));
}
