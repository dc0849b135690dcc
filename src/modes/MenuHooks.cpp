#include "modes/MenuHooks.h"

#include "menu/CharacterSelection.h"
#include "menu/MainMenuController.h"
#include "menu/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

namespace menuhooks {

namespace {

MainMenuController* Menu() { return MainMenuController::instance.get(); }

}  // namespace

void ModeSelection() {
  if (auto* menu = Menu()) menu->modeSelection();
}

void Select(const std::string& modeName) {
  if (auto* menu = Menu()) menu->select(modeName);
}

void Go() {
  if (auto* menu = Menu()) menu->GO();
}

void ShowStoryBoosterMenu() {
  if (auto* menu = Menu()) menu->BoosterOn();
}

void SetStoryRewardTexts(int coins, int gems) {
  MainMenuController* menu = Menu();
  if (!menu) return;
  // The text referenced as the gems one shows the coins, and the other way round: the booster
  // menu's scene wires them so.
  if (menu->GemsReward) menu->GemsReward->text = std::to_string(coins);
  if (menu->CoinReward) menu->CoinReward->text = std::to_string(gems);
}

void SetOpponent(const std::string& name, const aloft::Sprite& portrait) {
  MainMenuController* menu = Menu();
  if (!menu) return;
  if (menu->Apponent_Name) menu->Apponent_Name->text = name;
  if (menu->Apponent_DP) menu->Apponent_DP->sprite = portrait;
}

void ShowTournamentHeroPicker() {
  MainMenuController* menu = Menu();
  if (!menu) return;
  if (menu->StoryModeCharacterSelection) menu->StoryModeCharacterSelection->setActive(true);
  menu->FixingTornamentandpractice();
  if (CharacterSelection* picker = CharacterSelection::instance.get()) picker->stt_mode = true;
}

void RefreshWalletTexts() { UIManager::RefreshCounters(); }

// The menu scene has no coin and gem bursts yet.
void PlayCoinAndGemBursts() {}

}  // namespace menuhooks
