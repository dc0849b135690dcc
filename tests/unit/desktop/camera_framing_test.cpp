// The fight camera's framing of the player and the enemy across the arena, at 16:9 and on wider
// phone screens: the player's figure always stays in the open part of the picture (clear of the
// HUD band at the top and the controls at the bottom), the enemy too whenever both fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/core/Engine.h"
#include "support/AssetsFixture.h"

using namespace aloft;

namespace {

constexpr double kFrame = 1.0 / 60.0;
// The fight scene's main camera.
constexpr float kClosest = 6, kWidest = 11, kClearTop = 0.16f, kClearBottom = 0.08f;
constexpr float kDamping = 0.15f;
// The arena's open space, between its walls, floor and ceiling.
constexpr float kArenaLeft = -47, kArenaRight = 24.5f, kArenaFloor = -2, kArenaCeiling = 36;
// A fighter's figure spans a unit below and above its position (its body box is 1 x 2).
constexpr float kFigureHalfHeight = 1;
// Room kept between a figure and the edge of the open part of the picture.
constexpr float kRoom = 0.5f;

constexpr float kAspect16x9 = 1280.0f / 720.0f;
constexpr float kAspectWidePhone = 844.0f / 390.0f;

// The part of the picture not covered by the HUD band or the controls, at a screen aspect.
struct OpenRect {
  float left, right, bottom, top;
  bool holdsFigure(Vec2 at, float room) const {
    for (float dy : {-kFigureHalfHeight, kFigureHalfHeight}) {
      const Vec2 p{at.x, at.y + dy};
      if (p.x < left + room || p.x > right - room || p.y < bottom + room || p.y > top - room)
        return false;
    }
    return true;
  }
};

OpenRect OpenPartOf(const CameraView& v, float aspect) {
  const float halfH = v.orthographicSize, halfW = halfH * aspect;
  return {v.centre.x - halfW, v.centre.x + halfW, v.centre.y - halfH + 2 * halfH * kClearBottom,
          v.centre.y + halfH - 2 * halfH * kClearTop};
}

class CameraFramingTest : public ::testing::Test {
 protected:
  test::AssetsFixture fx;
  Engine engine{{fx.assets(), fx.data()}};
  Transform& player = point("Player", {0, 8});
  Transform& enemy = point("enemy", {10, 8});
  VirtualCamera& cam = engine.createObject("MainCamera01").addComponent<VirtualCamera>();

