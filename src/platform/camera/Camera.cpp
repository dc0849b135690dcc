#include "platform/camera/Camera.h"

#include "platform/camera/CameraBrain.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"

namespace aloft {

namespace {
std::uint64_t g_activations = 0;

// Smooth noise: a few incommensurate sines per axis, about -1..1.
float Noise(float t, float phase) {
  return 0.5f * std::sin(t * 6.283f + phase) + 0.3f * std::sin(t * 11.71f + phase * 2.1f) +
         0.2f * std::sin(t * 17.13f + phase * 3.7f);
}

constexpr float kNoiseAmplitudeUnit = 0.035f;  // world units of shake per amplitude gain
constexpr float kNoiseFrequencyUnit = 0.45f;   // noise cycles per second per frequency gain
}  // namespace

Camera* Camera::main() {
  Engine* e = Engine::current();
  if (!e) return nullptr;
  if (GameObject* o = e->findWithTag("MainCamera"))
    if (auto* c = o->getComponent<Camera>()) return c;
  return e->findObjectOfType<Camera>();
}

Vec2 Camera::screenToWorld(Vec2 px, Vec2 screen) const {
  Vec3 p = transform().position();
  float aspect = screen.y > 0 ? screen.x / screen.y : 1;
  float halfH = orthographicSize, halfW = orthographicSize * aspect;
  float nx = screen.x > 0 ? px.x / screen.x * 2 - 1 : 0;
  float ny = screen.y > 0 ? 1 - px.y / screen.y * 2 : 0;
  return {p.x + nx * halfW, p.y + ny * halfH};
}

void VirtualCamera::onShown() {
  activation_ = ++g_activations;
  snap_ = true;
  if (auto* brain = engine().system<CameraBrain>()) brain->enlist(*this);
}

void VirtualCamera::framing(Vec2& centre, float& size) const {
  Transform* f = follow.get();
  Transform* l = lookAt.get();
  size = orthographicSize;
  if (f && l && f != l && frameBoth) {
    Vec2 a = f->position().xy(), b = l->position().xy();
    centre = Lerp(a, b, Clamp01(lookAtWeight));
    const float top = Clamp01(clearTop), bottom = Clamp01(clearBottom);
    const float open = std::max(0.1f, 1 - top - bottom);  // share of the height left to frame
    float halfW = std::max(std::fabs(a.x - centre.x), std::fabs(b.x - centre.x)) + framingMargin;
    float halfH = std::max(std::fabs(a.y - centre.y), std::fabs(b.y - centre.y)) + framingMargin;
    float needed = std::max(halfH / open, halfW / kViewAspect);
    size = Clamp(needed, orthographicSize, std::max(orthographicSize, maxOrthographicSize));
    // Centre the open band, not the whole view, on the targets.
    centre.y += size * (top - bottom);
    // Too far apart for the widest framing: the followed target stays in, and the view leans
    // as far toward the looked-at one as that allows.
    centre = keepFollowInside(centre, size);
  } else if (f) {
    centre = f->position().xy();
  } else if (l) {
    centre = l->position().xy();
  } else {
    centre = transform().position().xy();
  }
}

Vec2 VirtualCamera::keepFollowInside(Vec2 centre, float size) const {
  Transform* f = follow.get();
  if (!f || !frameBoth || !lookAt.get() || lookAt.get() == f) return centre;
  const Vec2 p = f->position().xy();
  const float top = Clamp01(clearTop), bottom = Clamp01(clearBottom);
  // The view's centre may sit anywhere that leaves `p` framingMargin inside the open band; where
  // the band is narrower than two margins, it is centred on `p`.
  auto clampAxis = [](float c, float lo, float hi) {
    return lo <= hi ? Clamp(c, lo, hi) : (lo + hi) * 0.5f;
  };
  const float halfW = size * kViewAspect;
  centre.x = clampAxis(centre.x, p.x + framingMargin - halfW, p.x - framingMargin + halfW);
  centre.y = clampAxis(centre.y, p.y + framingMargin - size * (1 - 2 * top),
                       p.y - framingMargin + size * (1 - 2 * bottom));
  return centre;
}

void VirtualCamera::lateUpdate() {
  Vec2 centre;
  float size = orthographicSize;
  framing(centre, size);
  Vec3 target{centre.x + followOffset.x, centre.y + followOffset.y, followOffset.z};
  if (!follow.get() && !lookAt.get()) target = transform().position();
  float dt = Time::deltaTime();
  if (snap_ || damping <= 0) {
    pose_ = target;
    size_ = size;
    snap_ = false;
  } else {
    // Exponential approach: after `damping` seconds about 95% of the gap is closed.
    float k = 1 - std::exp(-3.0f * dt / damping);
    pose_ = Lerp(pose_, target, k);
    size_ = Lerp(size_, size, k);
    // A fast flight must not leave the followed target behind the lagging view.
    if (follow.get() || lookAt.get()) {
      const Vec2 offset = followOffset.xy();
      const Vec2 kept = keepFollowInside(pose_.xy() - offset, size_) + offset;
      pose_.x = kept.x;
      pose_.y = kept.y;
    }
  }
  // The rig moves the virtual camera's own object; noise shakes only what is drawn.
  if (follow.get() || lookAt.get()) transform().setPosition(pose_);
  state_ = pose_;
  if (amplitudeGain > 0 && frequencyGain > 0) {
    noiseTime_ += dt * frequencyGain * kNoiseFrequencyUnit;
    float amp = amplitudeGain * kNoiseAmplitudeUnit;
    state_.x += amp * Noise(noiseTime_, 0.0f);
    state_.y += amp * Noise(noiseTime_, 1.7f);
  }
}

}  // namespace aloft

using aloft::Camera;
using aloft::VirtualCamera;

ALOFT_REFLECT(Camera) {
  ALOFT_MEMBER(orthographicSize);
  ALOFT_MEMBER(background);
  ALOFT_MEMBER(depth);
}

ALOFT_REFLECT(VirtualCamera) {
  r.order(900);
  ALOFT_MEMBER(follow);
  ALOFT_MEMBER(lookAt);
  ALOFT_MEMBER(priority);
  ALOFT_MEMBER(followOffset);
  ALOFT_MEMBER(damping);
  ALOFT_MEMBER(orthographicSize);
  ALOFT_MEMBER(amplitudeGain);
  ALOFT_MEMBER(frequencyGain);
  ALOFT_MEMBER(frameBoth);
  ALOFT_MEMBER(lookAtWeight);
  ALOFT_MEMBER(framingMargin);
  ALOFT_MEMBER(maxOrthographicSize);
  ALOFT_MEMBER(clearTop);
  ALOFT_MEMBER(clearBottom);
}
