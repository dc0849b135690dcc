// One frame of the fight scene with both fighters spawned from the game's templates, and the
// bare physics step of the same scene, measured in one run. The fighters either hover (the
// enemy waits for its AI) or trade strikes: the player presses melee every 0.3 s with the
// enemy in reach, so hit boxes switch, strikes land and knock-down slides run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "combat/Enemy_Health_Script.h"
#include "combat/collision_detection.h"
#include "fighter/enemy/universal_anemy_attck.h"
#include "fighter/player/attack.h"
#include "fighter/player/playercontroller.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"

using namespace aloft;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFramesBetweenPresses = 18;  // 0.3 s: outside the strike's lock-out

struct Fight {
  std::unique_ptr<Engine> engine;
  GameObject* player = nullptr;
  GameObject* enemy = nullptr;

  Fight() {
    const auto data = std::filesystem::temp_directory_path() / "aloft-fight-bench-data";
    std::filesystem::create_directories(data);
    engine = std::make_unique<Engine>(EngineConfig{ALOFT_SOURCE_DIR "/assets", data});
    engine->loadSceneNow("fight");
    engine->runFrames(180, kFrame);  // past the opening banners and the buttons' delay
    player = engine->findWithTag("Player");
    enemy = engine->findWithTag("enemy");
  }

  // Keeps the enemy standing in reach ahead of the player, as a close fight has it, and alive:
  // a knock-out would end the match and leave a paused result screen to measure.
  void closeIn() {
    auto* health = enemy->getComponent<Enemy_Health_Script>();
    health->Current_health = health->Max_health;
    const Vec3 p = player->transform().position();
    enemy->transform().setPosition({p.x + 3.4f, p.y, 0});
    enemy->transform().localScale = {1.5f, 1.5f, 1};
  }
};

void Report(benchmark::State& state, const Fight& f) {
  if (!f.player || !f.enemy) state.SkipWithError("the fight scene spawned no fighters");
  state.counters["objects"] = static_cast<double>(f.engine->objectCount());
}

void BM_FightFrame(benchmark::State& state) {
  Log::setMinimumLevel(Log::Level::Error);
  Fight f;
  Report(state, f);
  if (!f.player) return;
  const bool striking = state.range(0) != 0;
  auto* melee = f.player->getComponent<attack>();
  auto* hitBox = f.player->getComponentInChildren<collision_detection>();
  if (striking) {
    f.enemy->getComponent<universal_anemy_attck>()->setEnabled(false);
    melee->default_combo_timer = melee->current_combo_timer = 1.6f;
  }
  auto* health = f.enemy->getComponent<Enemy_Health_Script>();
  int frame = 0;
  long landed = 0;
  for (auto _ : state) {
    const float before = health->Current_health;
    if (striking && frame % kFramesBetweenPresses == 0) {
      if (!hitBox->Enemyknockdown) f.closeIn();  // back in reach once a slide is over
      melee->attack_combo();
    }
    f.engine->runFrame(kFrame);
    landed += health->Current_health < before;
    ++frame;
  }
  state.SetItemsProcessed(state.iterations());
  // Shows that the strikes landed and the fight never paused.
  state.counters["strikesLanded"] = static_cast<double>(landed);
  state.counters["timeScale"] = Time::timeScale();
}
BENCHMARK(BM_FightFrame)->Arg(0)->Arg(1)->ArgName("striking")->Unit(benchmark::kMicrosecond);

// The physics system's own step over the same bodies and colliders.
void BM_FightPhysicsStep(benchmark::State& state) {
  Log::setMinimumLevel(Log::Level::Error);
  Fight f;
  Report(state, f);
  if (!f.player) return;
  PhysicsWorld* world = PhysicsWorld::of(*f.engine);
  for (auto _ : state) world->fixedStep(0.02f);
  state.counters["bodies"] = static_cast<double>(world->bodyCount());
  state.counters["fixtures"] = static_cast<double>(world->fixtureCount());
}
BENCHMARK(BM_FightPhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
