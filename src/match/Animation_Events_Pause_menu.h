#pragma once
// Animation events of the fight's banners and panels (ready, fight, win, pause): each shown
// banner plays its animation, and the animation's last frame hides it again.

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Animation_Events_Pause_menu : public aloft::Component {
 public:
  aloft::Ref<aloft::Animator> anime;  // the animator of this object, taken when it wakes
  // Which animation the object plays each time it is shown.
  bool Ifready = false;
  bool Iffight = false;
  bool GameWin = false;

  // End of the pause panel's closing animation: the fight goes on.
  void resume();
  // End of the "ready" and "fight" banner animations.
  void ready();

  void awake() override;
  void onShown() override;
};
