/*
 * Loads and shows the two kinds of ads and, once one ends, carries on what the player was doing.
 * The asking button's id is held in GameManager::Temp_Button_id; Asked() compares it with the
 * entries of Button_ID, and that decides where a result goes. A rewarded video seen to its end
 * leads to GiveReward(), while a missing, failed or skipped one leads to DeclineRewardedVideo().
 * An interstitial leads to ContinueInterruptedNavigation() whether or not it was shown. The ready
 * flags are lowered when an ad is shown or a load is requested, and raised by OnAdLoaded().
 */
#include "economy/AdsManager.h"

#include <string>

#include "economy/MenuShow.h"
#include "economy/Wallet.h"
#include "economy/shop.h"
#include "match/GamePlayManeger.h"
#include "menu/CharacterSelection.h"
#include "menu/Character_info.h"
#include "menu/MainMenuController.h"
#include "modes/StoryModeAndTournamentController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registrar.h"
#include "platform/services/Settings.h"
#include "state/GameManager.h"
#include "state/scene.h"

aloft::Ref<AdsManager> AdsManager::Instance;

namespace {

// Entries of GameManager::Button_ID.
enum Entry : std::size_t {
  // The numbers are positions in that list, and their order carries meaning:
  // DeclineRewardedVideo() walks 4 to 17 and GiveReward() walks 12 to 17, so an entry put in
  // between changes what those loops cover.
  kHealthBooster = 0,
  kAttackBooster = 1,
  kFullChakra = 2,
  kFightLaunch = 3,
  kCoins200 = 4,
  kCoins500 = 5,
  kCoins1200 = 6,
  kGems5 = 7,
  kGems8 = 8,
  kGems12 = 9,
  kFreeTabCoins = 10,
  kFreeTabGems = 11,
  kFirstHeroVideo = 12,
  kLastHeroVideo = 17,
  kShortOfCoins = 18,
  kShortOfGems = 19,
  kFightRestart = 20,
  kFightResume = 21,
  kFightControls = 22,
  kFightMainMenu = 23,
  kFightRevive = 24,
  kFightTripleReward = 25,
  kTournamentTripleReward = 26,
  kTripleReward = 27,
  kHeroTrial = 28,
};

// The asking button is the one with this entry's id. An empty id matches nothing.
bool Asked(const GameManager& game, std::size_t entry) {
  // A list too short to hold the entry counts as no match, instead of being read past its end.
  return !game.Temp_Button_id.empty() && entry < game.Button_ID.size() &&
         game.Button_ID[entry] == game.Temp_Button_id;
}

void ShowFightWarning(GamePlayManeger& match, const char* message) {
  Show(match.warningPenal, true);
  Write(match.WarningTxt, message);
}

MainMenuController* Menu() { return MainMenuController::instance.get(); }

void CoinBurst() {
  if (MainMenuController* m = Menu(); m && m->particlSystemCoin) m->particlSystemCoin->play();
}
void GemBurst() {
  if (MainMenuController* m = Menu(); m && m->particlSystemGEM) m->particlSystemGEM->play();
}

void Cover(std::size_t index, bool shown) {
  if (MainMenuController* m = Menu(); m && index < m->coverImage.size())
    Show(m->coverImage[index], shown);
}

// The pending reward of that currency on the tripling panel.
void OpenTriplingPanel(const char* currency) {
  if (MainMenuController* m = Menu()) {
    m->DoubleAnyReward_Checking_Coin_or_gems(currency);
    m->DoubleAnyRewardPenal_ON();
  }
}

}  // namespace

void AdsManager::awake() {
  MakeSingleton();
  isInterAdsReady = false;
  isVideoAdsReady = false;
}

void AdsManager::MakeSingleton() {
  // A second manager, for instance from a reloaded scene, removes its own object and leaves
  // Instance pointing at the first.
  if (Instance && Instance.get() != this) {
    engine().destroy(gameObject());
    return;
  }
  Instance = this;
  engine().dontDestroyOnLoad(gameObject());
}

void AdsManager::start() {
  // A duplicate that removed itself still starts in this frame: it stays silent.
  if (Instance.get() != this) return;
  // The service answers through the On methods of the object passed here; the first loads wait for
  // OnInitializationComplete().
  engine().ads().initialize(GameId, false, this);
}

