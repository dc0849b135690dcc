#include "platform/camera/Camera.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"

namespace aloft {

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

void VirtualCamera::lateUpdate() {
  Vec3 target = transform().position();
  if (Transform* f = follow.get()) target = f->position() + followOffset;
  if (amplitudeGain > 0 && frequencyGain > 0) {
    noiseTime_ += Time::deltaTime() * frequencyGain;
    target.x += amplitudeGain * 0.1f * std::sin(noiseTime_ * 37.0f);
    target.y += amplitudeGain * 0.1f * std::sin(noiseTime_ * 53.0f + 1.3f);
  }
  state_ = target;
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
}
