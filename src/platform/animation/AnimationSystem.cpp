/*
 * Advances the registered animators each frame and shares loaded controllers between them, so
 * animators naming the same controller use one object. Animators join and leave through add and
 * remove.
 */
#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/content/ContentLibrary.h"

namespace aloft {

namespace {
// Initialising this constant is what registers the system's factory with the engine; its value is
// not used.
[[maybe_unused]] const bool kAnimationRegistered = [] {
  Engine::registerSystemFactory(
      [](Engine& engine) { return std::make_unique<AnimationSystem>(engine); });
  return true;
}();
}  // namespace

void AnimationSystem::add(Animator& animator) {
  for (const auto& a : animators_)
    if (a.get() == &animator) return;
  animators_.emplace_back(&animator);
}

void AnimationSystem::remove(Animator& animator) {
  // References whose animator is already gone are cleared out in the same pass.
  std::erase_if(animators_, [&](const Ref<Animator>& a) { return !a || a.get() == &animator; });
}

void AnimationSystem::animate(float scaledDt, float unscaledDt) {
  // Events may create or destroy animators: walk a copy.
  std::vector<Ref<Animator>> list = animators_;
  for (const auto& ref : list) {
    Animator* a = ref.get();
    if (a && a->isActiveAndEnabled()) a->advance(a->unscaledTime ? unscaledDt : scaledDt);
  }
  std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

std::shared_ptr<const AnimatorController> AnimationSystem::controller(std::string_view name) {
  if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
  // A failed load is remembered and thrown again, so a bad controller is not read anew for every
  // animator that asks.
  if (auto it = failed_.find(name); it != failed_.end()) throw it->second;
  try {
    auto c = LoadAnimatorController(engine_.content(), name);
    loaded_.emplace(std::string(name), c);
    return c;
  } catch (const ContentError& e) {
    failed_.emplace(std::string(name), e);
    throw;
  }
}

}  // namespace aloft
