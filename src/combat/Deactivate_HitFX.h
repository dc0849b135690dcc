#pragma once
// On a spawned hit effect: removes it after a short while of real time, so it vanishes on
// schedule even while the game is slowed or paused.

#include "platform/core/Component.h"

class Deactivate_HitFX : public aloft::Component {
 public:
  float timer = 0.2f;  // real seconds left

  void update() override;

  // For animation events: back to normal speed.
  void TimeSetToNormal();
};
