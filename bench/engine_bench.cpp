// Engine cost per frame for scenes of N objects with three components each, the cost of tearing
// such a scene down, and the cost of a tag lookup among 1,000 objects.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"

namespace {

// ALOFT_BENCH_ITERATIONS=N runs exactly N iterations: two runs under callgrind then give the
// instructions of one iteration, whatever the machine's load.
void FixedIterations(benchmark::internal::Benchmark* b) {
  if (const char* n = std::getenv("ALOFT_BENCH_ITERATIONS")) b->Iterations(std::atoll(n));
}

// Components doing the small amount of work a typical game component does per frame.
class Spinner : public aloft::Component {
 public:
  float speed = 90;
  void update() override { transform().localRotation += speed * aloft::Time::deltaTime(); }
};
class Bobber : public aloft::Component {
 public:
  float phase = 0;
  void update() override {
    phase += aloft::Time::deltaTime();
    transform().localPosition.y = phase > 1 ? 0 : phase;
    if (phase > 1) phase = 0;
  }
};
class Counter : public aloft::Component {
 public:
  int frames = 0;
  void fixedUpdate() override { ++frames; }
  void lateUpdate() override { frames += 0; }
};

aloft::EngineConfig benchConfig() {
  return {std::filesystem::temp_directory_path() / "aloft-bench-assets", {}, 1};
}

void fill(aloft::Engine& e, int objects) {
  for (int i = 0; i < objects; ++i) {
    auto& o = e.createObject("object " + std::to_string(i));
    o.setTag(i == objects - 1 ? "Target" : "Untagged");
    o.addComponent<Spinner>();
    o.addComponent<Bobber>();
    o.addComponent<Counter>();
  }
  e.runFrame(1.0 / 60.0);
}

void BM_EngineFrame(benchmark::State& state) {
  aloft::Engine e(benchConfig());
  fill(e, static_cast<int>(state.range(0)));
  for (auto _ : state) e.runFrame(1.0 / 60.0);
  state.SetLabel(std::to_string(state.range(0)) + " objects x 3 components");
}
BENCHMARK(BM_EngineFrame)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(FixedIterations);

// Destroying every object of a scene of N objects: marked by game code, gone at the end of the
// frame.
void BM_EngineTeardown(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto e = std::make_unique<aloft::Engine>(benchConfig());
    fill(*e, static_cast<int>(state.range(0)));
    std::vector<aloft::GameObject*> all;
    for (const auto& root : e->roots()) all.push_back(root.get());
    state.ResumeTiming();
    for (aloft::GameObject* o : all) e->destroy(*o);
    e->runFrame(1.0 / 60.0);
    state.PauseTiming();
    if (e->objectCount() != 0) state.SkipWithError("objects left after the teardown");
    e.reset();
    state.ResumeTiming();
  }
  state.SetLabel(std::to_string(state.range(0)) + " objects x 3 components");
}
BENCHMARK(BM_EngineTeardown)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_TagLookup(benchmark::State& state) {
  aloft::Engine e(benchConfig());
  fill(e, 1000);
  for (auto _ : state) benchmark::DoNotOptimize(e.findWithTag("Target"));
}
BENCHMARK(BM_TagLookup)->Unit(benchmark::kNanosecond);

}  // namespace

ALOFT_REFLECT(Spinner) { ALOFT_MEMBER(speed); }
ALOFT_REFLECT(Bobber) { ALOFT_MEMBER(phase); }
ALOFT_REFLECT(Counter) { ALOFT_MEMBER(frames); }
