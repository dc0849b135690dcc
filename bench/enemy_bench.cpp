// One frame of the fight scene with the enemy's decision loop running and its technique
// projectiles and stars in the air, and the bare physics step of the same bodies, in one run.
// The player hovers out of reach, so the enemy follows, strikes, counters and fires; every
// 12 frames a fireball or a star is launched while fewer than four are flying, and health is
// topped up so no knock-out ends the match.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "combat/Enemy_Health_Script.h"
#include "combat/HealthScript.h"
#include "fighter/enemy/Chakra_load_Script.h"
#include "fighter/enemy/Shoot_script.h"
#include "fighter/enemy/universal_anemy_attck.h"
#include "fighter/projectiles/FireBallScript.h"
#include "fighter/projectiles/shuriken_Throw.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"

using namespace aloft;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFramesBetweenShots = 12;
constexpr std::size_t kShotsInFlight = 4;

struct EnemyFight {
  std::unique_ptr<Engine> engine;
  GameObject* player = nullptr;
  GameObject* enemy = nullptr;
  int frame = 0;

  EnemyFight() {
    const auto data = std::filesystem::temp_directory_path() / "aloft-enemy-bench-data";
    std::filesystem::create_directories(data);
    engine = std::make_unique<Engine>(EngineConfig{ALOFT_SOURCE_DIR "/assets", data});
    engine->loadSceneNow("fight");
    engine->runFrames(180, kFrame);  // past the opening banners
    player = engine->findWithTag("Player");
    enemy = engine->findWithTag("enemy");
  }

  std::size_t inFlight() const {
    std::size_t n = 0;
    for (const auto& root : engine->roots())
      if (root->isShown() &&
          (root->getComponent<FireBallScript>() || root->getComponent<shuriken_Throw>()))
        ++n;
    return n;
  }

  // Health topped up, and a shot launched from the enemy's hand now and then.
  void keepFighting() {
    if (auto* h = player->getComponent<HealthScript>()) h->Current_health = h->Max_health;
    if (auto* h = enemy->getComponent<Enemy_Health_Script>()) h->Current_health = h->Max_health;
    if (++frame % kFramesBetweenShots != 0 || inFlight() >= kShotsInFlight) return;
    auto* launcher = enemy->getComponent<Shoot_script>();
    if (frame % (2 * kFramesBetweenShots) == 0)
      launcher->shurikenprojectileshoot_from_animation_event();
    else
      launcher->SmallJutsu();
    // Out of reach again, so the shots have some way to fly.
    const Vec3 e = enemy->transform().position();
    player->transform().setPosition({e.x - 12, e.y, 0});
  }
};

void BM_EnemyFightFrame(benchmark::State& state) {
  Log::setMinimumLevel(Log::Level::Error);
  EnemyFight f;
  if (!f.player || !f.enemy) {
    state.SkipWithError("the fight scene spawned no fighters");
    return;
  }
  std::size_t flying = 0;
  long frames = 0;
  for (auto _ : state) {
    f.keepFighting();
    f.engine->runFrame(kFrame);
    flying += f.inFlight();
    ++frames;
  }
  const auto* ai = f.enemy->getComponent<universal_anemy_attck>();
  state.counters["shots_in_air"] = frames ? static_cast<double>(flying) / frames : 0;
  state.counters["strikes"] = ai->strikesThrown;
  state.counters["reactions"] = ai->reactionsChosen;
  state.counters["objects"] = static_cast<double>(f.engine->objectCount());
}
BENCHMARK(BM_EnemyFightFrame)->Unit(benchmark::kMicrosecond);

// The physics step alone, over the same scene with shots in the air.
void BM_EnemyFightPhysicsStep(benchmark::State& state) {
  Log::setMinimumLevel(Log::Level::Error);
  EnemyFight f;
  if (!f.player) {
    state.SkipWithError("the fight scene spawned no fighters");
    return;
  }
  for (int i = 0; i < 120; ++i) {  // fill the air first
    f.keepFighting();
    f.engine->runFrame(kFrame);
  }
  state.counters["shots_in_air"] = static_cast<double>(f.inFlight());
  PhysicsWorld* world = PhysicsWorld::of(*f.engine);
  for (auto _ : state) world->fixedStep(0.02f);
}
BENCHMARK(BM_EnemyFightPhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
