// Timed routines: scaled and real waits under different time scales, one-frame waits, and
// routines ending with their object.
#include <gtest/gtest.h>

#include "engine_test_components.h"
#include "platform/core/Engine.h"
#include "support/TempDir.h"

using namespace aloft;
using enginetest::Probe;

namespace {

constexpr double kFrame = 1.0 / 60.0;

Routine waitThenMark(bool real, double seconds, int& framesAtEnd) {
  if (real) {
    co_await WaitReal(seconds);
  } else {
    co_await Wait(seconds);
  }
  framesAtEnd = static_cast<int>(Time::frameCount());
}

struct WaitCase {
  float timeScale;
  bool real;
  double seconds;
  int framesToFinish;  // -1: does not finish within the frames run
};

class RoutineWaits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaits, EndWhenTheirClockHasAdvancedEnough) {
  const WaitCase c = GetParam();
  test::TempDir dir;
  Engine e({dir.path(), {}});
  Probe& p = e.createObject("p").addComponent<Probe>();
  e.time().timeScale = c.timeScale;
  int endFrame = -1;
  p.startRoutine(waitThenMark(c.real, c.seconds, endFrame));
  e.runFrames(200);
  EXPECT_EQ(endFrame, c.framesToFinish);
}

INSTANTIATE_TEST_SUITE_P(
    TimeScales, RoutineWaits,
    ::testing::Values(WaitCase{1.0f, false, 1.0, 60},     // one second of game time
                      WaitCase{0.0f, false, 1.0, -1},     // paused: game time stands still
                      WaitCase{0.001f, false, 0.01, -1},  // 0.01 s at 0.001 takes 600 frames
                      WaitCase{0.001f, false, 0.0001, 6},
                      WaitCase{0.0f, true, 1.0, 60},  // real waits ignore the time scale
                      WaitCase{0.001f, true, 0.5, 30},
                      WaitCase{1.0f, false, 0.0, 1}));  // a zero wait still yields a frame

Routine countFrames(int& count) {
  for (;;) {
    ++count;
    co_await NextFrame();
  }
}

TEST(Routines, RunAtOnceToTheFirstWaitAndEndWithTheirObject) {
  test::TempDir dir;
  Engine e({dir.path(), {}});
  GameObject& o = e.createObject("o");
  Probe& p = o.addComponent<Probe>();
  int frames = 0;
  p.startRoutine(countFrames(frames));
  EXPECT_EQ(frames, 1);
  e.runFrames(3);
  EXPECT_EQ(frames, 4);
  o.setActive(false);  // hiding does not stop it
  e.runFrames(2);
  EXPECT_EQ(frames, 6);
  e.destroy(o);  // it goes at the end of this frame, after routines ran once more
  e.runFrames(3);
  EXPECT_EQ(frames, 7);
  EXPECT_EQ(e.runningRoutineCount(), 0u);
}

TEST(Routines, FixedStepsFollowTheScaledClock) {
  test::TempDir dir;
  Engine e({dir.path(), {}});
  e.runFrames(60);
  EXPECT_NEAR(e.time().fixedTime, 1.0, 0.021);
  e.time().timeScale = 0;
  double before = e.time().fixedTime;
  e.runFrames(60);
  EXPECT_EQ(e.time().fixedTime, before);
  e.time().timeScale = 1;
  Time::setFixedDeltaTime(0.01f);
  before = e.time().fixedTime;
  e.runFrames(60);
  EXPECT_NEAR(e.time().fixedTime - before, 1.0, 0.011);
}

}  // namespace
