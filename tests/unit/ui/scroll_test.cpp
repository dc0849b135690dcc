// Scroll views: drags past the threshold, flings that slow down, elastic and clamped edges,
// snapping to pages, the normalised position, and clipping of drawing and touches.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/ScrollRect.h"
#include "platform/ui/Widgets.h"
#include "unit/platform/engine_test_components.h"
#include "unit/ui/UiFixture.h"

using namespace aloft;
using Phase = UiPointerEvent::Phase;

namespace {

// A 400 x 300 viewport in the middle of the screen (440..840 by 210..510).
class ScrollTest : public uitest::UiTest {
 protected:
  GameObject* view = nullptr;
  GameObject* content = nullptr;
  ScrollRect* scroll = nullptr;

  void make(Vec2 contentSize, bool horizontal, bool vertical) {
    view = &node("View", *canvas, {400, 300});
    content = &node("Content", *view, contentSize, {0, 1});
    scroll = &view->addComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = horizontal;
    scroll->vertical = vertical;
    frames();
  }
  Vec2 pos() const { return content->transform().localPosition.xy(); }
  Button& button(const char* name, Vec2 at, Vec2 size, enginetest::Probe& probe) {
    GameObject& o = node(name, *content, size, {0.5f, 0.5f}, at);
    auto& b = o.addComponent<Button>();
    ButtonBinding bind;
    bind.target = &probe.gameObject();
    bind.operation = "Ping";
    b.onClick.push_back(bind);
    return b;
  }
};

TEST_F(ScrollTest, ADragMovesTheContentOnlyPastTheThreshold) {
  make({400, 1200}, false, true);
  EXPECT_EQ(pos(), (Vec2{-200, 150}));  // the list's top at the viewport's top
  dragBy({640, 400}, {0, -3}, 3, false);
  EXPECT_EQ(pos().y, 150);  // 9 pixels: still a touch
  touch(1, Phase::Move, {640, 300});
  EXPECT_EQ(pos().y, 250);  // the whole way once it drags, from where it began
  EXPECT_TRUE(scroll->dragging);
  touch(1, Phase::Move, {700, 300});
  EXPECT_EQ(pos().x, -200);  // it does not scroll sideways
}

TEST_F(ScrollTest, PullingPastAnEdgeIsElasticAndSpringsBackOrIsClamped) {
  make({400, 1200}, false, true);
  scroll->inertia = false;
  dragBy({640, 300}, {0, 50}, 4, false);  // 200 pixels down at the top
  const float pulled = pos().y;
  EXPECT_LT(pulled, 150);
  EXPECT_GT(pulled, -50);  // shows less than it was pulled
  EXPECT_NEAR(pulled, 150 - 300 * (1 - 1 / (200 * 0.55f / 300 + 1)), 1e-3);
  touch(1, Phase::Up, {640, 500});
  frames(120);
  EXPECT_EQ(pos().y, 150);  // exactly back at the edge

  scroll->elastic = false;
  dragBy({640, 300}, {0, 50}, 4, false);
  EXPECT_EQ(pos().y, 150);
  touch(1, Phase::Up, {640, 500});
  dragBy({640, 500}, {0, -100}, 12);  // 1200 pixels up: stops at the bottom
  frames(60);
  EXPECT_EQ(pos().y, 1050);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition, 0);
}

