// Drop-downs: the list opens and closes by its vertical scale, options come from a template or
// from the list's own buttons, and a choice reaches its bindings by name.
#include <gtest/gtest.h>

#include "platform/content/ContentLibrary.h"
#include "platform/ui/DropDown.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/Widgets.h"
#include "support/LogCheck.h"
#include "unit/platform/engine_test_components.h"
#include "unit/ui/UiFixture.h"

using namespace aloft;

namespace {

class DropDownTest : public uitest::UiTest {
 protected:
  GameObject* header = nullptr;
  GameObject* list = nullptr;
  GameObject* optionTemplate = nullptr;
  enginetest::Probe* probe = nullptr;

  // Builds a header with a caption and a list below it. With the default openSeconds of 0 the list
  // opens and closes at once, so tests that use it need no frames for that.
  DropDown& make(std::vector<std::string> options, float openSeconds = 0) {
    probe = &engine.createObject("probe").addComponent<enginetest::Probe>();
    optionTemplate = &node("Option", *canvas, {200, 40});
    optionTemplate->addComponent<Text>();
    // The template itself stays hidden, yet the options made from it must be active, which the
    // first test checks.
    optionTemplate->setActive(false);
    header = &engine.createObject("Difficulty", canvas);
    header->addComponent<UIRect>().size = {200, 40};
    GameObject& caption = node("Caption", *header, {200, 40});
    caption.addComponent<Text>();
    // The pivot is the middle of the top edge, so the list shrinks towards its top when scaled. It
    // lies 20 below the header's pivot, half the header's height of 40.
    list = &node("List", *header, {200, 10}, {0.5f, 1}, {0, -20});
    list->addComponent<VerticalLayoutGroup>().fitContent = true;
    auto& d = header->addComponent<DropDown>();
    d.container = list;
    d.caption = caption.getComponent<Text>();
    d.options = std::move(options);
    d.optionTemplate = optionTemplate;
    d.openSeconds = openSeconds;
    // push_back stores a copy, so the binding has to be complete before it is added.
    SelectionBinding b;
    b.target = &probe->gameObject();
    b.operation = "Add";  // takes the chosen index
    d.onValueChanged.push_back(b);
    d.awake();  // again, now that it is filled in
    return d;
  }
  // How far the list is open, from 0 for closed to 1 for fully open.
  float scaleY() const { return list->transform().localScale.y; }
};

TEST_F(DropDownTest, OptionsAreMadeFromTheTemplateAndAChoiceReachesTheBindings) {
  DropDown& d = make({"EASY", "NORMAL", "HELL"});
  // Stops the test if there are fewer options, since the next lines use the object at index 2.
  ASSERT_EQ(d.optionCount(), 3);
  EXPECT_EQ(d.optionObject(2)->getComponent<Text>()->text, "HELL");
  EXPECT_TRUE(d.optionObject(2)->activeSelf());
  EXPECT_EQ(scaleY(), 0);  // starts closed
  EXPECT_EQ(header->findChild("Caption")->getComponent<Text>()->text, "EASY");
  d.toggle();
  EXPECT_EQ(scaleY(), 1);
  // Pressing an option button chooses it.
  d.optionObject(2)->getComponent<Button>()->click();
  EXPECT_EQ(d.value, 2);
  EXPECT_EQ(d.selectedText(), "HELL");
  EXPECT_EQ(header->findChild("Caption")->getComponent<Text>()->text, "HELL");
  EXPECT_FALSE(d.isOpen);
  EXPECT_EQ(scaleY(), 0);
  // The total is exactly 2, so neither filling in the drop-down nor opening it may have called the
  // binding.
  EXPECT_EQ(probe->calls, 2);  // Add(2)
  // No such option: nothing changes and nothing is called.
  aloft::test::ExpectLog noOption("drop-down 'Difficulty' has no option");
  // One index past the end and one before the start; the valid ones are 0 to 2.
  d.select(7);
  d.select(-1);
  EXPECT_EQ(d.value, 2);
  EXPECT_EQ(probe->calls, 2);
}

TEST_F(DropDownTest, TheListScalesOpenOverItsTimeAndClosedOptionsCannotBeTouched) {
  DropDown& d = make({"A", "B"}, 0.1f);
  frames();
  ui().refresh();
  GameObject* b = d.optionObject(1);
  const UiElement* e = ui().layout().find(*b);
  ASSERT_NE(e, nullptr);
  // The point is the middle of the closed option's own box, the likeliest place for a stray hit.
  EXPECT_NE(ui().layout().hit((e->min + e->max) * 0.5f), b) << "a closed list is zero high";
  d.toggle();
  // Three frames of 1/60 s are half of the 0.1 s, hence a scale of 0.5; three more complete it.
  frames(3);  // 0.05 s of 0.1
  EXPECT_NEAR(scaleY(), 0.5f, 1e-4);
  frames(3);
  EXPECT_EQ(scaleY(), 1);
  // Looked up again because opening the list has moved and resized the option's box.
  const UiElement* open = ui().layout().find(*b);
  EXPECT_EQ(ui().layout().hit((open->min + open->max) * 0.5f), b);
  d.toggle();
  frames(6);
  EXPECT_EQ(scaleY(), 0);
}

TEST_F(DropDownTest, AListsOwnButtonsAreTheOptionsAndKeepTheirBindings) {
  // Without option texts the list stays empty at first. The buttons are added afterwards, so
  // awake() has to run once more to find them.
  DropDown& d = make({});
  for (const char* name : {"easy", "normal"}) {
    GameObject& o = node(name, *list, {200, 40});
    // The button's text becomes the option's text, which selectedText() returns after the click.
    o.addComponent<Text>().text = name;
    auto& b = o.addComponent<Button>();
    ButtonBinding own;
    own.target = &probe->gameObject();
    own.operation = "Ping";
    b.onClick.push_back(own);
  }
  d.awake();
  ASSERT_EQ(d.optionCount(), 2);
  d.open();
  list->child(1)->getComponent<Button>()->click();
  EXPECT_EQ(d.value, 1);
  EXPECT_EQ(d.selectedText(), "normal");
  // Ping counts 1 and Add(1) adds 1; a total of 1 would mean that one of the two bindings was
  // lost.
  EXPECT_EQ(probe->calls, 2);  // its own Ping, then Add(1)
  EXPECT_FALSE(d.isOpen);
}

TEST_F(DropDownTest, ATapOnTheDropDownOpensAndClosesIt) {
  DropDown& d = make({"A"});
  frames();
  const Vec2 at = box(*header).centre();
  // A tap is a press and a release at the same point, and each touch call runs one frame.
  touch(1, UiPointerEvent::Phase::Down, at);
  touch(1, UiPointerEvent::Phase::Up, at);
  EXPECT_TRUE(d.isOpen);
  touch(1, UiPointerEvent::Phase::Down, at);
  touch(1, UiPointerEvent::Phase::Up, at);
  EXPECT_FALSE(d.isOpen);
  // Open, a touch inside the list keeps it open; one elsewhere closes it.
  d.open();
  frames();
  touch(2, UiPointerEvent::Phase::Down, box(*d.optionObject(0)).centre());
  // Checked while the finger is still down, before a release could choose the option.
  EXPECT_TRUE(d.isOpen);
  touch(2, UiPointerEvent::Phase::Up, {0, 0});
  // A new pointer id, at a point meant to lie outside both header and list. The press alone closes
  // the list, without waiting for the release.
  touch(3, UiPointerEvent::Phase::Down, {100, 100});
  EXPECT_FALSE(d.isOpen);
  touch(3, UiPointerEvent::Phase::Up, {100, 100});
}

TEST(DropDownContent, ABindingToAnOperationThatCannotTakeTheIndexIsAContentError) {
  test::AssetsFixture fx;
  fx.write("build.json", R"({"scenes": ["s"]})");
  // The first binding is valid and the second is not, so the 1 that ends the expected path shows
  // that the loader names the faulty entry and not just the field.
  fx.write("scenes/s.json", R"({"objects": [
      {"name": "P", "components": [{"type": "Probe"}]},
      {"name": "D", "components": [{"type": "DropDown", "fields": {
        "onValueChanged": [{"target": {"object": "P"}, "operation": "Add"},
                           {"target": {"object": "P"}, "operation": "label"}]}}]}]})");
  Engine e({fx.assets(), fx.data()});
  // Caught by hand because the message has to be examined. An exception of another type is not
  // caught here and fails the test.
  try {
    e.loadSceneNow("s");
    FAIL() << "loaded";
  } catch (const ContentError& err) {
    const std::string what = err.what();
    EXPECT_NE(what.find("/objects/1/components/0/fields/onValueChanged/1"), std::string::npos)
        << what;
    EXPECT_NE(what.find("no component with an operation 'label'"), std::string::npos) << what;
  }
}

}  // namespace
