#pragma once
// The main fight camera: follows the player, keeps the enemy in view, and shakes through the
// rig's noise stage (blast, soft punch, hard punch) while a requester's flag is on. `shak` sits
// on effect objects and keeps asking for a shake while the effect exists.

#include "platform/camera/Camera.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class cameraCS : public aloft::Component {
 public:
  aloft::Ref<aloft::Transform> Player;
  aloft::Ref<aloft::Transform> Enemy;
  aloft::Ref<aloft::VirtualCamera> vcam;
  // The rig keeps its offset and noise stages on the virtual camera itself.
  aloft::Ref<aloft::VirtualCamera> v;
  aloft::Ref<aloft::VirtualCamera> virtualCameraNoise;

  bool BlastCameraSHakeTimerON = false;
  bool SoftpunchCameraShakeTimerON = false;
  bool HardpunchCameraShakeTimerON = false;
  float a = 0;
  float TimerForBlast = 0;
  float timer = 0;

  void start() override;
  void update() override;

 private:
  void setGains(float amplitude, float frequency);
  float resetTIMER = 0;
};

class shak : public aloft::Component {
 public:
  bool isShuriken = false;
  aloft::Ref<cameraCS> cs;

  void update() override;
};
