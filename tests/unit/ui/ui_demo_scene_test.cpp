// The UI demo scene loads from the game's content and lays out every piece.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Canvas.h"
#include "platform/ui/DropDown.h"
#include "platform/ui/FocusManager.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widgets.h"
#include "support/TempDir.h"

using namespace aloft;

namespace {

TEST(UiDemoScene, LoadsAndLaysOutTheGridTheMapAndTheDropDown) {
  test::TempDir data;
  Engine engine({ALOFT_SOURCE_DIR "/assets", data.path()});
  engine.loadSceneNow("ui_demo");
  engine.runFrames(2);
  GameObject* grid = engine.findAnyByName("Grid");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->childCount(), 40u);
  const FrameLayout& layout = engine.system<UiSystem>()->layout();
  const UiElement* first = layout.find(*grid->child(0));
  const UiElement* sixth = layout.find(*grid->child(5));
  ASSERT_TRUE(first && sixth);
  EXPECT_FLOAT_EQ(sixth->min.x, first->min.x);  // five to a row
  EXPECT_FLOAT_EQ(sixth->min.y, first->min.y + 108);

  GameObject* map = engine.findAnyByName("Story map")->findChild("Viewport");
  auto* scroll = map->getComponent<ScrollRect>();
  EXPECT_EQ(scroll->pageCount(), 5);
  EXPECT_EQ(scroll->page(), 1);  // stored at a quarter of the way

  auto* drop = engine.findAnyByName("Page picker")->getComponent<DropDown>();
  EXPECT_EQ(drop->optionCount(), 5);
  drop->select(3);  // its binding turns the map's page
  engine.runFrames(60);
  EXPECT_EQ(scroll->page(), 3);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition, 0.75f);

  auto* focus = engine.findAnyByName("Canvas")->getComponent<FocusManager>();
  ASSERT_EQ(focus->focused.get(), grid->child(0))
      << (focus->focused.get() ? focus->focused.get()->name() : "none");
  // Hero 2, not a level button scrolled out of sight behind the grid on another page.
  focus->moveRight();
  EXPECT_EQ(focus->focused.get(), grid->child(1)) << focus->focused.get()->name();
}

}  // namespace
