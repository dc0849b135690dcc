#pragma once
// The enemy's speed-line backdrop shown during techniques.

#include "platform/core/Component.h"

class SpeedLine_BG : public aloft::Component {
 public:
  bool JutsuOne = false;
  bool JutsuTwo = false;
};
