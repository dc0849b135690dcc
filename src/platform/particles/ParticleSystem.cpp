#include "platform/particles/ParticleSystem.h"

#include "platform/core/Registrar.h"

namespace aloft {

// Placeholder behaviour until the particle simulation lands: play and stop keep their state.
void ParticleSystem::play() {
  playing_ = true;
  cycleTime_ = 0;
}
void ParticleSystem::stop() { playing_ = false; }
void ParticleSystem::clear() { particles_.clear(); }
void ParticleSystem::awake() {
  if (playOnAwake) play();
}
void ParticleSystem::simulate(float) {}

}  // namespace aloft

using aloft::ParticleSystem;

ALOFT_REFLECT(ParticleSystem) {
  ALOFT_MEMBER(playOnAwake);
  ALOFT_MEMBER(looping);
  ALOFT_MEMBER(duration);
  ALOFT_MEMBER(rate);
  ALOFT_MEMBER(burst);
  ALOFT_MEMBER(lifetime);
  ALOFT_MEMBER(speed);
  ALOFT_MEMBER(spreadDegrees);
  ALOFT_MEMBER(startSize);
  ALOFT_MEMBER(endSize);
  ALOFT_MEMBER(startColor);
  ALOFT_MEMBER(endColor);
  ALOFT_MEMBER(collides);
  ALOFT_MEMBER(collisionMask);
  ALOFT_MEMBER(unscaledTime);
  r.property("isPlaying", [](ParticleSystem& p) { return aloft::Value(p.isPlaying()); });
  ALOFT_MEMBER(play);
  ALOFT_MEMBER(stop);
}
