#include "state/scene.h"

#include <optional>

#include "menu/Character_info.h"
#include "menu/MainMenuController.h"
#include "menu/Roster.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "state/GameManager.h"
#include "state/SceneLoading.h"

aloft::Ref<scene> scene::Instance;

namespace {

// The roster name of a hero (the menu's records when the menu has them, else the roster
// itself), or nothing when the roster has no such entry.
std::optional<std::string> RosterName(aloft::Engine& engine, int heroIndex) {
  if (Character_info* menu = Character_info::instance.get()) {
    if (heroIndex < 0 || static_cast<std::size_t>(heroIndex) >= menu->CHARACTER_INFO.size())
      return std::nullopt;
    return menu->CHARACTER_INFO[static_cast<std::size_t>(heroIndex)].name;
  }
  try {
    const Roster roster = GameRoster(engine);
    if (const RosterHero* hero = roster.hero(heroIndex)) return hero->name;
  } catch (const aloft::ContentError&) {
    // Checked at start-up; nothing to name here otherwise.
  }
  return std::nullopt;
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
    if (auto name = RosterName(engine(), game->CharacterSelectedIndexPlayer))
      game->PlayerDisplayName = *name;
    if (auto name = RosterName(engine(), game->EnemySelectedIndex)) game->EnemyDisPlayName = *name;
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
