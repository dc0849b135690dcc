// Focus moves by keys and gamepad: nearest control in the direction, only shown and interactable
// ones, pressing the focused one, the outline, and scrolling a focused control into view.
#include <gtest/gtest.h>

#include "platform/ui/DropDown.h"
#include "platform/ui/FocusManager.h"
#include "platform/ui/PanelTransition.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Widgets.h"
#include "unit/platform/engine_test_components.h"
#include "unit/ui/UiFixture.h"

using namespace aloft;

namespace {

// A 3 x 3 grid of buttons; pressing button (row, column) adds 10 * row + column + 1.
class FocusTest : public uitest::UiTest {
 protected:
  FocusManager* focus = nullptr;
  enginetest::Probe* probe = nullptr;
  GameObject* grid[3][3] = {};

  void SetUp() override {
    UiTest::SetUp();
    focus = &canvas->addComponent<FocusManager>();
    probe = &engine.createObject("probe").addComponent<enginetest::Probe>();
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) {
        std::string name = "b" + std::to_string(r) + std::to_string(c);
        GameObject& o = node(name.c_str(), *canvas, {100, 60}, {0.5f, 0.5f},
                             {-120.0f + 120 * c, 80.0f - 80 * r});
        ButtonBinding b;
        b.target = &probe->gameObject();
        b.operation = "Add";
        b.argument = 10 * r + c + 1;
        o.addComponent<Button>().onClick.push_back(b);
        grid[r][c] = &o;
      }
    frames();
  }
  GameObject* press(UiNavigation move) {
    engine.input().queueNavigation(move);
    frames();
    return focus->focused.get();
  }
};

TEST_F(FocusTest, KeysMoveToTheNearestControlInTheirDirection) {
  EXPECT_EQ(press(UiNavigation::Right), grid[0][0]);  // the first move lands on the upper left
  EXPECT_TRUE(focus->outlineVisible);
  struct Step {
    UiNavigation move;
    int row, col;
  };
  const Step steps[] = {
      {UiNavigation::Right, 0, 1}, {UiNavigation::Down, 1, 1},
      {UiNavigation::Down, 2, 1},  {UiNavigation::Down, 2, 1},  // nothing below: it stays
      {UiNavigation::Left, 2, 0},  {UiNavigation::Left, 2, 0},
      {UiNavigation::Up, 1, 0},    {UiNavigation::Right, 1, 1},
  };
  for (const Step& s : steps)
    EXPECT_EQ(press(s.move), grid[s.row][s.col]) << "to " << s.row << "," << s.col;
}

TEST_F(FocusTest, HiddenAndDisabledControlsAreSkipped) {
  focus->focused = grid[1][0];
  grid[1][1]->getComponent<Button>()->interactable = false;
  EXPECT_EQ(press(UiNavigation::Right), grid[1][2]);
  grid[1][0]->setActive(false);
  // Left of b12, with b11 disabled and b10 hidden, is a control of another row.
  GameObject* left = press(UiNavigation::Left);
  EXPECT_TRUE(left == grid[0][1] || left == grid[2][1]);
  EXPECT_NE(focus->focused.get(), grid[1][0]);
  EXPECT_NE(focus->focused.get(), grid[1][1]);
  // A first move starts on the chosen control when there is one.
  focus->focused.reset();
  focus->firstSelected = grid[2][2];
  EXPECT_EQ(press(UiNavigation::Up), grid[2][2]);
}

TEST_F(FocusTest, SubmitPressesTheFocusedControlAndATouchHidesTheOutline) {
  press(UiNavigation::Down);   // b00
  press(UiNavigation::Down);   // b10
  press(UiNavigation::Right);  // b11
  press(UiNavigation::Submit);
  EXPECT_EQ(probe->calls, 12);
  // The outline is drawn round the focused control.
  CameraView view;
  DrawList list;
  FrameLayout layout;
  BuildFrame(engine, view, list, layout);
  int outline = 0;
  for (const auto& b : list.batches())
    for (const auto& v : b.vertices) outline += v.color == focus->outlineColor;
  EXPECT_GT(outline, 0);
  // A touch on another button focuses it quietly.
  const Vec2 at = box(*grid[2][2]).centre();
  touch(1, UiPointerEvent::Phase::Down, at);
  touch(1, UiPointerEvent::Phase::Up, at);
  EXPECT_EQ(probe->calls, 12 + 23);
  EXPECT_EQ(focus->focused.get(), grid[2][2]);
  EXPECT_FALSE(focus->outlineVisible);
  BuildFrame(engine, view, list, layout);
  outline = 0;
  for (const auto& b : list.batches())
    for (const auto& v : b.vertices) outline += v.color == focus->outlineColor;
  EXPECT_EQ(outline, 0);
}

