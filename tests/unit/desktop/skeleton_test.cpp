// The skeleton runtime: descriptions and skins, poses by animator state, clip tracks, drawing
// and the ghost trail.
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/skeleton/PoseTable.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonDrawer.h"
#include "platform/skeleton/SkeletonPose.h"
#include "support/AssetsFixture.h"
#include "support/LogCheck.h"

using namespace aloft;

namespace {

constexpr double kFrame = 1.0 / 60.0;

const char* kBase = R"({
  "bones": [{"name": "root"}, {"name": "torso", "parent": "root", "rotation": 90, "length": 0.5},
            {"name": "armF_up", "parent": "torso", "x": 0.45, "rotation": 180, "length": 0.3}],
  "slots": [{"name": "body", "bone": "torso", "shape": "limb", "color": "outfit", "width": 0.3},
            {"name": "arm", "bone": "armF_up", "shape": "limb", "color": "outfit", "width": 0.1}],
  "palette": {"outfit": [1, 0, 0], "hair": [0, 0, 0]},
  "skins": {"hair_1": {"palette": {"hair": [1, 1, 0]}, "hair": "flame"}}})";

const SkeletonData* NoBase(const std::string&) { return nullptr; }

TEST(SkeletonData, HeroFilesExtendTheSharedFigureAndSkinsOverrideColours) {
  SkeletonData base = ParseSkeleton("fighter", kBase, NoBase);
  SkeletonData hero = ParseSkeleton(
      "hero", R"({"extends": "fighter", "palette": {"outfit": [0, 0, 1]}, "hair": "long",
                  "skins": {"hair_2": {"palette": {"outfit": [0, 1, 0]}}}})",
      [&](const std::string& n) { return n == "fighter" ? &base : nullptr; });
  EXPECT_EQ(hero.bones.size(), 3u);
  EXPECT_EQ(hero.color("default", "outfit", {}), (Color{0, 0, 1, 1}));
  EXPECT_EQ(hero.color("hair_2", "outfit", {}), (Color{0, 1, 0, 1}));
  EXPECT_EQ(hero.color("hair_1", "hair", {}), (Color{1, 1, 0, 1}));  // kept from the base
  EXPECT_EQ(hero.color("no such skin", "outfit", {}), (Color{0, 0, 1, 1}));
  EXPECT_EQ(hero.hairStyle("default"), "long");
  EXPECT_EQ(hero.hairStyle("hair_1"), "flame");
  EXPECT_EQ(hero.skins.count("default"), 1u);
}

TEST(SkeletonData, BrokenDescriptionsSayWhy) {
  auto fails = [](const std::string& json, const std::string& words) {
    try {
      ParseSkeleton("x", json, NoBase);
    } catch (const std::exception& e) {
      return std::string(e.what()).find(words) != std::string::npos;
    }
    return false;
  };
  EXPECT_TRUE(fails("[1, 2]", "object"));
  EXPECT_TRUE(fails(R"({"bones": [{"name": "a", "parent": "b"}]})", "unknown parent"));
  EXPECT_TRUE(fails(R"({"bones": [{"name": "a"}], "slots": [{"bone": "z"}]})", "unknown bone"));
  EXPECT_TRUE(fails(R"({"extends": "nobody"})", "nobody"));
  EXPECT_TRUE(fails(R"({"bones": [{"name": "a"}], "palette": {"skin": [1]}})", "colour"));
}

TEST(SkeletonData, MissingFileGivesAStandInFigure) {
  test::AssetsFixture fx;
  Engine engine{{fx.assets(), fx.data()}};
  test::ExpectLog standIn("skeletons/nobody.json");
  const SkeletonData& d = LoadSkeleton(engine.content(), "nobody");
  EXPECT_FALSE(d.bones.empty());
  EXPECT_FALSE(d.slots.empty());
}

TEST(SkeletonPose, StrikesMoveTheArmAndBlendsEaseBetweenPoses) {
  SkeletonData d = ParseSkeleton("fighter", kBase, NoBase);
  PoseInput idle, strike;
  strike.key = {PoseKind::Strike, 1};
  strike.normalized = 0.5f;
  Pose a = ComputePose(d, idle), b = ComputePose(d, strike);
  const int arm = d.boneIndex("armF_up");
  EXPECT_GT(b.rotation[arm], a.rotation[arm] + 30);  // thrown forward
  Pose half = BlendPoses(a, b, 0.5f);
  EXPECT_FLOAT_EQ(half.rotation[arm], (a.rotation[arm] + b.rotation[arm]) / 2);
  PoseInput flying;
  flying.flying = true;
  EXPECT_EQ(ComputePose(d, flying).kind, PoseKind::Fly);
}

class FigureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.write("skeletons/fighter.json", kBase);
    fx.write("animators/figure.json", R"({"defaultState": "idel", "states": {
      "idel": {"clip": {"length": 1, "loop": true,
               "tracks": [{"track": "armF_up.rotation", "keys": [[0, 40], [1, 40]]}]}}}})");
  }
  SkeletonAnimation& figure(bool withAnimator, const std::string& controller = "figure") {
    GameObject& o = engine.createObject("fighter");
    o.setActive(false);
    if (withAnimator) o.addComponent<Animator>().controller = controller;
    auto& s = o.addComponent<SkeletonAnimation>();
    s.skeleton = "fighter";
    o.setActive(true);
    return s;
  }
  test::AssetsFixture fx;
  Engine engine{{fx.assets(), fx.data()}};
};

TEST_F(FigureTest, ClipTracksPoseTheirBones) {
  SkeletonAnimation& s = figure(true);
  engine.runFrame(kFrame);
  const SkeletonData& d = LoadSkeleton(engine.content(), "fighter");
  Pose p = s.currentPose(10);
  EXPECT_FLOAT_EQ(p.rotation[d.boneIndex("armF_up")], 40);
}

TEST_F(FigureTest, ThePoseTableGivesEachStateItsPoseAndOthersStandIdle) {
  fx.write("animators/boxer.json", R"({"defaultState": "stand", "parameters": {
      "go": {"type": "trigger"}, "up": {"type": "bool"}, "guard": {"type": "int"}},
    "states": {"stand": {"clip": {"length": 1, "loop": true}},
               "jab": {"clip": {"length": 1, "loop": true}},
               "shrug": {"clip": {"length": 1, "loop": true}}},
    "anyState": []})");
  fx.write("poses/boxer.json", R"({"flyingWhen": ["up"],
    "blockingWhen": {"parameter": "guard", "equals": 2},
    "states": {"jab": {"pose": "Kick", "variant": 5}, "shrug": "Victory"}})");
  SkeletonAnimation& s = figure(true, "boxer");
  Animator& a = *s.animator();
  engine.runFrame(kFrame);
  const std::vector<std::pair<std::string, PoseKind>> cases = {
      {"stand", PoseKind::Idle}, {"jab", PoseKind::Kick}, {"shrug", PoseKind::Victory}};
  for (const auto& [state, kind] : cases) {
    a.play(state);
    s.currentPose(1);
    EXPECT_EQ(s.lastPoseKind(), kind) << state;
  }
  auto table = LoadPoseTable(engine.content(), "boxer");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->keyFor("jab"), (PoseKey{PoseKind::Kick, 5}));
  EXPECT_EQ(table->keyFor("no such state"), PoseKey{});
  a.play("stand");
  a.setBool("up", true);
  s.currentPose(2);
  EXPECT_EQ(s.lastPoseKind(), PoseKind::Fly);
  a.setInteger("guard", 2);
  s.currentPose(3);
  EXPECT_EQ(s.lastPoseKind(), PoseKind::Block);
  EXPECT_EQ(LoadPoseTable(engine.content(), "figure"), nullptr);  // no table: all idle
}

TEST_F(FigureTest, SkinsComeFromTheDescription) {
  SkeletonAnimation& s = figure(false);
  EXPECT_TRUE(s.hasSkin("hair_1"));
  EXPECT_TRUE(s.hasSkin("default"));
  s.setSkin("hair_1");
  EXPECT_EQ(s.skin, "hair_1");
}

TEST_F(FigureTest, DrawsTheFigureAndAFadingTrailWhileGhostingIsOn) {
  SkeletonAnimation& s = figure(false);
  auto& trail = s.gameObject().addComponent<GhostTrail>();
  trail.spawnInterval = 0.1f;
  trail.fadeSeconds = 0.3f;
  DrawList list;
  DrawSkeleton(s, Affine{}, Affine::Scale({100, -100}), list, 0);
  const std::size_t alone = list.triangleCount();
  EXPECT_GT(alone, 10u);
  EXPECT_TRUE(trail.ghosts().empty());
  trail.ghostingEnabled = true;
  for (double t : {1.0, 1.05, 1.125, 1.25}) DrawSkeleton(s, Affine{}, Affine{}, list, t);
  EXPECT_EQ(trail.ghosts().size(), 3u);  // at 1.0, 1.125 and 1.25
  trail.ghostingEnabled = false;
  list.clear();
  DrawSkeleton(s, Affine{}, Affine{}, list, 1.45);  // the first two have faded
  EXPECT_EQ(trail.ghosts().size(), 1u);
  EXPECT_GT(list.triangleCount(), alone);
  s.rendererEnabled = false;  // the renderer switch: the scene drawer skips it (see there)
}

}  // namespace
