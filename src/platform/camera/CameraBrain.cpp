/*
 * Works out once per frame what part of the world is drawn. update() finds the main camera, picks
 * the live virtual camera from the enlisted ones, blends from the last view if the live one
 * changed, and writes the result back to the main camera. Without a virtual camera the view
 * follows the main camera, and without either it stays as it was.
 */
#include "platform/camera/CameraBrain.h"

#include "platform/camera/Camera.h"
#include "platform/render/DrawList.h"

namespace aloft {

namespace {
[[maybe_unused]] const bool kRegistered = [] {
  Engine::registerSystemFactory(
      [](Engine& e) -> std::unique_ptr<EngineSystem> { return std::make_unique<CameraBrain>(e); });
  return true;
}();

// Eases in and out with no slope at either end: 0.25 gives about 0.16, 0.5 gives 0.5.
float SmoothStep(float t) {
  t = Clamp01(t);
  return t * t * (3 - 2 * t);
}
}  // namespace

float CameraView::pixelsPerUnit() const {
  // Half the reference height shows orthographicSize units, so size 5 gives 360 / 5 = 72 pixels
  // per unit. The floor avoids a division by zero.
  return kReferenceHeight * 0.5f / (orthographicSize > 1e-4f ? orthographicSize : 1e-4f);
}

Vec2 CameraView::worldToScreen(Vec2 w) const {
  float k = pixelsPerUnit();
  return {kReferenceWidth * 0.5f + (w.x - centre.x) * k,
          kReferenceHeight * 0.5f - (w.y - centre.y) * k};
}

Vec2 CameraView::screenToWorld(Vec2 s) const {
  float k = pixelsPerUnit();
  return {centre.x + (s.x - kReferenceWidth * 0.5f) / k,
          centre.y - (s.y - kReferenceHeight * 0.5f) / k};
}

void CameraBrain::enlist(VirtualCamera& camera) {
  for (const auto& c : cameras_)
    if (c.get() == &camera) return;
  cameras_.emplace_back(&camera);
}

VirtualCamera* CameraBrain::pickLive() {
  // Destroyed cameras go first, so the loop below can use each pointer unchecked. Hidden ones stay
  // listed and are only skipped.
  std::erase_if(cameras_, [](const Ref<VirtualCamera>& c) { return !c.get(); });
  VirtualCamera* best = nullptr;
  for (const auto& ref : cameras_) {
    VirtualCamera* vc = ref.get();
    if (!vc->gameObject().isShown() || !vc->enabled() || !vc->hasState()) continue;
    if (!best || vc->priority > best->priority ||
        (vc->priority == best->priority && vc->activationSerial() > best->activationSerial()))
      best = vc;
  }
  return best;
}

// The camera tagged "MainCamera" is found through the tag index; a scene without one is
// searched for any camera at most twice a second rather than every frame.
Camera* CameraBrain::mainCamera() {
  Camera* cam = camera_.get();
  if (cam && cam->gameObject().isShown() && cam->gameObject().compareTag("MainCamera")) return cam;
  if (GameObject* tagged = engine_.findWithTag("MainCamera"))
    if (auto* c = tagged->getComponent<Camera>()) {
      camera_.reset(c);
      return c;
    }
  // An untagged camera is kept while shown, but only after the tag lookup, so a tagged one that
  // appears later takes over.
  if (cam && cam->gameObject().isShown()) return cam;
  const std::uint64_t frame = engine_.time().frameCount;
  if (cameraSearchedFrame_ != 0 && frame - cameraSearchedFrame_ < 30) return nullptr;
  // Zero means "not searched yet", so a search in frame 0 is noted as 1. After a search in frame
  // 100 that found nothing, the next one is in frame 130.
  cameraSearchedFrame_ = frame == 0 ? 1 : frame;
  cam = engine_.findObjectOfType<Camera>();
  camera_.reset(cam);
  return cam;
}

// The enlisted cameras are not cleared here; pickLive() drops the destroyed ones. Zeroing the
// search frame lets the next scene be searched at once.
void CameraBrain::sceneUnloading() {
  live_.reset();
  camera_.reset();
  cameraSearchedFrame_ = 0;
  hasView_ = false;
}

void CameraBrain::update() {
  const std::uint64_t frame = engine_.time().frameCount;
  if (frame == updatedFrame_) return;
  updatedFrame_ = frame;

  Camera* cam = mainCamera();
  CameraView target = view_;
  if (cam) {
    target.centre = cam->transform().position().xy();
    target.orthographicSize = cam->orthographicSize;
    target.background = cam->background;
  }
  VirtualCamera* vc = pickLive();
  const double now = engine_.time().unscaledTime;
  if (vc) {
    if (vc != live_.get()) {
      if (hasView_ && live_.get()) {
        // Starts from the view last drawn, not from the old camera's pose, so a change in the
        // middle of a blend causes no jump.
        blendFrom_ = view_;
        blendStart_ = now;
      }
      live_.reset(vc);
    }
    target.centre = vc->cameraPosition().xy();
    target.orthographicSize = vc->viewSize();
  }
  CameraView next = target;
  // A negative start means no blend is running. The target is read afresh each frame, so the blend
  // ends on a moving camera's current place. With 0.35 seconds, t is 0.5 after 0.175.
  if (blendStart_ >= 0) {
    float t = blendSeconds > 0 ? static_cast<float>((now - blendStart_) / blendSeconds) : 1;
    if (t >= 1) {
      blendStart_ = -1;
    } else {
      float k = SmoothStep(t);
      next.centre = Lerp(blendFrom_.centre, target.centre, k);
      next.orthographicSize = Lerp(blendFrom_.orthographicSize, target.orthographicSize, k);
    }
  }
  view_ = next;
  hasView_ = true;
  if (cam && vc) {
    Vec3 p = cam->transform().position();
    // Keeps the camera's own z, since the view has only x and y.
    cam->transform().setPosition({view_.centre.x, view_.centre.y, p.z});
    cam->orthographicSize = view_.orthographicSize;
  }
}

}  // namespace aloft
