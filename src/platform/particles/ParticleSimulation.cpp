/*
 * Keeps the list of particle systems, which they join in awake and leave in onDestroyed, and steps
 * the shown ones each frame.
 */
#include "platform/particles/ParticleSimulation.h"

#include <algorithm>

namespace aloft {

namespace {
// The value is unused; initialising it registers the factory.
[[maybe_unused]] const bool kParticlesRegistered = [] {
  Engine::registerSystemFactory([](Engine&) { return std::make_unique<ParticleSimulation>(); });
  return true;
}();
}  // namespace

void ParticleSimulation::add(ParticleSystem& system) {
  // Adding a system twice would simulate it twice per frame.
  for (const auto& s : systems_)
    if (s.get() == &system) return;
  systems_.emplace_back(&system);
}

void ParticleSimulation::remove(ParticleSystem& system) {
  std::erase_if(systems_, [&](const Ref<ParticleSystem>& s) { return !s || s.get() == &system; });
}

void ParticleSimulation::animate(float scaledDt, float unscaledDt) {
  // Collision handlers may create or destroy systems: walk a copy.
  std::vector<Ref<ParticleSystem>> list = systems_;
  for (const auto& ref : list) {
    ParticleSystem* s = ref.get();
    if (s && s->gameObject().isShown()) s->simulate(s->unscaledTime ? unscaledDt : scaledDt);
  }
  // Drops systems destroyed during the walk.
  std::erase_if(systems_, [](const Ref<ParticleSystem>& s) { return !s; });
}

}  // namespace aloft
