#pragma once
// Runs every shown particle system once per frame (after routines and delayed calls), on
// game time or on real time as each system asks.

#include <vector>

#include "platform/core/Engine.h"
#include "platform/particles/ParticleSystem.h"

namespace aloft {

class ParticleSimulation : public EngineSystem {
 public:
  static ParticleSimulation* of(Engine& engine) { return engine.system<ParticleSimulation>(); }

  void animate(float scaledDt, float unscaledDt) override;

  void add(ParticleSystem& system);
  void remove(ParticleSystem& system);

 private:
  std::vector<Ref<ParticleSystem>> systems_;  // in wake order
};

}  // namespace aloft