TEST_F(ScrollTest, AFlingGoesOnSlowingDownAndIsTheSameEveryRun) {
  make({400, 3000}, false, true);
  dragBy({640, 450}, {0, -20}, 5, false);  // 20 pixels a frame: 1200 a second
  EXPECT_NEAR(scroll->velocity.y, 1200, 0.5);
  const float released = pos().y;
  touch(1, Phase::Up, {640, 350});
  std::vector<float> trail;
  for (int i = 0; i < 300; ++i) {
    frames();
    trail.push_back(pos().y);
  }
  EXPECT_EQ(scroll->velocity.y, 0);  // at rest after five seconds
  const float travel = trail.back() - released;
  // 0.135 of the speed is left after a second: about 590 pixels of glide in all.
  EXPECT_GT(travel, 560);
  EXPECT_LT(travel, 600);
  for (std::size_t i = 2; i < trail.size(); ++i)
    EXPECT_LE(trail[i] - trail[i - 1], trail[i - 1] - trail[i - 2] + 1e-4f) << "speeds up at " << i;

  // The same drag in a fresh view glides to the same place, bit for bit.
  const float first = trail.back();
  content->transform().localPosition.y = 150;
  scroll->velocity = {};
  frames();
  dragBy({640, 450}, {0, -20}, 5);
  frames(300);
  EXPECT_EQ(pos().y, first);

  // A rate out of range from content stops the glide rather than making it undefined.
  scroll->decelerationRate = -1;
  dragBy({640, 450}, {0, -20}, 5);
  frames(5);
  EXPECT_TRUE(std::isfinite(pos().y));
  EXPECT_EQ(scroll->velocity.y, 0);

  scroll->inertia = false;
  content->transform().localPosition.y = 150;
  dragBy({640, 450}, {0, -20}, 5);
  const float stop = pos().y;
  frames(10);
  EXPECT_EQ(pos().y, stop);
}

TEST_F(ScrollTest, SnappingSettlesOnTheNearestPageOrTheNextOneWhenFlicked) {
  make({2000, 300}, true, false);  // five pages of 400
  scroll->snap = true;
  struct Case {
    const char* what;
    float step;
    int steps;
    int page;
  };
  const Case cases[] = {
      {"a slow short drag falls back", -5, 30, 0},  // 150 pixels at 300 a second
      {"a slow long drag passes half way", -5, 50, 1},
      {"a quick flick turns one page", -30, 3, 2},
      {"a quick flick back", 30, 3, 1},
      {"a long fast drag still turns one page", -40, 20, 2},
  };
  for (const Case& c : cases) {
    dragBy({640, 360}, {c.step, 0}, c.steps);
    frames(60);
    EXPECT_EQ(scroll->page(), c.page) << c.what;
    EXPECT_EQ(pos().x, -200 - 400 * c.page) << c.what;
  }
  EXPECT_EQ(scroll->pageCount(), 5);
  scroll->goToPage(4);
  frames(60);
  dragBy({640, 360}, {-30, 0}, 3);  // past the last page
  frames(120);
  EXPECT_EQ(scroll->page(), 4);
  EXPECT_EQ(pos().x, -1800);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition, 1);
}

// A control just past the viewport's edge (a key moving the focus onto the next page) turns
// to the page that shows it, not back to the nearest one, which still hides it.
TEST_F(ScrollTest, ShowingABoxOnASnappedViewTurnsToThePageThatHoldsIt) {
  make({2000, 300}, true, false);  // five pages of 400, the viewport at 440..840
  scroll->snap = true;
  const UiBox viewport{{440, 210}, {840, 510}};
  scroll->scrollToShow({{850, 300}, {910, 360}}, viewport, 1);
  frames(60);
  EXPECT_EQ(scroll->page(), 1);
  scroll->scrollToShow({{380, 300}, {430, 360}}, viewport, 1);
  frames(60);
  EXPECT_EQ(scroll->page(), 0);
  scroll->scrollToShow({{500, 300}, {560, 360}}, viewport, 1);  // already in view
  frames(60);
  EXPECT_EQ(scroll->page(), 0);
}

TEST_F(ScrollTest, TheNormalisedPositionCanBeWrittenAndFollowsTheContent) {
  make({2000, 300}, true, false);
  scroll->horizontalNormalizedPosition = 0.5f;  // as a script or stored setting would
  frames();
  EXPECT_EQ(pos().x, -1000);
  // Game code may move the content itself; the field follows.
  content->transform().localPosition.x = -600;
  frames();
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition, 0.25f);
  // Out of range writes stop at the ends.
  scroll->setHorizontalPosition(3);
  EXPECT_EQ(pos().x, -1800);
  // A view whose content fits has nowhere to go.
  content->getComponent<UIRect>()->size = {300, 300};
  scroll->setHorizontalPosition(1);
  EXPECT_EQ(pos().x, -200);
}

