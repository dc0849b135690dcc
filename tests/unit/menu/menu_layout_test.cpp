// The menu scene as a player's thumb meets it: with every panel shown, each button is at least
// 44 x 44 reference pixels (a phone's touch target at 1280 x 720), and each text is drawn at a
// size a phone can show.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/ui/FittedText.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widgets.h"
#include "support/TempDir.h"

using namespace aloft;

namespace {

void ShowAll(GameObject& o) {
  o.setActive(true);
  for (const auto& ch : o.children()) ShowAll(*ch);
}

TEST(MenuLayout, EveryButtonIsATouchTargetAndEveryTextIsReadable) {
  test::TempDir data;
  Engine engine({ALOFT_SOURCE_DIR "/assets", data.path()});
  engine.loadSceneNow("menu");
  engine.runFrames(2);
  GameObject* menu = engine.findAnyByName("Menu");
  ASSERT_NE(menu, nullptr);
  // Every panel shown at its resting size, lists open.
  ShowAll(*menu);
  if (GameObject* list = engine.findAnyByName("Difficulty list"))
    list->transform().localScale.y = 1;
  engine.runFrames(30);
  const FrameLayout& layout = engine.system<UiSystem>()->layout();
  int buttons = 0;
  for (const UiElement& e : layout.ui) {
    GameObject* o = e.object.get();
    if (!o) continue;
    if (o->getComponent<Button>()) {
      ++buttons;
      EXPECT_GE(e.max.x - e.min.x, 44) << o->name();
      EXPECT_GE(e.max.y - e.min.y, 44) << o->name();
    }
    if (auto* t = o->getComponent<Text>(); t && !t->text.empty()) {
      const auto* fit = o->getComponent<FittedText>();
      const float size = fit ? fit->fittedFontSize : t->fontSize;
      EXPECT_GE(size, 18) << o->name() << ": \"" << t->text << "\"";
    }
  }
  EXPECT_GT(buttons, 40);
}

}  // namespace