// The service was given a pointer to this object by initialize(), load() and show(); forgetting it
// keeps a late answer from reaching a destroyed manager.
void AdsManager::onDestroyed() { engine().ads().forget(this); }

// --- The service's answers --------------------------------------------------------------------

void AdsManager::OnInitializationComplete() {
  LoadVideoAds();
  LoadInterAds();
}

// Tried again at once; the player is never told.
void AdsManager::OnInitializationFailed(const std::string&, const std::string&) {
  engine().ads().initialize(GameId, false, this);
}

void AdsManager::OnAdLoaded(const std::string& placement) {
  if (placement == RewardedPlacementId) isVideoAdsReady = true;
  if (placement == InterstitialPlacementId) isInterAdsReady = true;
}

void AdsManager::OnAdFailedToLoad(const std::string& placement, const std::string&,
                                  const std::string&) {
  engine().ads().load(placement, this);
  if (placement == RewardedPlacementId) isVideoAdsReady = false;
  if (placement == InterstitialPlacementId) isInterAdsReady = false;
}

void AdsManager::OnAdShowFailure(const std::string& placement, const std::string&,
                                 const std::string&) {
  // A failed interstitial still continues the navigation it interrupted, so the player is not left
  // waiting on the button.
  if (placement == InterstitialPlacementId) {
    CommonFunctionForInterAdsResult();
    LoadInterAds();
  } else if (placement == RewardedPlacementId) {
    FailedToShow();
    LoadVideoAds();
  }
}

void AdsManager::OnAdShowStart(const std::string&) {}
void AdsManager::OnAdShowClick(const std::string&) {}

void AdsManager::OnAdShowComplete(const std::string& placement, aloft::AdShowCompletion state) {
  if (placement == InterstitialPlacementId) {
    CommonFunctionForInterAdsResult();
    LoadInterAds();
  } else if (placement == RewardedPlacementId) {
    // Only a video watched to the end pays; any other end state is handled like a failed show.
    if (state == aloft::AdShowCompletion::Completed)
      GiveReward();
    else
      FailedToShow();
    LoadVideoAds();
  }
}

// --- Requests ---------------------------------------------------------------------------------

void AdsManager::LoadVideoAds() {
  isVideoAdsReady = false;
  engine().ads().load(RewardedPlacementId, this);
}

void AdsManager::LoadInterAds() {
  isInterAdsReady = false;
  engine().ads().load(InterstitialPlacementId, this);
}

void AdsManager::ShowReawardedVideoAds() {
  if (!isVideoAdsReady) {
    RewardedVideoShowKaElseFunction();
    return;
  }
  // Lowered before the show, so a second press cannot ask for the same video again; the flag comes
  // back when the next load is reported.
  isVideoAdsReady = false;
  engine().ads().show(RewardedPlacementId, this);
}

void AdsManager::ShowIntertialAds() {
  if (!isInterAdsReady) {
    ContinueInterruptedNavigation(false);
    return;
  }
  isInterAdsReady = false;
  engine().ads().show(InterstitialPlacementId, this);
}

// Works without a manager too: the request is then answered as if no video had been loaded.
void AdsManager::RequestRewardedVideo() {
  if (AdsManager* ads = Instance.get())
    ads->ShowReawardedVideoAds();
  else
    DeclineRewardedVideo(true);
}

void AdsManager::RequestInterstitial() {
  if (AdsManager* ads = Instance.get())
    ads->ShowIntertialAds();
  else
    ContinueInterruptedNavigation(false);
}

// --- Routing ----------------------------------------------------------------------------------

void AdsManager::CommonFunctionForInterAdsResult() { ContinueInterruptedNavigation(true); }

// clearId is true after an ad was shown or failed to show, and false when none was ready. Clearing
// the id also ends the matching, since an empty id matches no later entry.
void AdsManager::ContinueInterruptedNavigation(bool clearId) {
  GameManager* game = GameManager::instance.get();
  if (!game) return;
  auto done = [&] {
    if (clearId) game->Temp_Button_id.clear();
  };
  // Tested before the match is looked up, because this choice needs only the scene loader and must
  // work when no match exists.
  if (Asked(*game, kFightLaunch)) {
    done();
    if (scene* loader = scene::Instance.get()) loader->LoadButton();
  }
  GamePlayManeger* match = GamePlayManeger::instance.get();
  if (!match) return;
  if (Asked(*game, kFightRestart)) {
    done();
    match->RestartLevel();
  }
  if (Asked(*game, kFightResume)) {
    done();
    match->Pause_Menu_panel_Off();
  }
  if (Asked(*game, kFightControls)) {
    done();
    match->Constrols_Panel_On();
  }
  // Going back to the menu keeps the id.
  if (Asked(*game, kFightMainMenu)) match->backMainmenu();
}

