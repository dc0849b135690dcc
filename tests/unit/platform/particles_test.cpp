// Particle emission, lifetimes and particle contacts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "support/AssetsFixture.h"

using namespace aloft;

namespace particlestest {

std::vector<std::string>& Touches() {
  static std::vector<std::string> touches;
  return touches;
}

class ParticleProbe : public Component {
 public:
  void onParticleCollision(GameObject& other) override {
    Touches().push_back(gameObject().name() + " touched by " + other.name());
  }
};

}  // namespace particlestest

using particlestest::ParticleProbe;
using particlestest::Touches;

ALOFT_REFLECT(ParticleProbe) {}

namespace {

constexpr double kFrame = 1.0 / 60.0;

class ParticlesTest : public ::testing::Test {
 protected:
  void SetUp() override { Touches().clear(); }

  // A hidden emitter, to be set up and then shown.
  ParticleSystem& emitter(GameObject** objectOut = nullptr) {
    // Hidden before the component is added, because a system plays as soon as it is shown and
    // would otherwise emit with its default settings. With rate 0 only bursts come out unless a
    // test asks for more, and a lifetime of 10 s outlasts the tests that don't set their own.
    GameObject& o = engine.createObject("Emitter");
    o.setActive(false);
    auto& ps = o.addComponent<ParticleSystem>();
    ps.rate = 0;
    ps.lifetime = 10;
    ps.looping = false;
    if (objectOut) *objectOut = &o;
    return ps;
  }

  test::AssetsFixture fx;
  // Declared after `fx`, whose folders it is built from, and so destroyed before it.
  Engine engine{EngineConfig{fx.assets(), fx.data()}};
};

TEST_F(ParticlesTest, BurstAtOnceThenRateForTheDurationThenDoneWhenTheLastDies) {
  GameObject* o = nullptr;
  ParticleSystem& ps = emitter(&o);
  ps.burst = 5;
  ps.rate = 10.5f;  // 10 over the 1 s cycle, whatever the rounding
  ps.duration = 1;
  ps.lifetime = 2;
  o->setActive(true);  // plays on awake
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_EQ(ps.particleCount(), 5u);
  // 10.5 x 0.55 = 5.775, and only whole particles come out: 5 on top of the burst of 5.
  engine.runFrames(33);  // 0.55 s: 5.8 owed
  EXPECT_EQ(ps.particleCount(), 10u);
  // 70 frames are 1.17 s. The cycle owed 10.5 and gave 10, and with a lifetime of 2 s none has
  // died yet.
  engine.runFrames(37);  // the cycle is over
  EXPECT_EQ(ps.particleCount(), 15u);
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isPlaying());  // while particles are out
  // The first particle after the burst was born at about 0.095 s and lives until about 2.095 s, so
  // just the burst's 5 are gone.
  engine.runFrames(53);         // 2.05 s: the burst is gone, the later ones remain
  EXPECT_EQ(ps.particleCount(), 10u);
  // 186 frames are 3.1 s; whatever was born by the end of the 1 s cycle is dead by 3 s.
  engine.runFrames(63);
  EXPECT_EQ(ps.particleCount(), 0u);
  EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticlesTest, ParticlesDieAtTheEndOfTheirLifetime) {
  GameObject* o = nullptr;
  ParticleSystem& ps = emitter(&o);
  ps.burst = 3;
  ps.lifetime = 0.5f;
  ps.speed = 6;
  ps.spreadDegrees = 0;
  o->setActive(true);
  engine.runFrames(29);
  ASSERT_EQ(ps.particleCount(), 3u);
  // With no spread they fly straight along x: 6 x 29 / 60 = 2.9 units.
  EXPECT_NEAR(ps.particles()[0].position.x, 6 * 29 * kFrame, 1e-3);
  // The size shrinks evenly over the lifetime, here from 0.3 to nothing in 30 frames, which leaves
  // 0.01 after 29.
  EXPECT_NEAR(ps.sizeOf(ps.particles()[0]), 0.3f * (1 - 29 / 30.0f), 1e-3f);
  // Frame 30 falls right on the lifetime, where rounding could decide; frame 31 is clearly past
  // it.
  engine.runFrames(2);
  EXPECT_EQ(ps.particleCount(), 0u);
}

