#pragma once
// The camera that draws the world, and the virtual camera rig that steers it: virtual cameras
// with follow and look-at targets, an offset stage and a noise stage (amplitude and frequency
// gains). The live virtual camera with the highest priority drives the main camera (see
// CameraBrain.h); among equals the one shown last wins.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace aloft {

class Transform;

// The world is seen through a 16:9 window (the reference resolution, letterboxed).
inline constexpr float kViewAspect = 16.0f / 9.0f;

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
  Vec3 followOffset{0, 0, -10};  // offset stage
  float damping = 0;             // seconds to close most of the distance; 0 = at once
  float orthographicSize = 5;    // the closest framing
  // Noise stage.
  float amplitudeGain = 0;
  float frequencyGain = 0;
  // Framing of two targets: with both follow and look-at set (and different), the camera
  // centres between them (`lookAtWeight` of the way toward the look-at target) and widens up to
  // `maxOrthographicSize` so that both stay `framingMargin` world units inside the view.
  bool frameBoth = true;
  float lookAtWeight = 0.5f;
  float framingMargin = 2.0f;
  float maxOrthographicSize = 9;
  // Shares of the view's height kept clear of both targets at the top and the bottom (where a
  // HUD and on-screen controls sit); the framing widens and shifts so both stay in the rest.
  // When they are too far apart even for the widest framing, the followed target is kept in
  // and the view leans toward the looked-at one.
  float clearTop = 0;
  float clearBottom = 0;

  // Where the rig places the main camera for this virtual camera this frame (noise included).
  Vec3 cameraPosition() const { return state_; }
  float viewSize() const { return size_; }
  // Activation order, for picking among equal priorities.
  std::uint64_t activationSerial() const { return activation_; }
  // False from being shown until the rig has placed it once.
  bool hasState() const { return !snap_; }

  void onShown() override;
  void lateUpdate() override;

 private:
  void framing(Vec2& centre, float& size) const;
  // `centre` moved the least that keeps the followed target framingMargin inside the open band
  // of a view of half height `size`; unchanged unless two different targets are framed.
  Vec2 keepFollowInside(Vec2 centre, float size) const;
  Vec3 state_;
  Vec3 pose_;  // damped position, without noise
  float size_ = 5;
  float noiseTime_ = 0;
  bool snap_ = true;
  std::uint64_t activation_ = 0;
};

}  // namespace aloft
