#pragma once
// The player's melee combos and the switch to the player's dolly camera.

#include "platform/core/Component.h"

class attack : public aloft::Component {
 public:
  bool canDoUltimateJutsu = false;
  bool DolyCameraStatus = false;

  void awake() override;

  void DolyCameraOn();
  void DolyCameraOff();
};
