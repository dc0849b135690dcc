// The menu's content is checked at start-up: a panel or text the menu's controllers use that the
// scene does not set, a button bound to an operation its controller does not have, and a button
// calling a controller its scene lacks all stop the start naming the file and the place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/MenuSceneCheck.h"
#include "platform/content/ContentLibrary.h"
#include "support/AssetsFixture.h"

namespace {

// Writes a small menu through the assets fixture, runs CheckMenuScenes over it and compares the
// text of the ContentError it throws with the place and wording expected. With no arguments
// writeMenu gives a complete menu; each argument spoils one thing, a field left off either
// controller or the button's binding. error() checks whatever the fixture holds at that moment, so
// a case writes first and asks afterwards. The last test leaves the fixture aside and runs the
// same check on the game's real assets.
const std::vector<std::string> kMenuFields = {"Mode_selection",
                                              "VSmode_menu_extension",
                                              "story_mode",
                                              "tessar_exam",
                                              "Practice",
                                              "StoryModeCharacterSelection",
                                              "Player_selection",
                                              "enemy_selection",
                                              "stageSelection_VS",
                                              "BoosterMenu",
                                              "BoosterMenuForVSModeAndTournament",
                                              "character_PICK",
                                              "character_REPICK",
                                              "PlayerArrow",
                                              "EnemyArrow",
                                              "shop",
                                              "Buy_Coin",
                                              "Buy_Gem",
                                              "Free",
                                              "buy_character_penal",
                                              "buy_item_from_shop_or_from_ADS",
                                              "stage_locked_Penal",
                                              "CharacterUnlockPenal_Claim",
                                              "archievements",
                                              "spin",
                                              "Settings",
                                              "ControlPenal",
                                              "WariningPenal",
                                              "futureCharacterInforPenal",
                                              "NoInternetWarningPenal",
                                              "NoInternetPenalTxtAndWarningText",
                                              "ModeInformationText",
                                              "stageName",
                                              "StageDisplayImage"};
// Set on the UIManager component. A field the check requires but this list or the one above lacks
// makes ACompleteMenuPasses fail.
const std::vector<std::string> kDifficultyFields = {
    "container", "Ai_levelButton", "AlLevel_Buttontxt", "rewardTXTCoin", "rewardTXTGems",
    "Cointext",  "Gemtext"};

// Every field names the one panel, which carries a text and an image, less `drop`.
std::string Fields(const std::vector<std::string>& names, const std::string& drop) {
  std::string out;
  // The comma depends on what has been written, not on the position, so dropping the first name
  // leaves no stray comma: "container" and "Gemtext" less "container" give {"Gemtext": {"object":
  // "Panel"}}. An empty `drop` matches no name and keeps them all.
  for (const std::string& n : names)
    if (n != drop) out += (out.empty() ? "" : ", ") + ("\"" + n + "\": {\"object\": \"Panel\"}");
  return "{" + out + "}";
}

class MenuSceneCheck : public ::testing::Test {
 protected:
  // The loops below call this once per case and count on the new files replacing those of the case
  // before.
  void writeMenu(const std::string& dropMenu = "", const std::string& dropDifficulty = "",
                 const std::string& button = "") {
    fx.write("build.json", R"({"scenes": ["menu"]})");
    // The order of the objects is part of the tests: the controller is /objects/0 and the
    // difficulty list /objects/1, and the expected pointers spell those numbers out. Panel carries
    // both a Text and an Image because every field points at it, whichever of the two it needs.
    fx.write("scenes/menu.json",
             R"({"objects": [
      {"name": "Controller", "components": [{"type": "MainMenuController", "fields": )" +
                 Fields(kMenuFields, dropMenu) + R"(}]},
      {"name": "Difficulty", "components": [{"type": "UIManager", "fields": )" +
                 Fields(kDifficultyFields, dropDifficulty) + R"(}]},
      {"name": "Panel", "components": [{"type": "Text"}, {"type": "Image"}]},
      {"template": "Menu/Buttons"}]})");
    // The nesting here fixes the pointer /object/children/0/components/0/fields/onClick/0 that the
    // binding tests expect.
    fx.write("resources/Menu/Buttons.json",
             R"({"object": {"name": "Buttons", "children": [
      {"name": "Go", "components": [{"type": "Button", "fields": {"onClick": [)" +
                 (button.empty() ? R"({"component": "MainMenuController", "operation": "GO"})"
                                 : button) +
                 R"(]}}]}]}})");
  }
  // Gives the error's text, or an empty string when the menu passes. The library is made anew on
  // each call, so it reads the files just written. Only ContentError is caught; another exception
  // escapes and fails the test.
  std::string error() {
    aloft::ContentLibrary content(fx.assets());
    try {
      CheckMenuScenes(content);
    } catch (const aloft::ContentError& e) {
      return e.what();
    }
    return "";
  }
  aloft::test::AssetsFixture fx;
};

TEST_F(MenuSceneCheck, ACompleteMenuPasses) {
  writeMenu();
  EXPECT_EQ(error(), "");
}

TEST_F(MenuSceneCheck, APanelOrTextTheMenuUsesMustBeSet) {
  struct Case {
    std::string menu, difficulty, pointer;
  };
  // Each row drops one field from one controller. The search text ends with a colon after the
  // pointer, so an error at a longer path below that field would not match.
  for (const Case& c : std::vector<Case>{
           {"stageSelection_VS", "", "/objects/0/components/0/fields/stageSelection_VS"},
           {"NoInternetPenalTxtAndWarningText", "",
            "/objects/0/components/0/fields/NoInternetPenalTxtAndWarningText"},
           {"", "container", "/objects/1/components/0/fields/container"},
           {"", "Gemtext", "/objects/1/components/0/fields/Gemtext"}}) {
    writeMenu(c.menu, c.difficulty);
    const std::string e = error();
    EXPECT_NE(e.find("scenes/menu.json: " + c.pointer + ": "), std::string::npos) << e;
    EXPECT_NE(e.find("the scene does not set it"), std::string::npos) << e;
  }
}

TEST_F(MenuSceneCheck, AButtonBoundToAnUnknownOperationOrTypeStopsTheLoadAtItsPlace) {
  struct Case {
    std::string button, expected;
  };
  // An unknown operation and an unknown component type are told apart by the last step of the
  // pointer. The third row names a real operation but hands it the number 3 where it takes a text;
  // only its wording is compared, not its place.
  for (const Case& c : std::vector<Case>{
           {R"({"component": "MainMenuController", "operation": "Launch"})",
            "resources/Menu/Buttons.json: /object/children/0/components/0/fields/onClick/0/"
            "operation: MainMenuController has no operation 'Launch'"},
           {R"({"component": "MenuDoor", "operation": "GO"})",
            "resources/Menu/Buttons.json: /object/children/0/components/0/fields/onClick/0/"
            "component: unknown component type 'MenuDoor'"},
           {R"({"component": "MainMenuController", "operation": "select", "argument": 3})",
            "MainMenuController.select takes a text, not a number"}}) {
    writeMenu("", "", c.button);
    const std::string e = error();
    EXPECT_NE(e.find(c.expected), std::string::npos) << e;
  }
}

TEST_F(MenuSceneCheck, AButtonCallingAControllerItsSceneLacksIsAnError) {
  // The binding itself is valid, so the fault lies with the scene: the error names
  // scenes/menu.json and the button's path, not the template's file. The controller's field called
  // "shop" does not count, since it only points at Panel and adds no shop component.
  writeMenu("", "", R"({"component": "shop", "operation": "displayingprice"})");
  const std::string e = error();
  EXPECT_NE(e.find("scenes/menu.json: /objects: Buttons/Go: the button calls "
                   "shop.displayingprice, but the scene has no shop"),
            std::string::npos)
      << e;
}

TEST(MenuScene, TheGamesOwnMenuPasses) {
  aloft::ContentLibrary content(ALOFT_SOURCE_DIR "/assets");
  EXPECT_NO_THROW(CheckMenuScenes(content));
}

}  // namespace
