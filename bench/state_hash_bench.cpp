// The fight's state hash, taken once a frame by replays and determinism checks: its cost in a
// fight scene with both fighters spawned (goal: well under 2 us a frame).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "match/FightStateHash.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace aloft;

namespace {

void BM_FightStateHash(benchmark::State& state) {
  Log::setMinimumLevel(Log::Level::Error);
  const auto data = std::filesystem::temp_directory_path() / "aloft-state-hash-bench-data";
  std::filesystem::create_directories(data);
  Engine engine(EngineConfig{ALOFT_SOURCE_DIR "/assets", data});
  engine.loadSceneNow("fight");
  engine.runFrames(240, 1.0 / 60.0);  // past the opening banners: both fighters move
  if (!engine.findWithTag("Player") || !engine.findWithTag("enemy"))
    state.SkipWithError("the fight scene spawned no fighters");
  for (auto _ : state) benchmark::DoNotOptimize(FightStateHash(engine));
  state.counters["objects"] = static_cast<double>(engine.objectCount());
}
BENCHMARK(BM_FightStateHash);

}  // namespace
