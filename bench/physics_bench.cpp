// The bare physics step of a fight: two fighters (a dynamic body each, with a solid body
// circle and three hit boxes on child limbs) inside the arena's edge colliders. Measures the
// physics system's whole step: transform sync, re-shaping, the Box2D step, write-back and
// contact delivery.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

using namespace aloft;

namespace {

struct Arena {
  Engine engine;
  PhysicsWorld* world;
  GameObject* player;
  GameObject* enemy;
  Rigidbody2D* playerBody;
  GameObject* playerArm;

  Arena()
      : engine(EngineConfig{std::filesystem::temp_directory_path() / "aloft-bench-assets",
                            std::filesystem::temp_directory_path() / "aloft-bench-data"}) {
    world = PhysicsWorld::of(engine);
    edge("Floor", {0, -6}, {40, 1}, false);
    edge("Ceiling", {0, 6}, {40, 1}, false);
    edge("kam", {-18, 0}, {1, 12}, true);
    edge("kam2", {18, 0}, {1, 12}, true);
    player = &fighter("Player", {-2, 0});
    enemy = &fighter("enemy", {2, 0});
    playerBody = player->getComponent<Rigidbody2D>();
    enemy->getComponent<Rigidbody2D>()->constraints = kFreezeAll;
    playerArm = player->findChild("Arm");
  }

  void edge(const char* tag, Vec2 at, Vec2 size, bool trigger) {
    GameObject& o = engine.createObject(tag);
    o.setTag(tag);
    o.transform().localPosition = {at.x, at.y, 0};
    auto& b = o.addComponent<BoxCollider2D>();
    b.size = size;
    b.isTrigger = trigger;
  }

  GameObject& fighter(const char* tag, Vec2 at) {
    GameObject& o = engine.createObject(tag);
    o.setActive(false);
    o.setTag(tag);
    o.transform().localPosition = {at.x, at.y, 0};
    auto& rb = o.addComponent<Rigidbody2D>();
    rb.gravityScale = 0;
    rb.constraints = kFreezeRotation;
    o.addComponent<CircleCollider2D>().radius = 0.6f;
    limb(o, "Arm", {0.5f, 0.3f});
    limb(o, "Leg", {0.3f, -0.6f});
    limb(o, "Head", {0, 0.8f});
    o.setActive(true);
    return o;
  }

  void limb(GameObject& fighter, const char* name, Vec2 at) {
    GameObject& l = engine.createObject(name, &fighter);
    l.transform().localPosition = {at.x, at.y, 0};
    GameObject& box = engine.createObject("HitBox", &l);
    box.transform().localPosition = {0.3f, 0, 0};
    auto& c = box.addComponent<CircleCollider2D>();
    c.radius = 0.25f;
    c.isTrigger = true;
  }
};

// The player flies back and forth through the enemy (hit boxes touching and leaving it) while
// the enemy is placed by transform writes, as the fight's components do.
void BM_PhysicsStep(benchmark::State& state) {
  Arena a;
  const bool animateArm = state.range(0) != 0;
  int step = 0;
  for (auto _ : state) {
    const float phase = static_cast<float>(step % 120) / 120.0f;
    a.playerBody->setVelocity({phase < 0.5f ? 20.0f : -20.0f, 0});
    a.enemy->transform().localPosition.y = 0.5f * phase;
    if (animateArm) a.playerArm->transform().localRotation = 90 * phase;
    a.world->fixedStep(0.02f);
    ++step;
  }
  state.counters["bodies"] = static_cast<double>(a.world->bodyCount());
  state.counters["fixtures"] = static_cast<double>(a.world->fixtureCount());
}
BENCHMARK(BM_PhysicsStep)->Arg(0)->Arg(1)->ArgName("animatedArm");

}  // namespace
