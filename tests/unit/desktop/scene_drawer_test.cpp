// Building a frame: what is drawn, in which order, where the UI sits and what a touch reaches.
#include <gtest/gtest.h>

#include "platform/camera/CameraBrain.h"
#include "platform/core/Engine.h"
#include "platform/render/Canvas.h"
#include "platform/render/SceneDrawer.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/ui/Widgets.h"
#include "support/AssetsFixture.h"

using namespace aloft;

namespace {

class SceneDrawerTest : public ::testing::Test {
 protected:
  test::AssetsFixture fx;
  Engine engine{{fx.assets(), fx.data()}};
  CameraView view;  // centre (0, 0), 5 units up and down: 72 pixels a unit
  DrawList list;
  FrameLayout layout;

  ShapeRenderer& shape(const char* name, Color c, int order, float z = 0,
                       GameObject* parent = nullptr) {
    GameObject& o = engine.createObject(name, parent);
    o.transform().localPosition = {0, 0, z};
    auto& s = o.addComponent<ShapeRenderer>();
    s.color = c;
    s.sortingOrder = order;
    return s;
  }
  // The colours of the frame's triangles, in drawing order, one entry per run of one colour.
  std::vector<Color> colours() {
    std::vector<Color> out;
    for (const auto& b : list.batches())
      for (const auto& v : b.vertices)
        if (out.empty() || !(out.back() == v.color)) out.push_back(v.color);
    return out;
  }
  GameObject& ui(const char* name, GameObject& parent, Vec2 pos, Vec2 size) {
    GameObject& o = engine.createObject(name, &parent);
    o.transform().localPosition = {pos.x, pos.y, 0};
    o.addComponent<UIRect>().size = size;
    return o;
  }
};

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

TEST_F(SceneDrawerTest, WorldDrawsBySortingOrderThenFartherFirstThenSceneOrder) {
  shape("front", kRed, 5);
  shape("far", kGreen, 0, 3);
  shape("near", kBlue, 0, -1);
  BuildFrame(engine, view, list, layout);
  EXPECT_EQ(colours(), (std::vector<Color>{kGreen, kBlue, kRed}));
}

TEST_F(SceneDrawerTest, HiddenObjectsAndDisabledRenderersDrawNothing) {
  shape("shown", kRed, 0);
  ShapeRenderer& off = shape("disabled", kGreen, 0);
  off.setEnabled(false);
  GameObject& parent = engine.createObject("hidden parent");
  shape("child", kBlue, 0, 0, &parent);
  parent.setActive(false);
  BuildFrame(engine, view, list, layout);
  EXPECT_EQ(colours(), (std::vector<Color>{kRed}));
}

TEST_F(SceneDrawerTest, CameraViewMapsWorldUnitsToReferencePixels) {
  view.centre = {2, 1};
  view.orthographicSize = 4;  // 90 pixels a unit
  EXPECT_FLOAT_EQ(view.worldToScreen({2, 1}).x, 640);
  EXPECT_FLOAT_EQ(view.worldToScreen({3, 2}).x, 730);
  EXPECT_FLOAT_EQ(view.worldToScreen({3, 2}).y, 270);  // up the world is up the screen
  Vec2 back = view.screenToWorld({730, 270});
  EXPECT_FLOAT_EQ(back.x, 3);
  EXPECT_FLOAT_EQ(back.y, 2);
}

TEST_F(SceneDrawerTest, CanvasChildrenSitInReferencePixelsFromTheCentreByTheirPivot) {
  GameObject& canvas = engine.createObject("Canvas");
  canvas.addComponent<Canvas>();
  GameObject& bar = ui("bar", canvas, {100, 50}, {200, 40});
  bar.addComponent<Image>();
  GameObject& corner = ui("corner", canvas, {-640, 360}, {50, 20});
  corner.getComponent<UIRect>()->pivot = {0, 1};  // its top left corner on the screen's
  corner.addComponent<Image>();
  BuildFrame(engine, view, list, layout);
  const UiElement* b = layout.find(bar);
  ASSERT_NE(b, nullptr);
  EXPECT_FLOAT_EQ(b->min.x, 640);
  EXPECT_FLOAT_EQ(b->min.y, 290);
  EXPECT_FLOAT_EQ(b->max.x, 840);
  EXPECT_FLOAT_EQ(b->max.y, 330);
  const UiElement* c = layout.find(corner);
  EXPECT_FLOAT_EQ(c->min.x, 0);
  EXPECT_FLOAT_EQ(c->min.y, 0);
  EXPECT_FLOAT_EQ(c->max.x, 50);
  EXPECT_FLOAT_EQ(c->max.y, 20);
}

TEST_F(SceneDrawerTest, UiDrawsOverTheWorldParentsBeforeChildren) {
  GameObject& canvas = engine.createObject("Canvas");
  canvas.addComponent<Canvas>();
  GameObject& panel = ui("panel", canvas, {0, 0}, {300, 300});
  panel.addComponent<Image>().color = kGreen;
  ui("label", panel, {0, 0}, {100, 100}).addComponent<Image>().color = kBlue;
  shape("world", kRed, 1000);
  BuildFrame(engine, view, list, layout);
  EXPECT_EQ(colours(), (std::vector<Color>{kRed, kGreen, kBlue}));
}

TEST_F(SceneDrawerTest, SliderFillsItsShareOfTheTrack) {
  GameObject& canvas = engine.createObject("Canvas");
  canvas.addComponent<Canvas>();
  GameObject& bar = ui("health", canvas, {0, 0}, {400, 20});
  bar.addComponent<Image>().color = kGreen;
  bar.addComponent<Slider>().setValue(0.25f);
  BuildFrame(engine, view, list, layout);
  float maxX = 0;
  for (const auto& b : list.batches())
    for (const auto& v : b.vertices)
      if (v.color.g > 0.9f && v.color.r < 0.1f) maxX = std::max(maxX, v.x);
  // The track spans 440..840; its fill (inside a 2-pixel rim) reaches a quarter of the way.
  EXPECT_NEAR(maxX, 442 + 396 * 0.25f, 1.0f);
}

TEST_F(SceneDrawerTest, ATouchReachesTheTopmostControlAboveThePictureItLandsOn) {
  GameObject& canvas = engine.createObject("Canvas");
  canvas.addComponent<Canvas>();
  GameObject& back = ui("back", canvas, {0, 0}, {400, 400});
  back.addComponent<Image>();
  back.addComponent<Button>();
  GameObject& front = ui("front", canvas, {0, 0}, {100, 100});
  front.addComponent<Image>();
  front.addComponent<Button>();
  GameObject& icon = ui("icon", front, {0, 0}, {50, 50});
  icon.addComponent<Image>();
  GameObject& decoration = ui("decoration", canvas, {-400, 0}, {100, 100});
  decoration.addComponent<Image>();
  BuildFrame(engine, view, list, layout);

  EXPECT_EQ(layout.hit({640, 360}), &icon);
  EXPECT_EQ(TouchTargetFor(layout.hit({640, 360})), &front);  // the icon's button
  EXPECT_EQ(TouchTargetFor(layout.hit({780, 360})), &back);
  EXPECT_EQ(TouchTargetFor(layout.hit({240, 360})), nullptr);  // a picture only
  EXPECT_EQ(layout.hit({5, 5}), nullptr);
  icon.getComponent<Image>()->raycastTarget = false;
  BuildFrame(engine, view, list, layout);
  EXPECT_EQ(layout.hit({640, 360}), &front);
}

TEST_F(SceneDrawerTest, PressedButtonsDrawDarkerAndLower) {
  GameObject& canvas = engine.createObject("Canvas");
  canvas.addComponent<Canvas>();
  GameObject& b = ui("button", canvas, {0, 0}, {100, 100});
  b.addComponent<Image>().color = kRed;
  auto& button = b.addComponent<Button>();
  BuildFrame(engine, view, list, layout);
  const float top = layout.find(b)->min.y;
  button.pressed = true;
  BuildFrame(engine, view, list, layout);
  EXPECT_GT(layout.find(b)->min.y, top);
  EXPECT_LT(colours().front().r, 0.9f);
}

}  // namespace

