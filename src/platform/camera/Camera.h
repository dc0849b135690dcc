#pragma once
// The camera that draws the world, and the virtual camera rig that steers it: virtual cameras
// with follow and look-at targets, an offset stage and a noise stage (amplitude and frequency
// gains). The live virtual camera with the highest priority drives the main camera.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace aloft {

class Transform;

class Camera : public Component {
 public:
  float orthographicSize = 5;  // half the visible height in world units
  Color background{0, 0, 0, 1};
  int depth = 0;
  static Camera* main();  // the first shown camera tagged "MainCamera", else any
  Vec2 screenToWorld(Vec2 screenPixels, Vec2 screenSize) const;
};

class VirtualCamera : public Component {
 public:
  Ref<Transform> follow;
  Ref<Transform> lookAt;
  int priority = 10;
  Vec3 followOffset{0, 0, -10};   // offset stage
  float damping = 0;              // seconds to close most of the distance; 0 = at once
  float orthographicSize = 5;
  // Noise stage.
  float amplitudeGain = 0;
  float frequencyGain = 0;
  // Where the rig places the main camera for this virtual camera this frame.
  Vec3 cameraPosition() const { return state_; }
  void lateUpdate() override;

 private:
  Vec3 state_;
  float noiseTime_ = 0;
};

}  // namespace aloft
