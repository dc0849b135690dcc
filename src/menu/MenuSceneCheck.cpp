// A gap in the menu's content is a content error at start-up, not a menu that stops answering.
#include "menu/MenuSceneCheck.h"

#include <string>
#include <vector>

#include "menu/MainMenuController.h"
#include "menu/UIManager.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentValidators.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Widgets.h"

namespace {

// Fields every menu scene's controller needs set.
const char* const kMenuFields[] = {"Mode_selection",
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
// Checked on UIManager components, while the list above is for MainMenuController. A name belongs
// in the list of the type that registers it.
const char* const kDifficultyFields[] = {"container",     "Ai_levelButton", "AlLevel_Buttontxt",
                                         "rewardTXTCoin", "rewardTXTGems",  "Cointext",
                                         "Gemtext"};

// `component` is borrowed from the loaded scene and is valid only while the content library keeps
// that scene. `pointer` is the component's place in the scene file, used in error messages.
struct Found {
  const aloft::Component* component = nullptr;
  std::string pointer;
};

// The pointer of a component in a scene file (top-level objects and their children by index).
void FindComponents(const aloft::GameObject& o, const std::string& at, const std::string& type,
                    std::vector<Found>& out) {
  // The content's list leaves out the transform, which comes first.
  for (std::size_t i = 1; i < o.components().size(); ++i)
    if (o.components()[i]->typeInfo().name == type)
      out.push_back({o.components()[i].get(), at + "/components/" + std::to_string(i - 1)});
  // Depth first, adding one step to the path per level. The component at index 2 of the first
  // child of the third object gets "/objects/2/children/0/components/1", since the transform is
  // not counted.
  for (std::size_t i = 0; i < o.children().size(); ++i)
    FindComponents(*o.children()[i], at + "/children/" + std::to_string(i), type, out);
}

// Throws for the first listed field that is unset. N is taken from the array, so a name added to a
// list is checked without further change.
template <std::size_t N>
void RequireSet(const std::string& file, const Found& f, const char* const (&fields)[N]) {
  // The field's address is taken from a non-const component; it is only read here, and nothing in
  // the scene changes.
  auto& c = const_cast<aloft::Component&>(*f.component);
  for (const char* name : fields) {
    const aloft::FieldInfo* field = c.typeInfo().findField(name);
    // A name the type does not register, or one that is not a data field holding a reference, is
    // passed over. An entry therefore checks something only when spelled exactly as registered.
    if (!field || !field->isData() || !field->ops->deref) continue;
    if (!field->ops->deref(field->address(c)))
      throw aloft::ContentError(
          file, f.pointer + "/fields/" + name,
          c.typeInfo().name + " needs \"" + name +
              "\": the menu shows or writes it, and the scene does not set it");
  }
}

}  // namespace

// Goes through each scene of the build list and throws at the first gap, so fixing one error may
// reveal the next. A scene with neither controller only has its bindings checked.
void CheckMenuScenes(aloft::ContentLibrary& content) {
  for (const std::string& name : content.buildList()) {
    const auto& tops = content.scene(name);
    const std::string file = "scenes/" + name + ".json";
    std::vector<aloft::GameObject*> roots;
    // Plain pointers for the binding check; `tops` keeps ownership.
    for (const auto& t : tops) roots.push_back(t.get());
    // The loop throws on its first pass, so an empty list of problems is what lets the scene
    // through. The pointer is the whole object list because the text itself describes the place.
    for (const std::string& problem : aloft::SceneBindingProblems(roots))
      throw aloft::ContentError(file, "/objects", problem);
    // Fresh lists for each scene, because the pointers in them make sense only with this scene's
    // file name.
    std::vector<Found> menus, difficulty;
    for (std::size_t i = 0; i < tops.size(); ++i) {
      // One walk per type: the same tree is searched for each controller and the results are kept
      // apart, as each type has its own required fields.
      FindComponents(*tops[i], "/objects/" + std::to_string(i), "MainMenuController", menus);
      FindComponents(*tops[i], "/objects/" + std::to_string(i), "UIManager", difficulty);
    }
    for (const Found& f : menus) RequireSet(file, f, kMenuFields);
    for (const Found& f : difficulty) RequireSet(file, f, kDifficultyFields);
  }
}

namespace {
// The value is never needed: initialising it at program start runs the lambda, which registers the
// validator. This source must be linked into the program for that to happen.
const bool kRegistered = [] {
  // Registration only stores the check. The scenes are read when the validators run with an
  // engine, not during static initialisation.
  aloft::AddContentValidator([](aloft::Engine& engine) { CheckMenuScenes(engine.content()); });
  return true;
}();
}  // namespace
