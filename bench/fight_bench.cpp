// One frame of the fight scene with both fighters spawned from the game's templates, the
// physics system's step of the same scene, and a world built straight on Box2D holding the same
// bodies, fixtures and sensors moving the same way (the floor the physics step can reach),
// measured in one run. The fighters either hover (the
// enemy waits for its AI) or trade strikes: the player presses melee every 0.3 s with the
// enemy in reach, so hit boxes switch, strikes land and knock-down slides run.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "combat/Enemy_Health_Script.h"
#include "combat/collision_detection.h"
#include "fighter/enemy/universal_anemy_attck.h"
#include "fighter/player/attack.h"
#include "fighter/player/playercontroller.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/ColliderGeometry.h"
#include "platform/physics/PhysicsWorld.h"

using namespace aloft;

namespace {

// ALOFT_BENCH_ITERATIONS=N runs exactly N iterations: two runs under callgrind then give the
// instructions of one iteration, whatever the machine's load.
void FixedIterations(benchmark::internal::Benchmark* b) {
  if (const char* n = std::getenv("ALOFT_BENCH_ITERATIONS")) b->Iterations(std::atoll(n));
}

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
BENCHMARK(BM_FightFrame)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("striking")
    ->Unit(benchmark::kMicrosecond)
    ->Apply(FixedIterations);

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
BENCHMARK(BM_FightPhysicsStep)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);

// The fight scene's bodies and colliders rebuilt straight on Box2D: the same body kinds, poses,
// masses and damping, the same fixture shapes and sensors. Each step sets every body's velocity
// to what the engine's body had at that step of a recorded stretch of the fight, then steps.
struct DirectWorld {
  b2World world{b2Vec2(0, -9.81f)};
  std::vector<b2Body*> bodies;
  std::vector<Rigidbody2D*> sources;
  std::vector<std::vector<b2Vec2>> velocities;  // per recorded step, per body
  int fixtures = 0;
  int sensors = 0;

  static Rigidbody2D* nearestBody(GameObject& o) {
    for (GameObject* at = &o; at; at = at->parent())
      if (auto* rb = at->getComponent<Rigidbody2D>()) return rb;
    return nullptr;
  }
  static void collect(GameObject& o, std::vector<GameObject*>& out) {
    if (!o.isShown()) return;
    out.push_back(&o);
    for (const auto& c : o.children()) collect(*c, out);
  }

  explicit DirectWorld(Fight& f) {
    world.SetAllowSleeping(false);
    std::vector<GameObject*> objects;
    for (const auto& r : f.engine->roots()) collect(*r, objects);
    for (GameObject* o : objects)
      if (auto* rb = o->getComponent<Rigidbody2D>()) {
        b2BodyDef def;
        def.type = rb->isKinematic ? b2_kinematicBody : b2_dynamicBody;
        def.position = {rb->position().x, rb->position().y};
        def.angle = rb->rotation() * kDegToRad;
        def.gravityScale = rb->gravityScale;
        def.linearDamping = rb->linearDrag;
        def.angularDamping = rb->angularDrag;
        def.fixedRotation = (rb->constraints & kFreezeRotation) != 0;
        def.allowSleep = false;
        bodies.push_back(world.CreateBody(&def));
        sources.push_back(rb);
      }
    for (GameObject* o : objects)
      for (auto* c : o->getComponents<Collider2D>()) {
        if (!c->isAttached()) continue;
        Rigidbody2D* owner = nearestBody(*o);
        b2Body* body = nullptr;
        for (std::size_t i = 0; i < sources.size(); ++i)
          if (sources[i] == owner) body = bodies[i];
        const Transform& frame = owner ? owner->transform() : c->transform();
        const ColliderShape shape = ShapeInBodyFrame(*c, frame.position().xy(), frame.rotation());
        if (!body) {
          b2BodyDef def;
          def.position = {frame.position().x, frame.position().y};
          def.angle = frame.rotation() * kDegToRad;
          body = world.CreateBody(&def);
        }
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2FixtureDef fd;
        if (shape.kind == ColliderShape::Kind::Circle) {
          circle.m_p = {shape.center.x, shape.center.y};
          circle.m_radius = shape.radius;
          fd.shape = &circle;
        } else {
          const Vec2 k = shape.center, hx = shape.halfX, hy = shape.halfY;
          const Vec2 p[4] = {k - hx - hy, k + hx - hy, k + hx + hy, k - hx + hy};
          b2Vec2 corners[4];
          for (int i = 0; i < 4; ++i) corners[i] = {p[i].x, p[i].y};
          polygon.Set(corners, 4);
          fd.shape = &polygon;
        }
        fd.isSensor = c->isTrigger;
        fd.density = c->isTrigger ? 0.0f : 1.0f;
        fd.friction = c->friction;
        fd.restitution = c->bounciness;
        body->CreateFixture(&fd);
        ++fixtures;
        sensors += c->isTrigger;
      }
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      if (bodies[i]->GetType() != b2_dynamicBody) continue;
      b2MassData md;
      bodies[i]->GetMassData(&md);
      const float m = std::max(sources[i]->mass, 1e-4f);
      md.I = md.mass > 0 ? md.I * (m / md.mass) : md.I;
      md.mass = m;
      bodies[i]->SetMassData(&md);
    }
    // A stretch of the engine's own fight, one velocity per body and step.
    for (int step = 0; step < 300; ++step) {
      f.engine->runFrame(kFrame);
      std::vector<b2Vec2> v;
      for (Rigidbody2D* rb : sources) v.push_back({rb->velocity().x, rb->velocity().y});
      velocities.push_back(std::move(v));
    }
  }

  void step(std::size_t n) {
    const auto& v = velocities[n % velocities.size()];
    for (std::size_t i = 0; i < bodies.size(); ++i) bodies[i]->SetLinearVelocity(v[i]);
    world.Step(0.02f, PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations);
  }
};

// The floor: the same world stepped straight through Box2D's API.
void BM_FightDirectBox2D(benchmark::State& state) {
  Log::setMinimumLevel(Log::Level::Error);
  Fight f;
  Report(state, f);
  if (!f.player) return;
  DirectWorld direct(f);
  std::size_t n = 0;
  for (auto _ : state) direct.step(n++);
  state.counters["bodies"] = static_cast<double>(direct.bodies.size());
  state.counters["fixtures"] = direct.fixtures;
  state.counters["sensors"] = direct.sensors;
}
BENCHMARK(BM_FightDirectBox2D)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);

}  // namespace
