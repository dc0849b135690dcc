#include "menu/MainMenuController.h"

#include "menu/CharacterSelection.h"
#include "platform/core/Registrar.h"
#include "platform/core/Time.h"
#include "state/GameManager.h"

aloft::Ref<MainMenuController> MainMenuController::instance;

void MainMenuController::awake() { aloft::Time::setTimeScale(1); }
void MainMenuController::start() { instance = this; }

void MainMenuController::Fixing() {
  CharacterSelection* picker = CharacterSelection::instance.get();
  GameManager* game = GameManager::instance.get();
  if (picker && game) picker->ShowInVS(game->CharacterSelectedIndexPlayer);
}

void MainMenuController::FixingTornamentandpractice() {
  CharacterSelection* picker = CharacterSelection::instance.get();
  GameManager* game = GameManager::instance.get();
  if (picker && game) picker->ShowInStoryTournamentAndPractice(game->CharacterSelectedIndexPlayer);
}

void MainMenuController::CharacterUnlockPenal_claim() {
  if (CharacterUnlockPenal_Claim) CharacterUnlockPenal_Claim->setActive(false);
  if (buy_character_penal) buy_character_penal->setActive(false);
  Fixing();
  FixingTornamentandpractice();
}

void MainMenuController::Button_id_giver(std::string Button_id) {
  if (GameManager* game = GameManager::instance.get()) game->Temp_Button_id = Button_id;
}

ALOFT_REFLECT(MainMenuController) {
  ALOFT_MEMBER(StoryModeCharacterSelection);
  ALOFT_MEMBER(buy_character_penal);
  ALOFT_MEMBER(CharacterUnlockPenal_Claim);
  ALOFT_MEMBER(NoInternetWarningPenal);
  ALOFT_MEMBER(NoInternetPenalTxtAndWarningText);
  ALOFT_MEMBER(Fixing);
  ALOFT_MEMBER(FixingTornamentandpractice);
  ALOFT_MEMBER(CharacterUnlockPenal_claim);
  ALOFT_MEMBER(Button_id_giver);
  ALOFT_STATIC(instance);
}
