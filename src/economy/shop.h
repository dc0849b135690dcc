#pragma once
// The shop: buying heroes and arenas with coins and gems (and the panel offering a video when
// the wallet is short), the five wall-clock timers of the free rewards and the hero trial.
//
// Timers keep the local time of their last claim as text in the stored settings and rebuild
// their remaining seconds from it when the menu starts; a claim time that is missing or not a
// time counts as the timer's first run.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/services/DateTime.h"
#include "platform/ui/Widgets.h"

class shop : public aloft::Component {
 public:
  // --- The hero purchase panel -----------------------------------------------------------
  aloft::Ref<aloft::Text> price_COIN;
  aloft::Ref<aloft::Text> video_txt;
  aloft::Ref<aloft::GameObject> Coin_button;
  aloft::Ref<aloft::GameObject> Gems_button;
  aloft::Ref<aloft::GameObject> VIDEO_ADS_BUTTON;
  aloft::Ref<aloft::GameObject> Trail_button;
  aloft::Ref<aloft::Text> Character_Info_Text_About_Coin_gems_and_trail;
  int CharacterCurruntVideoCount = 0;

  // --- The shortage panel ----------------------------------------------------------------
  aloft::Ref<aloft::Text> warnning;
  aloft::Ref<aloft::Text> buy_item_from_ADS_txt;
  aloft::Ref<aloft::GameObject> coin_sprite;
  aloft::Ref<aloft::GameObject> Gem_sprite;
  aloft::Ref<aloft::GameObject> BuyItemFromDasCoin_Button;
  aloft::Ref<aloft::GameObject> BuyItemFromDasGems_button;

  // --- Arenas ----------------------------------------------------------------------------
  aloft::Ref<aloft::GameObject> buy_with_coin_stage;
  aloft::Ref<aloft::GameObject> Buy_With_gems;
  aloft::Ref<aloft::Text> PriceTxtStages;

  // --- Timers: remaining seconds, stored-setting keys, captions, buttons ------------------
  float TimerInsec_for_FreeCoin_CoinTab = 0;
  float TimerInsec_for_FreeGems_GemsTab = 0;
  float TimerInsec_for_WATCH_VIDEO_GEMS_FREETAB = 0;
  float TimerInsec_for_WATCH_VIDEO_COINS_FREETAB = 0;
  float TimerInsec_for_TrailCharacter = 0;
  std::string FreeCoin_CoinTab_FristTimeOrNot = "FreeCoinCoinTabFirstTime";
  std::string FreeCoin_CoinTab_SaveString = "FreeCoinCoinTabClaimTime";
  std::string FreeGems_GemTab_FristTimeOrNot = "FreeGemsGemTabFirstTime";
  std::string FreeGem_GemTab_SaveString = "FreeGemsGemTabClaimTime";
  std::string FreeGems_FREETAB_FristTimeOrNot = "FreeTabGemsFirstTime";
  std::string FreeGem_FREETAB_SaveString = "FreeTabGemsClaimTime";
  std::string COINS_FREETAB_FristTimeOrNot = "FreeTabCoinsFirstTime";
  std::string freetab_cccc = "FreeTabCoinsClaimTime";
  std::string FreeTrailFristTimeOrNot = "HeroTrialFirstTime";
  std::string FreeTrailStringSaving = "HeroTrialClaimTime";
  aloft::Ref<aloft::Text> FreeCoin_CoinTab_txt;
  aloft::Ref<aloft::Text> FreeGems_gemsTab_txt;
  aloft::Ref<aloft::Text> FreeTAB_gemsTab_txt;
  aloft::Ref<aloft::Text> sssfreetabcointxt;
  aloft::Ref<aloft::Text> TrailCharacter_txt;
  aloft::Ref<aloft::Button> FreeCoin_Cointab_button;
  aloft::Ref<aloft::Button> FreeGems_Gemstab_button;
  aloft::Ref<aloft::Button> FreeTAB_Gemstab_button;
  aloft::Ref<aloft::Button> FreeTAB_COINSstab_button;

  // The moments each restore read (now, the stored claim) and their difference in seconds.
  aloft::DateTime currentTimeAndDate, lastSavedTimeAndDate;
  aloft::DateTime currentTimeAndDate_gems_from_gemsTab, lastSavedTimeAndDate_gems_from_gemsTab;
  aloft::DateTime currentTimeAndDate_gems_from_FREETab, lastSavedTimeAndDate_gems_from_FREETab;
  aloft::DateTime currentTimeAndDate_CharacterTrail, lastSavedTimeAndDate_CharacterTrail;
  aloft::DateTime currunttime_freetab_coins, lastSavedTimefreetabcoins;
  double timeDifference = 0;
  double timeDifference_gems_from_gemsTab = 0;
  double timeDifference_gems_from_FREETab = 0;
  double timeDifference_CharacterTrail = 0;
  double timeDifference_COINS_from_FREETab = 0;

  // --- The hero trial ---------------------------------------------------------------------
  bool CanTrailTheCharacter = false;
  bool IfAdsIsNotAvailble = false;  // the running or last trial timer is the no-video wait
  aloft::Ref<aloft::GameObject> CharacterTrailPenal;

  static aloft::Ref<shop> instance;

  void MakeSingleton();
  void start() override;
  void update() override;

  void BuyCharaterWIthCoins();
  void BuyCharacterWithGems();
  void BuyStageWithcoin();
  void BuyStageWithgems();
  void displayingprice();
  void Fixing();
  void FixingTornamentandpractice();

  void Chacking_the_timeDiffrence_FreeCoin_CoinTab();
  void Checking_timeDiffrenceForGems_GemSTb();
  void RemainingTime();
  void Checking_timeDiffrenceForFREETAB_Gem();
  void Checking_timeDiffrenceForFREETAB_COINS();

  void ClaimingTheRewardfor_CoinsTabCoin();
  void ClaimingTheRewardfor_gemsTabGem();
  void ClaimingTheRewardfor_FREE_TAB();
  void ClaimingTheRewardfor_FREE_TAB_COINS();

  void TrailingTheCharacter();
  void IfAds_IS_Not_Availble_TrailingTheCharacter();

  void FormatinngTheclockText_FreeCoin_CoinTab();
  void FormatinngTheclockText_FreeGems_GemsTab();
  void FormatinngTheclockText_FOR_free_tab_gems();
  void FormatinngTheclockText_FOR_free_tab_coin();
  void FormatinngTheclockText_FOR_TRAIL_CHARACTER();

  // The amounts a shortage video pays, shown on the shortage panel.
  static constexpr int kShortageVideoCoins = 320;
  static constexpr int kShortageVideoGems = 5;

 private:
  void ShowShortage(bool coins);
  // A hero bought with coins or gems: selected, unlocked, paid for and saved, then shown.
  void BuyHero(bool coins);
  void BuyStage(bool coins);
  // Rebuilds one currency timer from its stored claim time.
  void RestoreTimer(float& remaining, const std::string& firstRunKey, const std::string& claimKey,
                    double period, aloft::Ref<aloft::Text>& caption, const char* firstCaption,
                    const char* claimableCaption, aloft::DateTime& current, aloft::DateTime& last,
                    double& difference);
  void Claim(float& remaining, double period, const std::string& firstRunKey,
             const std::string& claimKey);
};
