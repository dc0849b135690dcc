#pragma once
// A particle emitter: rate, life, speed, colour, size. Particles live in world space: they
// leave the emitter's position along its right axis (mirroring included) within a cone of
// `spreadDegrees`, and keep their velocity. With `collides`, each particle is tested against
// the colliders (not triggers) on `collisionMask` every update, as their transforms stand
// then (the system syncs the physics world first); the first one it touches gets
// onParticleCollision(emitter object) on its components, the emitter's components get
// onParticleCollision(touched object), and the particle dies.
//
// Playing: `burst` particles at once when a cycle starts, then `rate` per second for
// `duration` seconds; a looping system starts the next cycle, another stops emitting and is
// no longer playing once its last particle dies. Stopping ends emission; the particles
// already out live on. Hiding the object stops and clears it; showing it plays again when
// `playOnAwake` is set.

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace aloft {

class ParticleSystem : public Component {
 public:
  bool playOnAwake = true;
  bool looping = true;
  float duration = 1;  // seconds of emission per cycle
  float rate = 20;     // particles per second
  int burst = 0;       // particles emitted at once when a cycle starts
  float lifetime = 0.6f;
  float speed = 3;
  float spreadDegrees = 360;  // emission cone around the object's right axis
  float startSize = 0.3f;
  float endSize = 0.0f;
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};
  bool collides = false;   // particles report contacts with colliders
  int collisionMask = -1;  // layers the particles can touch
  bool unscaledTime = false;
  int maxParticles = 1000;  // emission waits while this many are alive

  // Starts a cycle (with its burst); does nothing while already playing.
  void play();
  void stop();
  void clear();
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  std::size_t particleCount() const { return particles_.size(); }

  struct Particle {
    Vec2 position, velocity;
    float age = 0, life = 1;
  };
  const std::vector<Particle>& particles() const { return particles_; }
  // Size and colour of a particle at its age, for drawing.
  float sizeOf(const Particle& p) const;
  Color colorOf(const Particle& p) const;

  void awake() override;
  void onShown() override;
  void onHidden() override;
  void onDestroyed() override;
  void simulate(float dt);  // the particle system calls this each frame

 private:
  void emit(int count);
  float nextRandom();  // uniform in [0, 1)
  void collide();

  bool playing_ = false;
  bool emitting_ = false;
  float emitted_ = 0;  // fractional particles owed
  float cycleTime_ = 0;
  std::uint64_t randomState_ = 0;
  std::vector<Particle> particles_;
};

}  // namespace aloft
