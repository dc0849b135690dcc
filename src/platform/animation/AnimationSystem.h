#pragma once
// Advances every shown, enabled Animator once per frame (after routines and delayed calls)
// and keeps the engine's loaded animator controllers.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Engine.h"

namespace aloft {

class AnimationSystem : public EngineSystem {
 public:
  explicit AnimationSystem(Engine& engine) : engine_(engine) {}
  static AnimationSystem* of(Engine& engine) { return engine.system<AnimationSystem>(); }

  void animate(float scaledDt, float unscaledDt) override;

  void add(Animator& animator);
  void remove(Animator& animator);

  // A controller by name, loaded once; throws ContentError (again on every call) when bad.
  std::shared_ptr<const AnimatorController> controller(std::string_view name);

 private:
  Engine& engine_;
  std::vector<Ref<Animator>> animators_;  // in wake order
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> loaded_;
  std::map<std::string, ContentError, std::less<>> failed_;
};

}  // namespace aloft
