#pragma once
// The player fighter's flight: joystick steering, the struck freezes and the movement gates
// that the other player components read.

#include "platform/core/Component.h"

class playercontroller : public aloft::Component {
 public:
  bool canwalk = false;
  bool IsAttacking = false;
  bool timerstart = false;

  void start() override;
};
