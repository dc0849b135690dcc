// The cost of the UI demo scene's menus (40 hero buttons, 110 level buttons on five pages, a
// drop-down, fitted texts): one UI layout pass (anchors, groups, fitted texts, scroll views and
// the rectangles for hit tests), a whole headless frame while a scroll view glides, and building
// its draw list as the desktop does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "platform/camera/CameraBrain.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/SceneDrawer.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiSystem.h"

using namespace aloft;

namespace {

std::unique_ptr<Engine> DemoEngine() {
  Log::setMinimumLevel(Log::Level::Error);
  const auto data = std::filesystem::temp_directory_path() / "aloft-ui-bench-data";
  std::filesystem::create_directories(data);
  auto engine = std::make_unique<Engine>(EngineConfig{ALOFT_SOURCE_DIR "/assets", data});
  engine->loadSceneNow("ui_demo");
  engine->runFrames(2);
  return engine;
}

void BM_UiLayoutPass(benchmark::State& state) {
  auto engine = DemoEngine();
  UiSystem& ui = *engine->system<UiSystem>();
  for (auto _ : state) {
    ui.refresh();
    benchmark::DoNotOptimize(ui.layout().ui.size());
  }
}
BENCHMARK(BM_UiLayoutPass)->Unit(benchmark::kMicrosecond);

void BM_UiFrameWhileScrolling(benchmark::State& state) {
  auto engine = DemoEngine();
  auto* scroll = engine->findAnyByName("Heroes")->findChild("Viewport")->getComponent<ScrollRect>();
  for (auto _ : state) {
    state.PauseTiming();
    scroll->velocity = {0, 400};  // keeps it gliding
    state.ResumeTiming();
    engine->runFrame(1.0 / 60.0);
  }
}
BENCHMARK(BM_UiFrameWhileScrolling)->Unit(benchmark::kMicrosecond);

void BM_UiDrawList(benchmark::State& state) {
  auto engine = DemoEngine();
  CameraView view;
  DrawList list;
  FrameLayout layout;
  for (auto _ : state) {
    BuildFrame(*engine, view, list, layout);
    benchmark::DoNotOptimize(list.triangleCount());
  }
  state.counters["triangles"] = static_cast<double>(list.triangleCount());
}
BENCHMARK(BM_UiDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
