// The cost of drawing the fight the way the desktop game does on a machine without a graphics
// card: building the frame's draw list from the scene (world, figures, particles, HUD), then
// rasterising it at 1280 x 720 with the software rasteriser (text and the copy to the window
// excluded), per arena; a whole software frame (game update, build, rasterise); and the time
// from an empty engine to the fight's first rasterised frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/camera/CameraBrain.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/Raster.h"
#include "platform/render/SceneDrawer.h"
#include "state/GameManager.h"

using namespace aloft;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct FightFrame {
  std::unique_ptr<Engine> engine;
  DrawList list;
  FrameLayout layout;
  Raster raster;

  explicit FightFrame(int arena, int warmUpFrames = 150) {
    Log::setMinimumLevel(Log::Level::Error);
    const auto data = std::filesystem::temp_directory_path() / "aloft-frame-bench-data";
    std::filesystem::create_directories(data);
    engine = std::make_unique<Engine>(EngineConfig{ALOFT_SOURCE_DIR "/assets", data});
    // The game state outlives scene loads and picks the arena the fight draws.
    auto& gm = engine->createObject("Game state").addComponent<GameManager>();
    engine->runFrame(kFrame);
    gm.stageSelected_index_M = arena;
    gm.PlayingForfirstTime_M = false;
    engine->loadSceneNow("fight");
    engine->runFrames(warmUpFrames, kFrame);
    raster.resize(1280, 720);
  }
  const CameraView& view() { return engine->system<CameraBrain>()->view(); }
  void build() { BuildFrame(*engine, view(), list, layout); }
  void rasterise(int threads = 1) {
    raster.clear(list.clearColor);
    std::vector<RasterOp> ops;
    for (const auto& b : list.batches()) {
      if (b.kind != DrawBatch::Kind::Triangles) continue;
      RasterOp op;
      op.triangles = &b.vertices;
      ops.push_back(op);
    }
    raster.draw(ops, 1, {0, 0}, threads);
  }
};

void BM_BuildFightFrame(benchmark::State& state) {
  FightFrame f(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    f.build();
    benchmark::DoNotOptimize(f.list.batches().data());
  }
  state.counters["triangles"] = static_cast<double>(f.list.triangleCount());
}
BENCHMARK(BM_BuildFightFrame)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

// Arena, then threads (the desktop draws bands of rows side by side).
void BM_RasteriseFightFrame(benchmark::State& state) {
  FightFrame f(static_cast<int>(state.range(0)));
  f.build();
  for (auto _ : state) {
    f.rasterise(static_cast<int>(state.range(1)));
    benchmark::DoNotOptimize(f.raster.pixels());
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RasteriseFightFrame)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 9, 1), {1, 4}})
    ->Unit(benchmark::kMillisecond);

// Everything the game thread does for one frame with the software renderer, bar text and the
// window copy: the engine's frame (input, game logic, physics, animation), the draw list and
// the pixels.
void BM_SoftwareFightFrame(benchmark::State& state) {
  FightFrame f(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    f.engine->runFrame(kFrame);
    f.build();
    f.rasterise();
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SoftwareFightFrame)->Arg(0)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);

// From nothing to the fight's first frame in pixels: content checks aside, what a start of the
// game costs before anything shows.
void BM_StartToFirstFightFrame(benchmark::State& state) {
  for (auto _ : state) {
    FightFrame f(0, 1);
    f.build();
    f.rasterise();
    benchmark::DoNotOptimize(f.raster.pixels());
  }
}
BENCHMARK(BM_StartToFirstFightFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
