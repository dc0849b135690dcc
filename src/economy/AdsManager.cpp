#include "economy/AdsManager.h"

#include <cstddef>
#include <string>

#include "match/GamePlayManeger.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registrar.h"
#include "state/GameManager.h"
#include "state/scene.h"

aloft::Ref<AdsManager> AdsManager::Instance;

namespace {

// Entries of GameManager::Button_ID.
constexpr std::size_t kFightLaunch = 3;
constexpr std::size_t kFightRestart = 20;
constexpr std::size_t kFightResume = 21;
constexpr std::size_t kFightControls = 22;
constexpr std::size_t kFightMainMenu = 23;
constexpr std::size_t kFightRevive = 24;
constexpr std::size_t kFightTripleReward = 25;

constexpr const char* kVideoNotAvailable =
    "Video ADS is not availble please try again after sometime ";

// The asking button is the one with this entry's id. An empty id matches nothing.
bool Asked(const GameManager& game, std::size_t entry) {
  return !game.Temp_Button_id.empty() && entry < game.Button_ID.size() &&
         game.Button_ID[entry] == game.Temp_Button_id;
}

void ShowFightWarning(GamePlayManeger& match, const char* message) {
  if (match.warningPenal) match.warningPenal->setActive(true);
  if (match.WarningTxt) match.WarningTxt->text = message;
}

}  // namespace

void AdsManager::awake() { MakeSingleton(); }

void AdsManager::MakeSingleton() {
  if (Instance && Instance.get() != this) {
    engine().destroy(gameObject());
    return;
  }
  Instance = this;
  engine().dontDestroyOnLoad(gameObject());
}

void AdsManager::ShowReawardedVideoAds() { RewardedVideoShowKaElseFunction(); }

void AdsManager::ShowIntertialAds() { ContinueInterruptedNavigation(); }

void AdsManager::RewardedVideoShowKaElseFunction() { DeclineRewardedVideo(); }

void AdsManager::RequestRewardedVideo() {
  if (AdsManager* ads = Instance.get())
    ads->ShowReawardedVideoAds();
  else
    DeclineRewardedVideo();
}

void AdsManager::RequestInterstitial() {
  if (AdsManager* ads = Instance.get())
    ads->ShowIntertialAds();
  else
    ContinueInterruptedNavigation();
}

// The stored id is left as it is: it is only cleared when an interstitial really ran.
void AdsManager::ContinueInterruptedNavigation() {
  GameManager* game = GameManager::instance.get();
  if (!game) return;
  if (Asked(*game, kFightLaunch))
    if (scene* loader = scene::Instance.get()) loader->LoadButton();
  GamePlayManeger* match = GamePlayManeger::instance.get();
  if (!match) return;
  if (Asked(*game, kFightRestart)) match->RestartLevel();
  if (Asked(*game, kFightResume)) match->Pause_Menu_panel_Off();
  if (Asked(*game, kFightControls)) match->Constrols_Panel_On();
  if (Asked(*game, kFightMainMenu)) match->backMainmenu();
}

// The fight's videos fall back to their decline paths; the menu's videos are answered by the
// menu's message panel, which the menu provides.
void AdsManager::DeclineRewardedVideo() {
  GameManager* game = GameManager::instance.get();
  GamePlayManeger* match = GamePlayManeger::instance.get();
  if (!game || !match) return;
  if (Asked(*game, kFightRevive)) {
    match->NoThanksForRevive();
    ShowFightWarning(*match, kVideoNotAvailable);
  }
  if (Asked(*game, kFightTripleReward)) {
    match->NoThanksForRewardPAnel();
    game->LocalSaveData();
    ShowFightWarning(*match, kVideoNotAvailable);
  }
}

ALOFT_REFLECT(AdsManager) {
  ALOFT_STATIC(Instance);
  ALOFT_MEMBER(MakeSingleton);
  ALOFT_MEMBER(ShowReawardedVideoAds);
  ALOFT_MEMBER(ShowIntertialAds);
  ALOFT_MEMBER(RewardedVideoShowKaElseFunction);
}