TEST_F(FocusTest, ADropDownTakesTheFocusAndOpensOnSubmit) {
  GameObject& d = node("drop", *canvas, {200, 40}, {0.5f, 0.5f}, {0, -200});
  auto& dd = d.addComponent<DropDown>();
  dd.openSeconds = 0;
  frames();
  focus->focused = grid[2][1];
  EXPECT_EQ(press(UiNavigation::Down), &d);
  press(UiNavigation::Submit);
  EXPECT_TRUE(dd.isOpen);
}

class ScrollFocusTest : public uitest::UiTest {};

TEST_F(ScrollFocusTest, AFocusedControlInsideAScrollViewIsScrolledIntoView) {
  auto& focus = canvas->addComponent<FocusManager>();
  GameObject& view = node("View", *canvas, {400, 300});
  GameObject& list = node("List", view, {400, 1000}, {0, 1});
  auto& scroll = view.addComponent<ScrollRect>();
  scroll.content = &list;
  scroll.horizontal = false;
  std::vector<GameObject*> rows;
  for (int i = 0; i < 10; ++i) {
    GameObject& row = node(("row " + std::to_string(i)).c_str(), list, {380, 80}, {0.5f, 0.5f},
                           {200, -50.0f - 100 * i});
    row.addComponent<Button>();
    rows.push_back(&row);
  }
  frames();
  focus.focused = rows[0];
  for (int i = 1; i <= 6; ++i) {
    engine.input().queueNavigation(UiNavigation::Down);
    frames();
    ASSERT_EQ(focus.focused.get(), rows[i]) << i;
  }
  frames();
  const UiBox shown = box(*rows[6]), viewport = box(view);
  EXPECT_GE(shown.min.y, viewport.min.y);
  EXPECT_LE(shown.max.y, viewport.max.y);
  EXPECT_FLOAT_EQ(shown.max.y, viewport.max.y);  // the least scroll that shows it
}

}  // namespace

// A panel over the grid: its controls alone take the focus while it is shown, it gives its first
// control the focus and hands the focus back when it hides; a focused control that goes leaves
// the next move on the control nearest to it.
TEST_F(FocusTest, APanelOverControlsTakesTheFocusAndGivesItBack) {
  focus->focused = grid[1][1];
  GameObject& panel = node("panel", *canvas, {400, 300}, {0.5f, 0.5f}, {0, 0});
  panel.setActive(false);
  panel.addComponent<Image>().raycastTarget = true;  // it covers the grid
  GameObject& ok = node("ok", panel, {100, 60}, {0.5f, 0.5f}, {-60, 0});
  GameObject& no = node("no", panel, {100, 60}, {0.5f, 0.5f}, {60, 0});
  ok.addComponent<Button>();
  no.addComponent<Button>();
  panel.addComponent<PanelTransition>().firstSelected = &ok;
  panel.setActive(true);
  frames(20);  // past the easing in
  EXPECT_EQ(focus->focused.get(), &ok);
  EXPECT_EQ(press(UiNavigation::Right), &no);
  EXPECT_EQ(press(UiNavigation::Down), &no);  // the grid under the panel cannot be reached
  focus->focused = &ok;
  panel.setActive(false);
  frames();
  EXPECT_EQ(focus->focused.get(), grid[1][1]);
  // The focused control hides: the next move lands on the nearest one.
  focus->focused = grid[0][1];
  EXPECT_EQ(press(UiNavigation::Right), grid[0][2]);
  grid[0][2]->setActive(false);
  frames();
  EXPECT_EQ(press(UiNavigation::Left), grid[1][2]);
}

// While a panel eases in, neither a tap nor Enter presses a button.
TEST_F(FocusTest, APanelEasingInTakesNoPresses) {
  GameObject& panel = node("panel", *canvas, {400, 300}, {0.5f, 0.5f}, {0, 0});
  panel.setActive(false);
  panel.addComponent<PanelTransition>().seconds = 0.5f;
  panel.setActive(true);
  focus->focused = grid[0][0];
  press(UiNavigation::Submit);
  auto* b = grid[2][2]->getComponent<Button>();
  b->onPointerDown();
  b->onPointerUp();
  EXPECT_EQ(probe->calls, 0);
  frames(40);
  press(UiNavigation::Submit);
  EXPECT_EQ(probe->calls, 1);
}
