// World poses through parents, mirrored parents included (a fighter faces left with scale.x -1).
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "support/TempDir.h"

using namespace aloft;

namespace {

constexpr float kEps = 1e-4f;

struct MirrorCase {
  Vec3 parentScale;
  float parentRotation;
  float childRotation;
};

class MirroredParents : public ::testing::TestWithParam<MirrorCase> {};

TEST_P(MirroredParents, AxesRotationAndPointsAgree) {
  const MirrorCase c = GetParam();
  test::TempDir dir;
  Engine e({dir.path(), {}});
  GameObject& parent = e.createObject("parent");
  parent.transform().localScale = c.parentScale;
  parent.transform().localRotation = c.parentRotation;
  parent.transform().localPosition = {2, 1, 0};
  GameObject& child = e.createObject("child", &parent);
  child.transform().localRotation = c.childRotation;
  child.transform().localPosition = {1, 0.5f, 0};
  Transform& t = child.transform();

  // right() is where the local x axis points, and rotation() agrees with it up to the mirror.
  Vec2 axis = (t.transformPoint({1, 0, 0}) - t.transformPoint({0, 0, 0})).xy().normalized();
  EXPECT_NEAR(t.right().x, axis.x, kEps);
  EXPECT_NEAR(t.right().y, axis.y, kEps);
  float sign = t.lossyScale().x < 0 ? -1.0f : 1.0f;
  Vec2 fromRotation = Rotate({1, 0}, t.rotation()) * sign;
  EXPECT_NEAR(fromRotation.x, axis.x, kEps);
  EXPECT_NEAR(fromRotation.y, axis.y, kEps);

  // Writing the world rotation back gives the same local one; points round-trip.
  float before = t.localRotation;
  t.setRotation(t.rotation());
  EXPECT_NEAR(t.localRotation, before, kEps);
  Vec3 p = t.inverseTransformPoint(t.transformPoint({0.3f, -0.7f, 0}));
  EXPECT_NEAR(p.x, 0.3f, kEps);
  EXPECT_NEAR(p.y, -0.7f, kEps);

  // Re-parenting with keepWorld keeps the world pose.
  Vec3 worldPos = t.position();
  float worldRot = t.rotation();
  child.setParent(nullptr, true);
  EXPECT_NEAR(t.position().x, worldPos.x, kEps);
  EXPECT_NEAR(t.position().y, worldPos.y, kEps);
  EXPECT_NEAR(std::remainder(t.rotation() - worldRot, 360.0f), 0, kEps);
}

INSTANTIATE_TEST_SUITE_P(Poses, MirroredParents,
                         ::testing::Values(MirrorCase{{1, 1, 1}, 0, 30},
                                           MirrorCase{{-1, 1, 1}, 0, 30},
                                           MirrorCase{{-1, 1, 1}, 20, -45},
                                           MirrorCase{{1, -1, 1}, 10, 60},
                                           MirrorCase{{-2, 2, 1}, 90, 15}));

}  // namespace
