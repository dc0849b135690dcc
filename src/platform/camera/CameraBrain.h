#pragma once
// Drives the main camera from the live virtual camera of highest priority, blending over a
// short real-time interval when the live camera changes (time may be nearly stopped during
// techniques). Runs after the late updates; the drawing reads view().

#include <cstdint>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace aloft {

class Camera;
class VirtualCamera;

struct CameraView {
  Vec2 centre;
  float orthographicSize = 5;  // half the visible height
  Color background{0, 0, 0, 1};

  // World to reference pixels (1280 x 720, y down) and back.
  Vec2 worldToScreen(Vec2 world) const;
  Vec2 screenToWorld(Vec2 screen) const;
  float pixelsPerUnit() const;
};

class CameraBrain : public EngineSystem {
 public:
  explicit CameraBrain(Engine& engine) : engine_(engine) {}
  float blendSeconds = 0.35f;

  void render() override { update(); }
  void sceneUnloading() override;
  // Idempotent within a frame.
  void update();
  const CameraView& view() const { return view_; }
  VirtualCamera* liveCamera() const { return live_.get(); }
  // Virtual cameras report here when shown, so picking the live one needs no search of the
  // scene; destroyed ones drop out of the list by themselves.
  void enlist(VirtualCamera& camera);

 private:
  VirtualCamera* pickLive();
  Camera* mainCamera();
  Engine& engine_;
  CameraView view_;
  CameraView blendFrom_;
  Ref<VirtualCamera> live_;
  std::vector<Ref<VirtualCamera>> cameras_;
  Ref<Camera> camera_;
  std::uint64_t cameraSearchedFrame_ = 0;
  double blendStart_ = -1;
  std::uint64_t updatedFrame_ = ~0ull;
  bool hasView_ = false;
};

}  // namespace aloft