  void SetUp() override {
    cam.follow = &player;
    cam.lookAt = &enemy;
    cam.orthographicSize = kClosest;
    cam.maxOrthographicSize = kWidest;
    cam.damping = kDamping;
    cam.clearTop = kClearTop;
    cam.clearBottom = kClearBottom;
  }
  Transform& point(const char* name, Vec2 at) {
    GameObject& o = engine.createObject(name);
    o.transform().setPosition({at.x, at.y, 0});
    return o.transform();
  }
  const CameraView& view() { return engine.system<CameraBrain>()->view(); }
};

struct FramingCase {
  const char* where;
  Vec2 player, enemy;
  bool bothFit;
};

const FramingCase kCases[] = {
    {"at the start", {-16, 8}, {-4, 8}, true},
    {"close together mid-air", {-5, 14}, {-3, 15}, true},
    {"close together at the ceiling", {10, 35}, {12, 34.5f}, true},
    {"close together on the floor", {-30, -1}, {-28, -1}, true},
    {"close together at the left wall", {-46, 20}, {-44, 20}, true},
    {"close together at the right wall", {24, 20}, {22, 21}, true},
    {"across half the arena", {-30, 5}, {0, 5}, true},
    {"up at the ceiling, enemy below", {22.9f, 34.4f}, {-4, 8}, false},
    {"on the floor, enemy at the ceiling", {0, -1}, {2, 35}, false},
    {"at the left wall, enemy at the right", {-46, 10}, {24, 10}, false},
    {"at the right wall, enemy at the left", {24, 30}, {-46, 2}, false},
    {"far apart across corners", {-46, 35}, {24, -1}, false},
    {"far apart across corners, reversed", {24, -1}, {-46, 35}, false},
};

TEST_F(CameraFramingTest, PlayerStaysInTheOpenPictureAndTheEnemyTooWhenBothFit) {
  for (const float aspect : {kAspect16x9, kAspectWidePhone}) {
    for (const FramingCase& c : kCases) {
      SCOPED_TRACE(testing::Message() << c.where << " at aspect " << aspect);
      player.setPosition({c.player.x, c.player.y, 0});
      enemy.setPosition({c.enemy.x, c.enemy.y, 0});
      engine.runFrames(90, kFrame);  // settle past the damping
      const CameraView& v = view();
      const OpenRect open = OpenPartOf(v, aspect);
      EXPECT_TRUE(open.holdsFigure(c.player, kRoom))
          << "view centre (" << v.centre.x << ", " << v.centre.y << ") size " << v.orthographicSize;
      if (c.bothFit) {
        EXPECT_TRUE(open.holdsFigure(c.enemy, kRoom));
      }
      EXPECT_LE(v.orthographicSize, kWidest + 1e-3f);
    }
  }
}

TEST_F(CameraFramingTest, ViewLeansTowardTheEnemyWhenBothCannotFit) {
  player.setPosition({22.9f, 34.4f, 0});
  enemy.setPosition({-4, 8, 0});
  engine.runFrames(90, kFrame);
  const CameraView& v = view();
  // As wide as it goes, and as far toward the enemy (down and left) as keeps the player in.
  EXPECT_NEAR(v.orthographicSize, kWidest, 1e-3f);
  const OpenRect open = OpenPartOf(v, kAspect16x9);
  EXPECT_NEAR(open.top, 34.4f + cam.framingMargin, 1e-2f);
  EXPECT_LT(v.centre.x, 22.9f);
  EXPECT_GT(v.centre.x, -4);
}

TEST_F(CameraFramingTest, FastFlightNeverLeavesThePlayerBehindTheView) {
  // About as fast as a fighter flies, from the floor to the ceiling, then along it to a wall.
  player.setPosition({-16, 0, 0});
  enemy.setPosition({-20, 0, 0});
  engine.runFrames(30, kFrame);
  const float speed = 14;  // units a second
  Vec2 at{-16, 0};
  for (int frame = 0; frame < 240; ++frame) {
    if (at.y < 34.5f)
      at.y = std::min(34.5f, at.y + speed * static_cast<float>(kFrame));
    else
      at.x = std::min(kArenaRight - 0.5f, at.x + speed * static_cast<float>(kFrame));
    player.setPosition({at.x, at.y, 0});
    engine.runFrame(kFrame);
    SCOPED_TRACE(testing::Message() << "frame " << frame << " player at " << at.x << ", " << at.y);
    ASSERT_TRUE(OpenPartOf(view(), kAspect16x9).holdsFigure(at, kRoom));
  }
}

TEST_F(CameraFramingTest, TheArenaCornersAreFramedNoFurtherOutThanTheFightersThere) {
  // Keeping the player in never shows more beyond the arena than framing both fighters side by
  // side at the player's spot does.
  const Vec2 corners[] = {{kArenaLeft + 1, kArenaFloor + 1},
                          {kArenaLeft + 1, kArenaCeiling - 1.6f},
                          {kArenaRight - 1, kArenaFloor + 1},
                          {kArenaRight - 1, kArenaCeiling - 1.6f}};
  for (const Vec2 at : corners) {
    SCOPED_TRACE(testing::Message() << "player at " << at.x << ", " << at.y);
    player.setPosition({at.x, at.y, 0});
    enemy.setPosition({at.x + 1, at.y, 0});
    engine.runFrames(90, kFrame);
    const CameraView together = view();
    // The enemy across the arena from the player, out of reach of the widest framing.
    enemy.setPosition({kArenaLeft + kArenaRight - at.x, kArenaFloor + kArenaCeiling - at.y, 0});
    engine.runFrames(90, kFrame);
    const CameraView& apart = view();
    auto beyond = [](const CameraView& v) {
      const float halfH = v.orthographicSize, halfW = halfH * kAspectWidePhone;
      return std::max({kArenaLeft - (v.centre.x - halfW), (v.centre.x + halfW) - kArenaRight,
                       kArenaFloor - (v.centre.y - halfH), (v.centre.y + halfH) - kArenaCeiling,
                       0.0f});
    };
    EXPECT_LE(beyond(apart), beyond(together) + 1e-3f);
  }
}

}  // namespace
