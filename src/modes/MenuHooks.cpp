#include "modes/MenuHooks.h"

#include "menu/CharacterSelection.h"
#include "menu/MainMenuController.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"

namespace menuhooks {

namespace {

// Runs a menu operation by name when the menu offers it.
void CallMenu(const char* operation, const aloft::Value& argument = aloft::Value()) {
  MainMenuController* menu = MainMenuController::instance.get();
  if (!menu || !menu->typeInfo().findOperation(operation)) return;
  aloft::Engine::callOperation(*menu, operation, argument);
}

}  // namespace

void ModeSelection() { CallMenu("modeSelection"); }
void Select(const std::string& modeName) { CallMenu("select", modeName); }
void Go() { CallMenu("GO"); }
void ShowStoryBoosterMenu() { CallMenu("BoosterOn"); }

void SetStoryRewardTexts(int, int) {}
void SetOpponent(const std::string&, const aloft::Sprite&) {}

void ShowTournamentHeroPicker() {
  MainMenuController* menu = MainMenuController::instance.get();
  if (!menu) return;
  if (menu->StoryModeCharacterSelection) menu->StoryModeCharacterSelection->setActive(true);
  menu->FixingTornamentandpractice();
  if (CharacterSelection* picker = CharacterSelection::instance.get()) picker->stt_mode = true;
}

void RefreshWalletTexts() {}
void PlayCoinAndGemBursts() {}

}  // namespace menuhooks
