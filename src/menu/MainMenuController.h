#pragma once
// The main menu: navigation, mode choice and the hero previews.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/services/DateTime.h"
#include "platform/ui/Widgets.h"

#include <string>
#include <vector>

namespace aloft {
template <class T>
class Registrar;
}  // namespace aloft

class MainMenuController : public aloft::Component {
 public:
  aloft::Ref<aloft::GameObject> StoryModeCharacterSelection;
  aloft::Ref<aloft::GameObject> buy_character_penal;
  aloft::Ref<aloft::GameObject> buy_item_from_shop_or_from_ADS;
  aloft::Ref<aloft::GameObject> stage_locked_Penal;
  aloft::Ref<aloft::GameObject> CharacterUnlockPenal_Claim;
  aloft::Ref<aloft::GameObject> futureCharacterInforPenal;
  aloft::Ref<aloft::GameObject> NoInternetWarningPenal;
  aloft::Ref<aloft::Text> NoInternetPenalTxtAndWarningText;
  std::vector<int> stage_price;
  std::vector<aloft::Ref<aloft::GameObject>> coverImage;

  static aloft::Ref<MainMenuController> instance;

  void Fixing();
  void FixingTornamentandpractice();
  void FutureCharcterpenalOFF();
  void start() override;

  // A fight may be left with the game paused or frozen on its result screen; the menu always
  // runs at normal speed.
  void awake() override;

  // === Daily reward calendar and reward tripling (MainMenuController_DailyReward.cpp) ====
  // A seven-day welcome calendar counted from the first run, popped up on the first menu start
  // of each day, and the panel every pending menu reward is paid through: once on closing, or
  // three times after a video.
  aloft::Ref<aloft::GameObject> DailyRewardpenal;
  std::vector<aloft::Ref<aloft::Image>> Days;          // day tiles, index 0 = day 1
  std::vector<aloft::Ref<aloft::GameObject>> CLAIMED;  // claimed marks of the tiles
  aloft::DateTime currentTimeAndDate;
  aloft::DateTime lastSavedTimeAndDate;
  double timeDifference = 0;        // seconds from the first run to now
  float TimeInHours = 0;            // that span in hours; 0 on the first run
  bool dailyRewardClaimed = false;  // the tripling panel's reward comes from the calendar
  aloft::Ref<aloft::GameObject> DoubleAnyRewardPenal;
  aloft::Ref<aloft::GameObject> DoubleAnyRewardCoinObject;
  aloft::Ref<aloft::GameObject> DoubleAnyRewardGemObject;
  aloft::Ref<aloft::Text> DoubleAnyRewardCoinTxt;
  aloft::Ref<aloft::Text> DoubleAnyRewardGemTxt;
  aloft::Ref<aloft::ParticleSystem> particlSystemCoin;
  aloft::Ref<aloft::ParticleSystem> particlSystemGEM;

  // The calendar's part of the menu's start-up.
  void DailyRewardStart();
  void DailyRewardIntialize();
  void DailyReward();
  void CliamDailyReward();
  void DAILYREWARDPENAL_OFF();
  void DoubleAnyReward_Checking_Coin_or_gems(const std::string& c);
  void DoubleAnyRewardPenal_ON();
  void DoubleAnyRewardPenal_OFF();
  // The calendar day (1 to 7) whose window holds `hours`, or 0 outside all of them.
  static int CalendarDay(double hours);
  static void DescribeDailyReward(aloft::Registrar<MainMenuController>& r);
};
