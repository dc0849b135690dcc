// Arena backgrounds: the selected arena's template, parallax layers, and the ten arenas the
// game ships.
#include <gtest/gtest.h>

#include "platform/content/ContentLibrary.h"
#include "platform/core/Engine.h"
#include "platform/render/ShapeRenderer.h"
#include "presentation/BG.h"
#include "presentation/Dynamic_BG.h"
#include "state/GameManager.h"
#include "support/AssetsFixture.h"
#include "support/LogCheck.h"

using namespace aloft;

namespace {

// Drives the arena background components through engine frames of a sixtieth of a second and
// checks what they leave in the scene. The fixture writes two small arena templates, and its
// helpers build a spawner that stays inactive until a test has chosen the arena, so the choice is
// in place when the spawner first runs. Parallax layers are tested on their own against a tagged
// camera or player. The last test runs no engine: it loads the shipped assets and checks each path
// in the spawner's default list.
constexpr double kFrame = 1.0 / 60.0;

class BackgroundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.write("resources/Arenas/first.json", R"({"object": {"name": "first"}})");
    fx.write("resources/Arenas/second.json", R"({"object": {"name": "second"}})");
  }
  // The object is switched off before the component is added, so a test can still set the arena
  // index and then activate it. A null place is accepted for tests in which nothing gets created.
  Dynamic_BG& spawner(GameObject* at) {
    GameObject& o = engine.createObject("Background");
    o.setActive(false);
    auto& d = o.addComponent<Dynamic_BG>();
    d.Bg_Name_for_Spwaner = {"Arenas/first", "Arenas/second"};
    d.shengPos = at;
    return d;
  }
  // A frame passes before the manager is returned, so a test's arena index is written after that
  // frame and not before it.
  GameManager& gameState() {
    auto& gm = engine.createObject("Game").addComponent<GameManager>();
    engine.runFrame(kFrame);
    return gm;
  }
  // Must stay above the engine: members are built in declaration order, and the engine's
  // constructor takes its paths from here.
  test::AssetsFixture fx;
  Engine engine{{fx.assets(), fx.data()}};
};

TEST_F(BackgroundTest, CreatesTheSelectedArenasBackgroundAtItsPlaceWithoutRotation) {
  GameManager& gm = gameState();
  GameObject& place = engine.createObject("shengPos");
  place.transform().setPosition({-11, 8, 0});
  place.transform().setRotation(30);
  Dynamic_BG& d = spawner(&place);
  // The index counts from zero, so 1 picks "Arenas/second". The created object is then found as
  // "second", the name inside the template, not its path.
  gm.stageSelected_index_M = 1;
  d.gameObject().setActive(true);
  engine.runFrame(kFrame);
  GameObject* bg = engine.find("second");
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(d.bg.get(), &engine.content().resource("Arenas/second"));
  EXPECT_FLOAT_EQ(bg->transform().position().x, -11);
  EXPECT_FLOAT_EQ(bg->transform().position().y, 8);
  EXPECT_FLOAT_EQ(bg->transform().rotation(), 0);
  EXPECT_EQ(engine.find("first"), nullptr);
}

TEST_F(BackgroundTest, AnArenaWithoutABackgroundCreatesNothing) {
  GameManager& gm = gameState();
  Dynamic_BG& d = spawner(nullptr);
  gm.stageSelected_index_M = 7;  // the list has two entries
  aloft::test::ExpectLog said("no background for arena 7");
  d.gameObject().setActive(true);
  engine.runFrame(kFrame);
  EXPECT_EQ(engine.find("first"), nullptr);
  EXPECT_EQ(engine.find("second"), nullptr);
  EXPECT_EQ(d.bg.get(), nullptr);
}

TEST_F(BackgroundTest, LayersFollowTheirShareOfTheCamerasMovement) {
  GameObject& cam = engine.createObject("MainCamera01");
  cam.setTag("MainCamera01");
  cam.transform().setPosition({2, 1, -10});
  struct Layer {
    Vec2 share;
    BG* bg;
  };
  std::vector<Layer> layers;
  for (Vec2 share : {Vec2{0, 0}, Vec2{1, 1}, Vec2{0.5f, 0.25f}}) {
    auto& bg = engine.createObject("layer").addComponent<BG>();
    bg.ParallaxEffactMultiplier = share;
    layers.push_back({share, &bg});
  }
  // This frame records the camera's starting place as the baseline, so the offset (2, 1) moves no
  // layer. After the move of (4, 8), the third layer ends at (4 * 0.5, 8 * 0.25) = (2, 2).
  engine.runFrame(kFrame);
  EXPECT_EQ(layers[0].bg->lastCameraPos, (Vec3{2, 1, -10}));
  cam.transform().setPosition({6, 9, -10});  // moved (4, 8)
  engine.runFrame(kFrame);
  for (const auto& l : layers) {
    Vec3 p = l.bg->transform().position();
    EXPECT_FLOAT_EQ(p.x, 4 * l.share.x);
    EXPECT_FLOAT_EQ(p.y, 8 * l.share.y);
    EXPECT_FLOAT_EQ(p.z, 0);
  }
  EXPECT_EQ(layers[2].bg->lastCameraPos, (Vec3{6, 9, -10}));
}

TEST_F(BackgroundTest, LayerFindsThePlayerHalfASecondAfterItStarts) {
  GameObject& player = engine.createObject("hero");
  player.setTag("Player");
  auto& bg = engine.createObject("layer").addComponent<BG>();
  // Twenty frames are about 0.33 s and forty about 0.67 s, so the two checks fall on either side
  // of the half second.
  engine.runFrames(20, kFrame);
  EXPECT_EQ(bg.Playertarget.get(), nullptr);
  engine.runFrames(20, kFrame);
  EXPECT_EQ(bg.Playertarget.get(), &player.transform());
}

TEST(Arenas, TheGameShipsABackgroundOfShapesWithParallaxLayersForEveryArena) {
  ContentLibrary content(std::filesystem::path(ALOFT_SOURCE_DIR) / "assets");
  Dynamic_BG defaults;
  ASSERT_EQ(defaults.Bg_Name_for_Spwaner.size(), 10u);
  for (const auto& path : defaults.Bg_Name_for_Spwaner) {
    GameObject* bg = content.tryResource(path);
    ASSERT_NE(bg, nullptr) << path;
    int layers = 0;
    for (const auto& layer : bg->children()) {
      auto* parallax = layer->getComponent<BG>();
      // Children without a parallax component are allowed; they just don't count toward the three
      // layers.
      if (!parallax) continue;
      ++layers;
      EXPECT_GE(parallax->ParallaxEffactMultiplier.x, 0) << path;
      EXPECT_LE(parallax->ParallaxEffactMultiplier.x, 1) << path;
    }
    EXPECT_GE(layers, 3) << path;
    EXPECT_GE(bg->getComponentsInChildren<ShapeRenderer>(true).size(), 20u) << path;
  }
}

}  // namespace