void AdsManager::RewardedVideoShowKaElseFunction() { DeclineRewardedVideo(true); }
void AdsManager::FailedToShow() { DeclineRewardedVideo(false); }

// noneLoaded tells a video that was never ready from one that failed or was broken off; it picks
// the trial message and whether the hero purchase panel closes. The asking id is left as it is.
void AdsManager::DeclineRewardedVideo(bool noneLoaded) {
  GameManager* game = GameManager::instance.get();
  if (!game) return;
  if (Asked(*game, kHeroTrial)) {
    if (shop* s = shop::instance.get()) s->IfAds_IS_Not_Availble_TrailingTheCharacter();
    ShowMenuMessage(noneLoaded ? kVideoNotAvailableForTrial : kVideoNotAvailable);
  }
  if (GamePlayManeger* match = GamePlayManeger::instance.get()) {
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
  for (std::size_t entry : {kHealthBooster, kAttackBooster, kFullChakra})
    if (Asked(*game, entry)) ShowMenuMessage(kVideoNotAvailable);
  // Covers the coin, gem, free-tab and hero entries, 4 to 17. With no video loaded, entry 14 also
  // closes the purchase panel, while entry 5 only shows the message.
  for (std::size_t entry = kCoins200; entry <= kLastHeroVideo; ++entry) {
    if (!Asked(*game, entry)) continue;
    if (noneLoaded && entry >= kFirstHeroVideo)
      if (MainMenuController* menu = Menu()) Show(menu->buy_character_penal, false);
    ShowMenuMessage(kVideoNotAvailable);
  }
  for (std::size_t entry : {kShortOfGems, kTournamentTripleReward, kTripleReward})
    if (Asked(*game, entry)) ShowMenuMessage(kVideoNotAvailable);
}

// Pays by the asking id. The coin and gem videos store a pending amount in LocalCoinReward or
// LocalGemReward and open the tripling panel; in this method only the three tripling branches add
// to CoinCount_M and GemCount_M. The three booster branches are the ones that clear the id.
void AdsManager::GiveReward() {
  GameManager* game = GameManager::instance.get();
  if (!game) return;
  GameManager& g = *game;
  auto clearId = [&g] { g.Temp_Button_id.clear(); };

  if (Asked(g, kHealthBooster)) {
    g.HealthBooster = true;
    clearId();
  } else if (Asked(g, kAttackBooster)) {
    g.attackBooster = true;
    clearId();
  } else if (Asked(g, kFullChakra)) {
    g.fullChakra = true;
    clearId();
  } else if (Asked(g, kCoins200)) {
    // Replaces any earlier pending amount. Cover image 2 is hidden by this video; the 500 video
    // shows it again and hides image 3, and the 1200 video leaves both shown.
    g.LocalCoinReward = 200;
    RefreshWalletCounters();
    Cover(2, false);
    OpenTriplingPanel("C");
    g.LocalSaveData();
    if (shop* s = shop::instance.get()) s->ClaimingTheRewardfor_FREE_TAB_COINS();
  } else if (Asked(g, kCoins500)) {
    g.LocalCoinReward = 500;
    Cover(3, false);
    RefreshWalletCounters();
    OpenTriplingPanel("C");
    Cover(2, true);
    g.LocalSaveData();
  } else if (Asked(g, kCoins1200)) {
    g.LocalCoinReward = 1200;
    RefreshWalletCounters();
    Cover(2, true);
    Cover(3, true);
    OpenTriplingPanel("C");
    g.LocalSaveData();
  } else if (Asked(g, kGems5)) {
    g.LocalGemReward = 5;
    RefreshWalletCounters();
    Cover(0, false);
    OpenTriplingPanel("G");
    g.LocalSaveData();
    if (shop* s = shop::instance.get()) s->ClaimingTheRewardfor_FREE_TAB();
  } else if (Asked(g, kGems8)) {
    GemBurst();
    // Added to what is still pending, where the 5-gem videos overwrite it: 5 left from an earlier
    // video makes 13. The 12-gem branch adds in the same way.
    g.LocalGemReward = SaturatingAdd(g.LocalGemReward, 8);
    RefreshWalletCounters();
    Cover(1, false);
    OpenTriplingPanel("G");
    g.LocalSaveData();
  } else if (Asked(g, kGems12)) {
    GemBurst();
    g.LocalGemReward = SaturatingAdd(g.LocalGemReward, 12);
    RefreshWalletCounters();
    Cover(0, true);
    Cover(1, true);
    OpenTriplingPanel("G");
    g.LocalSaveData();
  } else if (Asked(g, kFreeTabCoins)) {
    CoinBurst();
    g.LocalCoinReward = 320;
    OpenTriplingPanel("C");
    if (shop* s = shop::instance.get()) s->ClaimingTheRewardfor_FREE_TAB_COINS();
  } else if (Asked(g, kFreeTabGems)) {
    GemBurst();
    g.LocalGemReward = 5;
    OpenTriplingPanel("G");
  } else if (Asked(g, kShortOfGems)) {
    GemBurst();
    g.LocalGemReward = 5;
    RefreshWalletCounters();
    OpenTriplingPanel("G");
    g.LocalSaveData();
  } else if (Asked(g, kShortOfCoins)) {
    CoinBurst();
    g.LocalCoinReward = 320;
    RefreshWalletCounters();
    OpenTriplingPanel("C");
    g.LocalSaveData();
  } else if (Asked(g, kFightRevive)) {
    if (GamePlayManeger* match = GamePlayManeger::instance.get()) match->Revive();
  } else if (Asked(g, kFightTripleReward)) {
    // Adds three times the reward in one go: 1000 coins held and 150 as the reward give 1450, and
    // the text below shows 450.
    g.CoinCount_M = SaturatingAddTimes(g.CoinCount_M, 3, g.LocalCoinReward);
    g.GemCount_M = SaturatingAddTimes(g.GemCount_M, 3, g.LocalGemReward);
    if (GamePlayManeger* match = GamePlayManeger::instance.get()) {
      Write(match->RewardTxtCoins, std::to_string(SaturatingAddTimes(0, 3, g.LocalCoinReward)));
      Write(match->RewardTxtGems, std::to_string(SaturatingAddTimes(0, 3, g.LocalGemReward)));
      match->NoThanksForRewardPAnel();
    }
    g.LocalSaveData();
  } else if (Asked(g, kTournamentTripleReward)) {
    g.CoinCount_M = SaturatingAddTimes(g.CoinCount_M, 3, g.LocalCoinReward);
    g.GemCount_M = SaturatingAddTimes(g.GemCount_M, 3, g.LocalGemReward);
    if (StoryModeAndTournamentController* t = StoryModeAndTournamentController::Instance.get()) {
      Write(t->TournamentRewardCoin, std::to_string(SaturatingAddTimes(0, 3, g.LocalCoinReward)));
      Write(t->TournamentRewardGem, std::to_string(SaturatingAddTimes(0, 3, g.LocalGemReward)));
      Show(t->TournamentWinPanal, false);
    }
    // Saved before the unclaimed reward is forgotten, so a stop between the two steps cannot lose
    // it.
    g.LocalSaveData();
    if (StoryModeAndTournamentController* t = StoryModeAndTournamentController::Instance.get())
      t->ForgetUnclaimedTournamentReward();
    CoinBurst();
    GemBurst();
    RefreshWalletCounters();
  } else if (Asked(g, kTripleReward)) {
    MainMenuController* menu = Menu();
    // CoinOrGems selects the currency, so one pending amount is paid and zeroed while the other
    // stays: 320 pending coins add 960 to the total.
    if (g.CoinOrGems == "C") {
      const int tripled = SaturatingAddTimes(0, 3, g.LocalCoinReward);
      g.CoinCount_M = SaturatingAdd(g.CoinCount_M, tripled);
      if (menu) Write(menu->DoubleAnyRewardCoinTxt, std::to_string(tripled));
      CoinBurst();
      g.LocalCoinReward = 0;  // paid: a later additive video starts from nothing
    }
    if (g.CoinOrGems == "G") {
      const int tripled = SaturatingAddTimes(0, 3, g.LocalGemReward);
      g.GemCount_M = SaturatingAdd(g.GemCount_M, tripled);
      if (menu) Write(menu->DoubleAnyRewardGemTxt, std::to_string(tripled));
      GemBurst();
      g.LocalGemReward = 0;
    }
    if (menu) {
      Show(menu->DoubleAnyRewardPenal, false);
      RefreshWalletCounters();
      // The flag is lowered together with the panel, so a later tripling does not close the daily
      // panel again unless a new claim raises it.
      if (menu->dailyRewardClaimed) {
        menu->DAILYREWARDPENAL_OFF();
        menu->dailyRewardClaimed = false;
      }
    }
    g.LocalSaveData();
  } else if (Asked(g, kHeroTrial)) {
    if (shop* s = shop::instance.get()) s->TrailingTheCharacter();
  } else {
    for (std::size_t entry = kFirstHeroVideo; entry <= kLastHeroVideo; ++entry)
      if (Asked(g, entry)) {
        VideoTowardsHero(entry);
        break;
      }
  }
}

// GiveReward() has already checked that the game manager exists, and its Asked() test that entry
// lies inside Button_ID, so neither is checked again here.
void AdsManager::VideoTowardsHero(std::size_t entry) {
  GameManager& game = *GameManager::instance;
  shop* s = shop::instance.get();
  CharacterSelection* picker = CharacterSelection::instance.get();
  Character_info* roster = Character_info::instance.get();
  if (!s || !picker) return;
  const std::string& key = game.Button_ID[entry];
  // Counted and stored under the button's own id before the hero checks, so a watched video is
  // kept even when no valid hero is picked.
  s->CharacterCurruntVideoCount = SaturatingAdd(s->CharacterCurruntVideoCount, 1);
  Instance->engine().settings().setInt(key, s->CharacterCurruntVideoCount);
  Write(s->price_COIN, std::to_string(s->CharacterCurruntVideoCount));
  const int hero = picker->Index;
  // Index 0 is refused too; a valid hero must lie inside both the roster and the unlock list,
  // since both are indexed below.
  if (!roster || hero < 1 || static_cast<std::size_t>(hero) >= roster->CHARACTER_INFO.size() ||
      static_cast<std::size_t>(hero) >= game.UnLockHeros_M.size())
    return;
  const character_info_variable& info = roster->CHARACTER_INFO[static_cast<std::size_t>(hero)];
  // Price_Amount is compared with a number of videos here: with a price of 5, a count going from 4
  // to 5 unlocks the hero, while a lower count goes straight to the save at the end.
  if (s->CharacterCurruntVideoCount >= info.Price_Amount) {
    game.CharacterSelectedIndexPlayer = hero;
    game.UnLockHeros_M[static_cast<std::size_t>(hero)] = true;
    // Saved before the panel shows: a kill now keeps the hero.
    game.LocalSaveData();
    MainMenuController* menu = Menu();
    if (menu) {
      Show(menu->buy_character_penal, false);
      Show(menu->CharacterUnlockPenal_Claim, true);
    }
    picker->ShowHeroUnlockedPanel(hero);
    Write(roster->NAME_CH, info.name);
    picker->RefreshLockBadges();
  }
  game.LocalSaveData();
}

ALOFT_REFLECT(AdsManager) {
  ALOFT_MEMBER(GameId);
  ALOFT_MEMBER(InterstitialPlacementId);
  ALOFT_MEMBER(RewardedPlacementId);
  ALOFT_MEMBER(isInterAdsReady);
  ALOFT_MEMBER(isVideoAdsReady);
  ALOFT_STATIC(Instance);
  ALOFT_MEMBER(MakeSingleton);
  ALOFT_MEMBER(ShowReawardedVideoAds);
  ALOFT_MEMBER(ShowIntertialAds);
  ALOFT_MEMBER(LoadVideoAds);
  ALOFT_MEMBER(LoadInterAds);
  ALOFT_MEMBER(GiveReward);
  ALOFT_MEMBER(FailedToShow);
  ALOFT_MEMBER(RewardedVideoShowKaElseFunction);
  ALOFT_MEMBER(CommonFunctionForInterAdsResult);
}