TEST_F(ScrollTest, ValueChangedBindingsRunOnlyInFramesTheContentMoved) {
  make({400, 1200}, false, true);
  GameObject& po = engine.createObject("probe");
  auto& probe = po.addComponent<enginetest::Probe>();
  ButtonBinding b;
  b.target = &po;
  b.operation = "Ping";
  scroll->onValueChanged.push_back(b);
  frames(5);
  EXPECT_EQ(probe.calls, 0);
  dragBy({640, 400}, {0, -20}, 3, false);
  EXPECT_EQ(probe.calls, 3);
  frames(5);  // held still
  EXPECT_EQ(probe.calls, 3);
}

TEST_F(ScrollTest, ATapPressesAButtonInsideButADragDoesNot) {
  make({400, 1200}, false, true);
  auto& probe = engine.createObject("probe").addComponent<enginetest::Probe>();
  button("Row", {200, -60}, {380, 80}, probe);  // screen 250..330
  frames();
  touch(1, Phase::Down, {640, 300});
  touch(1, Phase::Move, {640, 304});  // a wobble under the threshold
  touch(1, Phase::Up, {640, 304});
  EXPECT_EQ(probe.calls, 1);
  dragBy({640, 300}, {0, -25}, 4);
  EXPECT_EQ(probe.calls, 1);
  EXPECT_GT(pos().y, 150);
}

TEST_F(ScrollTest, ContentOutsideTheViewportIsNeitherTouchedNorDrawn) {
  make({400, 1200}, false, true);
  auto& probe = engine.createObject("probe").addComponent<enginetest::Probe>();
  Button& below = button("Below", {200, -340}, {380, 80}, probe);  // screen 510..590
  Button& half = button("Half", {200, -280}, {380, 80}, probe);    // screen 450..530
  below.gameObject().addComponent<Image>().color = {1, 0, 0, 1};
  frames();
  EXPECT_NE(ui().layout().hit({640, 550}), &below.gameObject());
  EXPECT_NE(ui().layout().hit({640, 520}), &half.gameObject());  // its hidden half
  EXPECT_EQ(ui().layout().hit({640, 480}), &half.gameObject());
  // Scrolled up by 100, the lower button comes into view and can be touched.
  content->transform().localPosition.y = 250;
  frames();
  EXPECT_EQ(ui().layout().hit({640, 480}), &below.gameObject());

  // Drawing: the red button is cut at the viewport's bottom edge.
  CameraView view;
  DrawList list;
  FrameLayout drawn;
  content->transform().localPosition.y = 180;  // red spans 440..520 on screen
  ui().refresh();
  BuildFrame(engine, view, list, drawn);
  float lowest = 0;
  int red = 0;
  for (const auto& batch : list.batches())
    for (const auto& v : batch.vertices)
      if (v.color == Color{1, 0, 0, 1}) {
        ++red;
        lowest = std::max(lowest, v.y);
      }
  EXPECT_GT(red, 0);
  EXPECT_FLOAT_EQ(lowest, 510);
  EXPECT_EQ(drawn.hit({640, 515}), nullptr);
}

TEST_F(ScrollTest, TextInsideAViewportCarriesItsClip) {
  make({400, 1200}, false, true);
  GameObject& label = node("label", *content, {380, 40}, {0.5f, 0.5f}, {200, -20});
  label.addComponent<Text>().text = "Level 1";
  CameraView view;
  DrawList list;
  FrameLayout layout;
  BuildFrame(engine, view, list, layout);
  bool found = false;
  for (const auto& batch : list.batches())
    if (batch.kind == DrawBatch::Kind::Text && batch.text.text == "Level 1") {
      found = true;
      EXPECT_TRUE(batch.text.clipped);
      EXPECT_EQ(batch.text.clipMin, (Vec2{440, 210}));
      EXPECT_EQ(batch.text.clipMax, (Vec2{840, 510}));
    }
  EXPECT_TRUE(found);
}

}  // namespace
