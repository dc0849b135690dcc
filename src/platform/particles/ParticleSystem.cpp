/*
 * Emits, moves, ages and collides the particles of one component. Once awake has registered it,
 * ParticleSimulation calls simulate while the object is shown, and each step moves old particles,
 * removes expired ones, emits new ones and then tests for hits. `emitting_` means more particles
 * are due, while `playing_` also covers the time until the last particle of a one-shot effect has
 * gone.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Registrar.h"
#include "platform/core/Transform.h"
#include "platform/particles/ParticleSimulation.h"
#include "platform/physics/ContactDelivery.h"
#include "platform/physics/PhysicsWorld.h"

namespace aloft {

namespace {
// However long a frame, a looping system starts at most this many cycles in it.
constexpr int kMostCyclesPerUpdate = 100;
// A looping system with a zero duration would otherwise run cycles that use up no time.
constexpr float kShortestLoop = 1e-3f;
}  // namespace

// --- Playing --------------------------------------------------------------------------------

void ParticleSystem::play() {
  // Does nothing while emission is running, but can restart a one-shot whose last particles are
  // still fading.
  if (emitting_) return;
  playing_ = true;
  emitting_ = true;
  cycleTime_ = 0;
  emitted_ = 0;
  emit(burst);
}

// Particles already out are left alone, and simulate keeps ageing them until they expire.
void ParticleSystem::stop() {
  playing_ = false;
  emitting_ = false;
}

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::awake() {
  // Each system draws from its own sequence, so effects never disturb the game's randomness.
  randomState_ = 0x9E3779B97F4A7C15ull * (gameObject().sequence() + 1);
  if (auto* sim = ParticleSimulation::of(engine())) sim->add(*this);
}

void ParticleSystem::onShown() {
  if (playOnAwake) play();
}

void ParticleSystem::onHidden() {
  // A hidden system is not simulated, so particles left here would freeze and reappear when it is
  // shown again.
  stop();
  clear();
}

void ParticleSystem::onDestroyed() {
  if (auto* sim = ParticleSimulation::of(engine())) sim->remove(*this);
}

float ParticleSystem::nextRandom() {
  // splitmix64
  std::uint64_t z = (randomState_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // Keeps the top 24 bits, as many as a float holds exactly, so the result is at least 0 and stays
  // below 1 without rounding up.
  return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::emit(int count) {
  if (count <= 0 || !(lifetime > 0)) return;
  const Transform& t = transform();
  const Vec2 origin = t.position().xy();
  // The local x axis as drawn, through every parent's rotation and mirroring.
  Vec2 forward = (t.transformPoint({1, 0, 0}).xy() - origin).normalized();
  if (forward == Vec2{}) forward = {1, 0};
  // Particles over the limit are dropped, not saved for later.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    // Centred on the forward direction: a spread of 30 gives angles from -15 up to just under 15.
    const float angle = spreadDegrees * (nextRandom() - 0.5f);
    Particle p;
    p.position = origin;
    p.velocity = Rotate(forward, angle) * speed;
    p.life = lifetime;
    particles_.push_back(p);
  }
}

float ParticleSystem::sizeOf(const Particle& p) const {
  // A particle with no lifetime counts as fully aged, which avoids dividing by zero.
  return Lerp(startSize, endSize, Clamp01(p.life > 0 ? p.age / p.life : 1));
}

Color ParticleSystem::colorOf(const Particle& p) const {
  const float t = Clamp01(p.life > 0 ? p.age / p.life : 1);
  return {Lerp(startColor.r, endColor.r, t), Lerp(startColor.g, endColor.g, t),
          Lerp(startColor.b, endColor.b, t), Lerp(startColor.a, endColor.a, t)};
}

// --- Simulating -----------------------------------------------------------------------------

void ParticleSystem::simulate(float dt) {
  if (!(dt > 0)) return;
  // Existing particles move before new ones are emitted, so a new one is first drawn at its origin
  // with age 0. Removing the expired ones first also frees room under maxParticles.
  for (Particle& p : particles_) {
    p.age += dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });

  if (emitting_) {
    const float cycle = looping ? std::max(duration, kShortestLoop) : duration;
    float left = dt;
    // Splits a long frame at cycle ends. With a cycle of 1, 0.75 already gone and dt 0.5, the
    // first pass uses 0.25 and ends the cycle; the next burst fires, and the second pass uses the
    // other 0.25.
    for (int cycles = 0; emitting_; ++cycles) {
      const float remaining = std::max(0.0f, cycle - cycleTime_);
      const bool ends = left >= remaining;
      const float inCycle = ends ? remaining : left;
      // The fraction carries over between frames: at rate 10 and dt 0.25, 2.5 are due, so 2 are
      // emitted and 0.5 waits; the next frame emits 3.
      emitted_ += std::max(0.0f, rate) * inCycle;
      const int due = static_cast<int>(emitted_);
      emitted_ -= static_cast<float>(due);
      emit(due);
      cycleTime_ = ends ? cycle : cycleTime_ + inCycle;
      left -= inCycle;
      if (!ends) break;
      // A one-shot ends here and keeps its cycle time. A looping system at the limit starts a new
      // cycle and gives up the rest of this frame's time.
      if (!looping || cycles == kMostCyclesPerUpdate) {
        emitting_ = looping;  // a looping system that fell behind just carries on next frame
        cycleTime_ = looping ? 0 : cycleTime_;
        break;
      }
      cycleTime_ = 0;
      emit(burst);
    }
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
  // Runs after emission, so a particle can hit something in the step it is born.
  if (collides && !particles_.empty()) collide();
}

void ParticleSystem::collide() {
  PhysicsWorld* world = PhysicsWorld::of(engine());
  if (!world) return;
  // Fighters move by transform writes between steps: test against where they are now.
  world->syncTransforms();
  std::vector<Ref<GameObject>> touched;
  std::erase_if(particles_, [&](const Particle& p) {
    GameObject* hit = world->overlapCircle(p.position, sizeOf(p) * 0.5f, collisionMask, false);
    // Hits are only collected here, since a handler that changed the particles would upset the
    // erase in progress. An object hit by two particles is listed twice.
    if (hit) touched.emplace_back(hit);
    return hit != nullptr;
  });
  // After the queries, one call per particle on each side.
  Ref<GameObject> self(&gameObject());
  // A handler may destroy either object, so both refs are tested again before each call.
  for (const Ref<GameObject>& other : touched) {
    if (!self || !other) continue;
    CallOnComponents(*self, [&](Component& c) {
      if (GameObject* o = other.get()) c.onParticleCollision(*o);
    });
    if (GameObject* o = other.get())
      CallOnComponents(*o, [&](Component& c) {
        if (GameObject* s = self.get()) c.onParticleCollision(*s);
      });
  }
}

}  // namespace aloft

using aloft::ParticleSystem;

ALOFT_REFLECT(ParticleSystem) {
  r.noCallbacks();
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
  ALOFT_MEMBER(maxParticles);
  // These three properties are given a getter only; the state behind them changes through play,
  // stop, clear and the simulation.
  r.property("isPlaying", [](ParticleSystem& p) { return aloft::Value(p.isPlaying()); });
  r.property("isEmitting", [](ParticleSystem& p) { return aloft::Value(p.isEmitting()); });
  r.property("particleCount",
             [](ParticleSystem& p) { return aloft::Value(static_cast<int>(p.particleCount())); });
  ALOFT_MEMBER(play);
  ALOFT_MEMBER(stop);
  ALOFT_MEMBER(clear);
}
