#pragma once
// The main fight camera's shakes.

#include "platform/core/Component.h"

class cameraCS : public aloft::Component {
 public:
  bool BlastCameraSHakeTimerON = false;
  bool SoftpunchCameraShakeTimerON = false;
  bool HardpunchCameraShakeTimerON = false;
  float TimerForBlast = 0;
};
