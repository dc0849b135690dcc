// The camera rig: framing two fighters, the live camera by priority, blends on real time, and
// the noise stage shaking what is drawn.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "support/AssetsFixture.h"

using namespace aloft;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class CameraTest : public ::testing::Test {
 protected:
  test::AssetsFixture fx;
  Engine engine{{fx.assets(), fx.data()}};
  CameraBrain& brain() { return *engine.system<CameraBrain>(); }
  Transform& point(const char* name, Vec2 at) {
    GameObject& o = engine.createObject(name);
    o.transform().setPosition({at.x, at.y, 0});
    return o.transform();
  }
  VirtualCamera& vcam(const char* name, int priority) {
    auto& c = engine.createObject(name).addComponent<VirtualCamera>();
    c.priority = priority;
    c.followOffset = {0, 0, -10};
    return c;
  }
  bool inView(Vec2 p, float margin) {
    const CameraView& v = brain().view();
    const float halfH = v.orthographicSize, halfW = halfH * kViewAspect;
    return std::fabs(p.x - v.centre.x) <= halfW - margin &&
           std::fabs(p.y - v.centre.y) <= halfH - margin;
  }
};

TEST_F(CameraTest, MainCameraKeepsBothFightersInViewUpToItsWidestFraming) {
  Transform& player = point("player", {-10, 0});
  Transform& enemy = point("enemy", {6, 3});
  VirtualCamera& cam = vcam("main", 10);
  cam.follow = &player;
  cam.lookAt = &enemy;
  cam.orthographicSize = 4;
  cam.maxOrthographicSize = 12;
  cam.framingMargin = 1.5f;
  engine.runFrames(2, kFrame);
  EXPECT_TRUE(inView({-10, 0}, 1.49f));
  EXPECT_TRUE(inView({6, 3}, 1.49f));
  // Close together, the framing comes back to its closest size.
  enemy.setPosition({-9, 0, 0});
  engine.runFrames(2, kFrame);
  EXPECT_FLOAT_EQ(brain().view().orthographicSize, 4);
  // Far apart, it stops widening at its widest.
  enemy.setPosition({60, 0, 0});
  engine.runFrames(2, kFrame);
  EXPECT_FLOAT_EQ(brain().view().orthographicSize, 12);
}

TEST_F(CameraTest, FramingKeepsBothFightersOutOfTheBandsKeptClear) {
  Transform& player = point("player", {0, 10});
  Transform& enemy = point("enemy", {4, 0});
  VirtualCamera& cam = vcam("main", 10);
  cam.follow = &player;
  cam.lookAt = &enemy;
  cam.orthographicSize = 4;
  cam.maxOrthographicSize = 20;
  cam.framingMargin = 1;
  cam.clearTop = 0.2f;
  cam.clearBottom = 0.1f;
  engine.runFrames(2, kFrame);
  const CameraView& v = brain().view();
  const float height = 2 * v.orthographicSize;
  const float top = v.centre.y + v.orthographicSize - 0.2f * height;
  const float bottom = v.centre.y - v.orthographicSize + 0.1f * height;
  EXPECT_GE(top, 10 + 1 - 1e-3f);
  EXPECT_LE(bottom, 0 - 1 + 1e-3f);
  // Exactly as wide as it needs to be: the open band is the targets' spread plus the margins.
  EXPECT_NEAR(top - bottom, 12, 1e-3f);
}

TEST_F(CameraTest, LiveCameraIsTheShownOneOfHighestPriorityAndTheLastShownAmongEquals) {
  VirtualCamera& low = vcam("low", 5);
  VirtualCamera& high = vcam("high", 20);
  low.transform().setPosition({1, 0, 0});
  high.transform().setPosition({9, 0, 0});
  brain().blendSeconds = 0;
  engine.runFrames(2, kFrame);
  EXPECT_EQ(brain().liveCamera(), &high);
  EXPECT_FLOAT_EQ(brain().view().centre.x, 9);
  high.gameObject().setActive(false);  // as a fighter switches its dolly camera off
  engine.runFrames(2, kFrame);
  EXPECT_EQ(brain().liveCamera(), &low);
  EXPECT_FLOAT_EQ(brain().view().centre.x, 1);
  VirtualCamera& same = vcam("same", 5);
  same.transform().setPosition({4, 0, 0});
  engine.runFrames(2, kFrame);
  EXPECT_EQ(brain().liveCamera(), &same);
  // Shown again, the high one takes over; destroyed, it is forgotten.
  high.gameObject().setActive(true);
  engine.runFrames(2, kFrame);
  EXPECT_EQ(brain().liveCamera(), &high);
  engine.destroy(high.gameObject());
  engine.runFrames(2, kFrame);
  EXPECT_EQ(brain().liveCamera(), &same);
  EXPECT_FLOAT_EQ(brain().view().centre.x, 4);
}

TEST_F(CameraTest, HandOffBlendsOnRealTimeEvenWhileTimeIsNearlyStopped) {
  VirtualCamera& a = vcam("a", 10);
  a.transform().setPosition({0, 0, 0});
  engine.runFrames(2, kFrame);
  Time::setTimeScale(0.001f);  // a technique's time stop
  VirtualCamera& b = vcam("b", 30);
  b.transform().setPosition({10, 0, 0});
  brain().blendSeconds = 0.5f;
  engine.runFrames(3, kFrame);
  const float midway = brain().view().centre.x;
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 10);
  engine.runFrames(40, kFrame);  // two thirds of a real second
  EXPECT_FLOAT_EQ(brain().view().centre.x, 10);
  Time::setTimeScale(1);
}

TEST_F(CameraTest, NoiseShakesWhatIsDrawnButNotTheRigsOwnObject) {
  Transform& player = point("player", {0, 0});
  VirtualCamera& cam = vcam("main", 10);
  cam.follow = &player;
  cam.amplitudeGain = 9;
  cam.frequencyGain = 20;
  float spread = 0;
  for (int i = 0; i < 30; ++i) {
    engine.runFrame(kFrame);
    EXPECT_FLOAT_EQ(cam.transform().position().x, 0);
    spread = std::max(spread, std::fabs(brain().view().centre.x));
  }
  EXPECT_GT(spread, 0.05f);
  EXPECT_LT(spread, 1.0f);
  cam.amplitudeGain = cam.frequencyGain = 0;
  engine.runFrame(kFrame);
  EXPECT_FLOAT_EQ(brain().view().centre.x, 0);
}

TEST_F(CameraTest, TheMainCameraObjectFollowsTheRig) {
  auto& main = engine.createObject("Main Camera").addComponent<Camera>();
  main.gameObject().setTag("MainCamera");
  main.transform().setPosition({0, 0, -10});
  VirtualCamera& cam = vcam("rig", 10);
  cam.transform().setPosition({3, 4, 0});
  cam.orthographicSize = 6;
  engine.runFrames(2, kFrame);
  EXPECT_FLOAT_EQ(main.transform().position().x, 3);
  EXPECT_FLOAT_EQ(main.transform().position().y, 4);
  EXPECT_FLOAT_EQ(main.transform().position().z, -10);
  EXPECT_FLOAT_EQ(main.orthographicSize, 6);
}

}  // namespace
