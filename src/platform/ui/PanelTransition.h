#pragma once
// A panel that eases in when it is shown: it grows from `fromScale` to its own scale over
// `seconds` of real time. While any panel is easing in, taps and key presses on buttons do
// nothing, so a player cannot press through a panel still arriving. A panel with a
// `firstSelected` control gives it the keys' focus when it shows, and gives the focus back to
// the control that had it when it hides.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace aloft {

class Engine;

class PanelTransition : public Component {
 public:
  float seconds = 0.15f;
  float fromScale = 0.92f;
  float elapsed = 0;
  bool running = false;
  Ref<GameObject> firstSelected;

  void onShown() override;
  void onHidden() override;
  void update() override;
  void onDestroyed() override;

  // Whether a panel of the current scene is easing in now.
  static bool AnyRunning();

 private:
  void finish();
  Ref<GameObject> focusBefore_;
  Vec3 restScale_{1, 1, 1};
  bool haveRest_ = false;
};

}  // namespace aloft