TEST_F(ParticlesTest, ParticlesLeaveAlongTheAxisAsDrawnUnderAMirroredParent) {
  GameObject& fighter = engine.createObject("Fighter");
  fighter.transform().localScale = {-1, 1, 1};
  GameObject* o = nullptr;
  ParticleSystem& ps = emitter(&o);
  o->setParent(&fighter, false);
  o->transform().localRotation = 30;  // tilted up, then mirrored: up and to the left
  ps.burst = 1;
  ps.speed = 1;
  ps.spreadDegrees = 0;
  o->setActive(true);
  // The burst leaves while the object is being shown, so its velocity can be read before any frame
  // has moved it.
  ASSERT_EQ(ps.particleCount(), 1u);
  const Vec2 v = ps.particles()[0].velocity;
  // A tilt of 30 degrees gives (0.866, 0.5), and the parent's x scale of -1 turns that into
  // (-0.866, 0.5).
  EXPECT_NEAR(v.x, -std::cos(30 * kDegToRad), 1e-5f);
  EXPECT_NEAR(v.y, std::sin(30 * kDegToRad), 1e-5f);
}

TEST_F(ParticlesTest, LoopingSystemsBurstEveryCycleAndStopKeepsWhatIsOut) {
  GameObject* o = nullptr;
  ParticleSystem& ps = emitter(&o);
  ps.burst = 2;
  ps.duration = 0.5f;
  ps.looping = true;
  o->setActive(true);
  engine.runFrames(45);  // cycles began at 0 and 0.5 s
  EXPECT_EQ(ps.particleCount(), 4u);
  ps.stop();
  // After `stop` the system no longer counts as playing although 4 particles are out, unlike a
  // cycle that ends by itself.
  EXPECT_FALSE(ps.isPlaying());
  // This runs past 1 s, when a third burst would have come; the count stays at 4.
  engine.runFrames(30);
  EXPECT_EQ(ps.particleCount(), 4u);
  // Starts a new cycle with its burst at once: 4 + 2 = 6.
  ps.play();
  EXPECT_EQ(ps.particleCount(), 6u);
  ps.play();  // already emitting: nothing
  EXPECT_EQ(ps.particleCount(), 6u);
  // Hiding clears; showing plays again.
  o->setActive(false);
  EXPECT_EQ(ps.particleCount(), 0u);
  o->setActive(true);
  EXPECT_EQ(ps.particleCount(), 2u);
  // Time standing still holds everything.
  engine.time().timeScale = 0;
  // 60 frames would normally bring two more bursts, at 0.5 s and 1 s.
  engine.runFrames(60);
  EXPECT_EQ(ps.particleCount(), 2u);
}

TEST_F(ParticlesTest, ParticlesTouchCollidersOnTheirMaskOnceEachAndDie) {
  GameObject* o = nullptr;
  ParticleSystem& ps = emitter(&o);
  ps.burst = 3;
  ps.speed = 10;
  ps.spreadDegrees = 0;
  // Without size a particle touches a collider only where its centre goes, which keeps the
  // distances below exact.
  ps.startSize = ps.endSize = 0;
  ps.collides = true;
  // Admits layer 2 alone, so Other on layer 4 must be flown through.
  ps.collisionMask = 1 << 2;
  o->addComponent<ParticleProbe>();
  o->transform().localScale = {-1, 1, 1};  // a mirrored emitter shoots left

  auto wall = [&](const char* name, float x, int layer, bool trigger) -> GameObject& {
    GameObject& w = engine.createObject(name);
    w.transform().localPosition = {x, 0, 0};
    w.setLayer(layer);
    auto& b = w.addComponent<BoxCollider2D>();
    b.size = {0.2f, 2};
    b.isTrigger = trigger;
    w.addComponent<ParticleProbe>();
    return w;
  };
  wall("Trigger", -0.3f, 2, true);  // triggers do not stop particles
  wall("Other", -0.6f, 4, false);   // another layer
  wall("Enemy", -1.0f, 2, false);
  wall("Behind", 0.5f, 2, false);  // the wrong way
  o->setActive(true);

  engine.runFrames(5);  // 0.83 units out
  EXPECT_TRUE(Touches().empty());
  // Enemy's near face is at x = -0.9. At 1/6 unit a frame the particles are at -0.83 after 5
  // frames and reach it in the sixth.
  engine.runFrames(2);
  // Three particles with two lines each: the emitter hears first, then the object that was hit.
  EXPECT_EQ(Touches(),
            (std::vector<std::string>{"Emitter touched by Enemy", "Enemy touched by Emitter",
                                      "Emitter touched by Enemy", "Enemy touched by Emitter",
                                      "Emitter touched by Enemy", "Enemy touched by Emitter"}));
  EXPECT_EQ(ps.particleCount(), 0u);
  // Dead particles must not report again in later frames.
  engine.runFrames(10);
  EXPECT_EQ(Touches().size(), 6u);
}

}  // namespace
