/*
 * Eases a shown panel up to its resting scale and moves the focus in and out with it. onShown()
 * lists the panel in a process-wide list and shrinks it; update() then enlarges it by unscaled
 * time until finish() puts back the exact rest scale and takes it off the list. Hiding runs the
 * same finish(), so a panel hidden halfway keeps no partial scale. AnyRunning() searches the list
 * for the current engine's panels.
 */
#include "platform/ui/PanelTransition.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registrar.h"
#include "platform/core/Transform.h"
#include "platform/ui/FocusManager.h"
#include "platform/ui/UiSystem.h"

namespace aloft {

namespace {
// Panels easing in now, of every engine (tests run several); a gone panel reads as empty.
std::vector<Ref<PanelTransition>>& Running() {
  static std::vector<Ref<PanelTransition>> list;
  return list;
}
void Forget(PanelTransition* t) {
  // Also sweeps out entries whose panel is gone.
  std::erase_if(Running(), [t](const Ref<PanelTransition>& r) { return !r || r.get() == t; });
}
}  // namespace

namespace {
FocusManager* Focus(Engine& engine) {
  UiSystem* ui = engine.system<UiSystem>();
  return ui ? ui->focusManager() : nullptr;
}
}  // namespace

void PanelTransition::onShown() {
  if (firstSelected)
    if (FocusManager* fm = Focus(engine())) {
      focusBefore_ = fm->focused.get();
      fm->focus(firstSelected.get());
    }
  Transform& t = gameObject().transform();
  // Taken on the first showing only, so a scale left partway is not mistaken for the full one.
  if (!haveRest_) {
    restScale_ = t.localScale;
    haveRest_ = true;
  }
  elapsed = 0;
  if (seconds <= 0) return finish();
  running = true;
  // A panel shown again while still easing in must be listed once.
  Forget(this);
  Running().emplace_back(this);
  t.localScale = restScale_ * fromScale;
}

void PanelTransition::onHidden() {
  finish();
  if (!firstSelected) return;
  FocusManager* fm = Focus(engine());
  GameObject* now = fm ? fm->focused.get() : nullptr;
  // Only a focus still on this panel goes back: one moved elsewhere meanwhile stays.
  if (fm && (!now || now == &gameObject() || now->isDescendantOf(gameObject())))
    fm->focus(focusBefore_.get());
  focusBefore_.reset();
}
void PanelTransition::onDestroyed() { Forget(this); }

void PanelTransition::update() {
  if (!running) return;
  elapsed += engine().time().unscaledDeltaTime;
  const float k = std::min(1.0f, elapsed / seconds);
  // Ease out: quick at first, settling at the end.
  const float eased = 1 - (1 - k) * (1 - k);
  // With the defaults, 0.075 s gives k = 0.5, eased = 0.75 and a factor of 0.92 + 0.08 * 0.75 =
  // 0.98.
  gameObject().transform().localScale = restScale_ * (fromScale + (1 - fromScale) * eased);
  if (k >= 1) finish();
}

void PanelTransition::finish() {
  running = false;
  Forget(this);
  if (haveRest_) gameObject().transform().localScale = restScale_;
}

bool PanelTransition::AnyRunning() {
  Engine* current = Engine::current();
  for (const Ref<PanelTransition>& r : Running())
    if (PanelTransition* t = r.get())
      if (&t->engine() == current && t->running && t->gameObject().isShown()) return true;
  return false;
}

}  // namespace aloft

using aloft::PanelTransition;

ALOFT_REFLECT(PanelTransition) {
  ALOFT_MEMBER(seconds);
  ALOFT_MEMBER(fromScale);
  ALOFT_MEMBER(elapsed);
  ALOFT_MEMBER(running);
  ALOFT_MEMBER(firstSelected);
}