// A hero preview: a figure inside a canvas stands in its box, as tall as the box allows, and
// faces as the object's scale says.
TEST_F(SceneDrawerTest, AFigureInACanvasStandsInItsBox) {
  fx.write("skeletons/hero.json", R"({
    "bones": [{"name": "root"},
              {"name": "torso", "parent": "root", "rotation": 90, "length": 0.4},
              {"name": "arm", "parent": "torso", "x": 0.4, "rotation": 0, "length": 0.25}],
    "slots": [{"name": "body", "bone": "torso", "shape": "limb", "color": "outfit", "width": 0.2},
              {"name": "arm", "bone": "arm", "shape": "limb", "color": "outfit", "width": 0.1}],
    "palette": {"outfit": [1, 0, 0]}})");
  GameObject& canvas = engine.createObject("Canvas");
  canvas.addComponent<Canvas>();
  auto bounds = [&](float facing) {
    list.clear();
    GameObject& box = ui("preview", canvas, {-300, 0}, {200, 340});
    box.transform().localScale = {facing, 1, 1};
    box.addComponent<SkeletonAnimation>().skeleton = "hero";
    BuildFrame(engine, view, list, layout);
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const auto& b : list.batches())
      for (const auto& v : b.vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
      }
    engine.destroy(box);
    engine.runFrame(1.0 / 60.0);
    return std::pair{lo, hi};
  };
  const auto [lo, hi] = bounds(1);
  // The box spans x 240..440 and y 190..530 on the screen; the figure's root is its centre.
  EXPECT_GE(lo.x, 240);
  EXPECT_LE(hi.x, 440);
  EXPECT_GE(lo.y, 190);
  EXPECT_LE(hi.y, 360 + 30);   // it stands up from the root (a limb's rounded end below it)
  EXPECT_LT(lo.y, 360 - 100);  // and reaches well up the box
  const auto [mlo, mhi] = bounds(-1);
  EXPECT_NEAR(mlo.x - 340, 340 - hi.x, 1.0f);  // mirrored about the box's middle
  EXPECT_NEAR(mhi.x - 340, 340 - lo.x, 1.0f);
}
