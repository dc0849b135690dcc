#include "menu/MainMenuController.h"

#include "platform/core/Registrar.h"
#include "platform/core/Time.h"
#include "state/GameManager.h"

aloft::Ref<MainMenuController> MainMenuController::instance;

void MainMenuController::awake() { aloft::Time::setTimeScale(1); }

void MainMenuController::start() {
  instance = this;
  DailyRewardStart();
}

void MainMenuController::FutureCharcterpenalOFF() {
  if (futureCharacterInforPenal) futureCharacterInforPenal->setActive(false);
  if (GameManager* game = GameManager::instance.get()) {
    game->IsPlaying1stTimeFuturePenal_M = false;
    game->LocalSaveData();
  }
}

void MainMenuController::Fixing() {}
void MainMenuController::FixingTornamentandpractice() {}

ALOFT_REFLECT(MainMenuController) {
  ALOFT_MEMBER(StoryModeCharacterSelection);
  ALOFT_MEMBER(buy_character_penal);
  ALOFT_MEMBER(buy_item_from_shop_or_from_ADS);
  ALOFT_MEMBER(stage_locked_Penal);
  ALOFT_MEMBER(CharacterUnlockPenal_Claim);
  ALOFT_MEMBER(futureCharacterInforPenal);
  ALOFT_MEMBER(NoInternetWarningPenal);
  ALOFT_MEMBER(NoInternetPenalTxtAndWarningText);
  ALOFT_MEMBER(stage_price);
  ALOFT_MEMBER(coverImage);
  ALOFT_MEMBER(FutureCharcterpenalOFF);
  MainMenuController::DescribeDailyReward(r);
  ALOFT_MEMBER(Fixing);
  ALOFT_MEMBER(FixingTornamentandpractice);
  ALOFT_STATIC(instance);
}
