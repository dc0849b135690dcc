// Slow motion easing back to full speed, the banners' animation events and their hiding.

#include <gtest/gtest.h>

#include "match/Animation_Events_Pause_menu.h"
#include "match/timeManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "support/AssetsFixture.h"

namespace {

using aloft::Time;

constexpr double kFrame = 1.0 / 60.0;

class TimeEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The engine loads its scene from these files, so they are written before it is built. The
    // scene is empty, leaving each test to add just the objects it needs.
    fx_.write("build.json", R"({"scenes": ["arena"]})");
    fx_.write("scenes/arena.json", R"({"objects": []})");
    engine_ = std::make_unique<aloft::Engine>(aloft::EngineConfig{fx_.assets(), fx_.data()});
    engine_->loadSceneNow("arena");
  }
  // The settings are in place before the first frame runs, and the engine keeps ownership of the
  // returned component.
  timeManager& slowMotion(float factor, float length) {
    auto& manager = engine_->createObject("Time").addComponent<timeManager>();
    manager.SlowDownFactor = factor;
    manager.lengh = length;
    return manager;
  }
  void runSeconds(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product that falls just below a whole number
    // does not lose one: 0.9 s gives 54 frames.
    engine_->runFrames(static_cast<int>(seconds * 60 + 0.5), kFrame);
  }

  aloft::test::AssetsFixture fx_;
  std::unique_ptr<aloft::Engine> engine_;
};

TEST_F(TimeEffectsTest, SlowMotionEasesBackOverItsLengthAndKeepsTheSlowedPhysicsStep) {
  timeManager& manager = slowMotion(0.05f, 2.0f);
  engine_->runFrame(kFrame);  // started
  manager.doslomotion();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.05f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.05f * 0.2f);

  // 60 frames of 1/60 s, divided by the length of 2, add 0.5 to the starting 0.05. The later 0.9 s
  // adds the remaining 0.45.
  runSeconds(1.0);  // half of the way up: 1 / lengh per real second
  EXPECT_NEAR(Time::timeScale(), 0.55f, 1e-4);
  runSeconds(0.9);  // (1 - 0.05) x 2 s in all
  EXPECT_NEAR(Time::timeScale(), 1.0f, 1e-4);
  // A further second would add another 0.5, so the exact comparison shows that the scale is held
  // at 1.
  runSeconds(1.0);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  // The step is still 0.05 x 0.2, although time runs at full speed again.
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.01f);
}

TEST_F(TimeEffectsTest, APauseIsRaisedBackToFullSpeedToo) {
  slowMotion(0.05f, 2.0f);
  engine_->runFrame(kFrame);
  // doslomotion is not called here; the manager alone raises the scale. It has to count real time,
  // as scaled time stands still at 0. One second over a length of 2 gives 0.5.
  Time::setTimeScale(0);
  runSeconds(1.0);
  EXPECT_NEAR(Time::timeScale(), 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);  // only slow motion changes the step
}

TEST_F(TimeEffectsTest, DegenerateSettingsNeitherStopPhysicsNorTime) {
  // A factor of 0 would make the step 0 x 0.2 = 0, and a length of 0 leaves nothing to divide by.
  timeManager& manager = slowMotion(0.0f, 0.0f);
  engine_->runFrame(kFrame);
  manager.doslomotion();
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);  // a zero step would freeze physics for good
  engine_->runFrame(kFrame);
  EXPECT_EQ(Time::timeScale(), 1.0f);  // no easing length: straight back to full speed
}

TEST_F(TimeEffectsTest, EachBannerPlaysItsAnimationWheneverItIsShown) {
  const struct {
    bool ready, fight, win;
    const char* state;
  } kCases[] = {
      {true, false, false, "ready"},
      {false, true, false, "fight"},
      {false, false, true, "GameWinRound"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.state);
    aloft::GameObject& banner = engine_->createObject(c.state);
    // Hidden while it is built, so that the flags are set before the banner is first shown and
    // picks its animation.
    banner.setActive(false);
    auto& animator = banner.addComponent<aloft::Animator>();
    auto& events = banner.addComponent<Animation_Events_Pause_menu>();
    events.Ifready = c.ready;
    events.Iffight = c.fight;
    events.GameWin = c.win;
    banner.setActive(true);
    EXPECT_EQ(events.anime.get(), &animator);
    EXPECT_EQ(animator.currentState(), c.state);

    // Moves away from the banner's own state; otherwise the last check would pass even if showing
    // it again played nothing.
    animator.play("idle");
    events.ready();  // the banner animation's last frame
    EXPECT_FALSE(banner.activeSelf());
    banner.setActive(true);
    EXPECT_EQ(animator.currentState(), c.state);
  }
}

TEST_F(TimeEffectsTest, ThePausePanelsClosingAnimationResumesTheFight) {
  aloft::GameObject& panel = engine_->createObject("Pause panel");
  panel.addComponent<aloft::Animator>();
  auto& events = panel.addComponent<Animation_Events_Pause_menu>();
  // No timeManager exists in this test, so only resume() can bring the scale back to 1.
  Time::setTimeScale(0);
  events.resume();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
