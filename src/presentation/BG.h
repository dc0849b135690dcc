#pragma once
// A parallax layer of the arena background: after every other update it moves by the main
// camera's movement since the last frame times ParallaxEffactMultiplier (0 stays fixed in the
// world, 1 moves with the camera).

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class BG : public aloft::Component {
 public:
  aloft::Ref<aloft::Transform> vcam;
  aloft::Vec2 ParallaxEffactMultiplier;
  aloft::Vec3 lastCameraPos;
  aloft::Ref<aloft::Transform> Playertarget;

  void start() override;
  void lateUpdate() override;

 private:
  aloft::Routine findPlayerLater();
};
