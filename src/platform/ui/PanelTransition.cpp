#include "platform/ui/PanelTransition.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registrar.h"
#include "platform/core/Transform.h"

namespace aloft {

namespace {
std::vector<PanelTransition*>& Running() {
  static std::vector<PanelTransition*> list;
  return list;
}
void Forget(PanelTransition* t) { std::erase(Running(), t); }
}  // namespace

void PanelTransition::onShown() {
  Transform& t = gameObject().transform();
  if (!haveRest_) {
    restScale_ = t.localScale;
    haveRest_ = true;
  }
  elapsed = 0;
  if (seconds <= 0) return finish();
  running = true;
  if (std::find(Running().begin(), Running().end(), this) == Running().end())
    Running().push_back(this);
  t.localScale = restScale_ * fromScale;
}

void PanelTransition::onHidden() { finish(); }
void PanelTransition::onDestroyed() { Forget(this); }

void PanelTransition::update() {
  if (!running) return;
  elapsed += engine().time().unscaledDeltaTime;
  const float k = std::min(1.0f, elapsed / seconds);
  // Ease out: quick at first, settling at the end.
  const float eased = 1 - (1 - k) * (1 - k);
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
  for (PanelTransition* t : Running())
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
}
