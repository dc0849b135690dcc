#include "state/scene.h"

#include "menu/Character_info.h"
#include "menu/MainMenuController.h"
#include "platform/core/Registrar.h"
#include "state/GameManager.h"
#include "state/SceneLoading.h"

aloft::Ref<scene> scene::Instance;

namespace {

// The roster name of a hero, or nothing when the roster has no such entry.
const std::string* RosterName(int heroIndex) {
  Character_info* roster = Character_info::instance.get();
  if (!roster || heroIndex < 0 ||
      static_cast<std::size_t>(heroIndex) >= roster->CHARACTER_INFO.size())
    return nullptr;
  return &roster->CHARACTER_INFO[static_cast<std::size_t>(heroIndex)].name;
}

}  // namespace

void scene::start() { Instance = this; }

void scene::LoadButton() {
  LoadButtonwithIndex(SceneIndex);
  MainMenuController* menu = MainMenuController::instance.get();
  if (menu && menu->StoryModeCharacterSelection)
    menu->StoryModeCharacterSelection->setActive(false);
}

void scene::LoadButtonwithIndex(int SceneIndex_L) {
  // The fight shows the names chosen now, whatever the menu does meanwhile.
  if (GameManager* game = GameManager::instance.get()) {
    if (const std::string* name = RosterName(game->CharacterSelectedIndexPlayer))
      game->PlayerDisplayName = *name;
    if (const std::string* name = RosterName(game->EnemySelectedIndex))
      game->EnemyDisPlayName = *name;
  }
  startRoutine(LoadSceneWithProgress(engine(), SceneIndex_L, m_Text, loadingBar, -1));
  if (LoadingPenal) LoadingPenal->setActive(true);
}

ALOFT_REFLECT(scene) {
  ALOFT_MEMBER(m_Text);
  ALOFT_MEMBER(loadingBar);
  ALOFT_MEMBER(LoadingPenal);
  ALOFT_MEMBER(SceneIndex);
  ALOFT_MEMBER(LoadButton);
  ALOFT_MEMBER(LoadButtonwithIndex);
  ALOFT_STATIC(Instance);
}
