#include "presentation/cameraCS.h"

#include "platform/core/Registrar.h"

ALOFT_REFLECT(cameraCS) {
  ALOFT_MEMBER(BlastCameraSHakeTimerON);
  ALOFT_MEMBER(SoftpunchCameraShakeTimerON);
  ALOFT_MEMBER(HardpunchCameraShakeTimerON);
  ALOFT_MEMBER(TimerForBlast);
}
