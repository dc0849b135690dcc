#pragma once
// A particle emitter: rate, life, speed, colour, size. Particles can touch colliders, which
// delivers onParticleCollision to both objects' components.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace aloft {

class ParticleSystem : public Component {
 public:
  bool playOnAwake = true;
  bool looping = true;
  float duration = 1;          // seconds of emission per cycle
  float rate = 20;             // particles per second
  int burst = 0;               // particles emitted at once when playing starts
  float lifetime = 0.6f;
  float speed = 3;
  float spreadDegrees = 360;   // emission cone around the object's right axis
  float startSize = 0.3f;
  float endSize = 0.0f;
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};
  bool collides = false;       // particles report contacts with colliders
  int collisionMask = -1;      // layers the particles can touch
  bool unscaledTime = false;

  void play();
  void stop();
  void clear();
  bool isPlaying() const { return playing_; }
  std::size_t particleCount() const { return particles_.size(); }

  struct Particle {
    Vec2 position, velocity;
    float age = 0, life = 1;
  };
  const std::vector<Particle>& particles() const { return particles_; }

  void awake() override;
  void simulate(float dt);  // the particle system calls this each frame

 private:
  bool playing_ = false;
  float emitted_ = 0;   // fractional particles owed
  float cycleTime_ = 0;
  std::vector<Particle> particles_;
};

}  // namespace aloft
