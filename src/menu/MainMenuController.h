#pragma once
// The main menu: which panels are shown, the mode the player picked and its screens, the VS
// pickers and the arena choice, the booster panels, the shop's entry points, the back button
// and the hand-offs to the advert manager. Panels are scene objects that are only shown and
// hidden; the menu never creates or destroys them.
//
// Other menus add their operations at the end of the class, each in a block of its own, with
// their bodies in their own .cpp files.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Assets.h"
#include "platform/services/DateTime.h"
#include "platform/ui/Widgets.h"

namespace aloft {
template <class T>
class Registrar;
}  // namespace aloft

class MainMenuController : public aloft::Component {
 public:
  // --- Panels ---------------------------------------------------------------------------
  aloft::Ref<aloft::GameObject> Mode_selection;
  aloft::Ref<aloft::GameObject> VSmode_menu_extension;
  aloft::Ref<aloft::GameObject> story_mode;
  aloft::Ref<aloft::GameObject> tessar_exam;
  aloft::Ref<aloft::GameObject> Practice;
  aloft::Ref<aloft::GameObject> StoryModeCharacterSelection;
  aloft::Ref<aloft::GameObject> Player_selection;
  aloft::Ref<aloft::GameObject> enemy_selection;
  aloft::Ref<aloft::GameObject> stageSelection_VS;
  aloft::Ref<aloft::GameObject> BoosterMenu;
  aloft::Ref<aloft::GameObject> BoosterMenuForVSModeAndTournament;
  aloft::Ref<aloft::GameObject> character_PICK;
  aloft::Ref<aloft::GameObject> character_REPICK;
  aloft::Ref<aloft::GameObject> PlayerArrow;
  aloft::Ref<aloft::GameObject> EnemyArrow;
  aloft::Ref<aloft::GameObject> shop;
  aloft::Ref<aloft::GameObject> Buy_Coin;
  aloft::Ref<aloft::GameObject> Buy_Gem;
  aloft::Ref<aloft::GameObject> Free;
  aloft::Ref<aloft::GameObject> buy_character_penal;
  aloft::Ref<aloft::GameObject> buy_item_from_shop_or_from_ADS;
  aloft::Ref<aloft::GameObject> stage_locked_Penal;
  aloft::Ref<aloft::GameObject> CharacterUnlockPenal_Claim;
  aloft::Ref<aloft::GameObject> archievements;
  aloft::Ref<aloft::GameObject> spin;
  aloft::Ref<aloft::GameObject> Settings;
  aloft::Ref<aloft::GameObject> ControlPenal;
  aloft::Ref<aloft::GameObject> WariningPenal;
  aloft::Ref<aloft::GameObject> futureCharacterInforPenal;
  aloft::Ref<aloft::GameObject> NoInternetWarningPenal;
  aloft::Ref<aloft::Text> NoInternetPenalTxtAndWarningText;
  // Hidden while the opponent is picked (entries 0 to 9), shown again on a re-pick (0 to 19).
  std::vector<aloft::Ref<aloft::GameObject>> DesablespecialCharacterForNow;

  // --- Texts and pictures ---------------------------------------------------------------
  aloft::Ref<aloft::Text> ModeInformationText;
  aloft::Ref<aloft::Text> stageName;
  aloft::Ref<aloft::Image> StageDisplayImage;
  std::vector<aloft::Sprite> StageDisplayImages;          // one per arena index
  std::vector<int> stage_price;                           // per arena index
  std::vector<aloft::Ref<aloft::GameObject>> coverImage;  // the free tab's four video covers
  aloft::Ref<aloft::Image> Apponent_DP;
  aloft::Ref<aloft::Text> Apponent_Name;
  aloft::Ref<aloft::Text> CoinReward;
  aloft::Ref<aloft::Text> GemsReward;
  // Highlights shown on the picked mode's card (by `nameofmode` position) and on the selected
  // arena's button (by arena index); optional.
  std::vector<aloft::Ref<aloft::GameObject>> modeSelectedMarks;
  std::vector<aloft::Ref<aloft::GameObject>> stageSelectedMarks;

  // --- What is open ---------------------------------------------------------------------
  bool VSModeBool = false;
  bool storyModeBool = false;
  bool tessar_examBool = false;
  bool PracticeBool = false;
  bool ModeSelectionBool = false;
  bool go_bool = false;
  bool shop_Bool = false;
  bool Archievements_Bool = false;
  bool spin_Bool = false;
  bool StageSelection_bool = false;

  // --- Names the buttons pass -----------------------------------------------------------
  std::vector<std::string> nameofmode = {"VSmode_menu_extension", "story_mode", "tessar_exam",
                                         "Practice"};
  std::vector<std::string> nameOftheBackButton = {"from_vs_mode",
                                                  "shop",
                                                  "archievements",
                                                  "frome_story_mode",
                                                  "frome_tessar_exam",
                                                  "from_practice",
                                                  "frome_playerSelect",
                                                  "from_enemy_select",
                                                  "modeSelection",
                                                  "spin",
                                                  "StoryModeCharacterSelection",
                                                  "stageSelection_VS",
                                                  "settings",
                                                  "BoosterMenu",
                                                  "BoosterMenuForVSModeAndTournament",
                                                  "BoosterMenu",
                                                  "BoosterMenuForVSModeAndTournament"};

  static aloft::Ref<MainMenuController> instance;

  // --- Life -----------------------------------------------------------------------------
  void MakeSingleton();
  // A fight may be left with the game paused or frozen on its result screen; the menu always
  // runs at normal speed.
  void awake() override;
  void start() override;
  void onDestroyed() override;

  // --- Mode choice and launch -----------------------------------------------------------
  void modeSelection();
  void select(const std::string& name);
  void GO();
  void storyMode();
  void vs_mode();
  void tessarExam();
  void practice_on();
  void StoryMode_Character_Selection();

  // --- VS picking -----------------------------------------------------------------------
  void enemyselectionOn();
  void repick();
  void DisableSpecialCharacterObj();
  void anableSpecialCharacterObj();
  void VSModeStageSelection();
  void Booster_for_vsmode_and_tournament_On();
  void GoToPractice();
  void BoosterOn();
  void changeStageDisplayImage(int index);
  // The arena picker's own button: opens it on the selected arena (arena 0 when the stored
  // index is not one of the arenas).
  void StageSelectionOn();
  // The arena picker's arrows.
  void NextStage();
  void PreviousStage();

  // --- Simple panel switches ------------------------------------------------------------
  void playerSelection();
  void enemySelection();
  void controlsPenal();
  void controlsPenalOff();
  void settings();
  void Spin();
  void warninigPenalOff();
  void NoInternetPenal();

  // --- Other screens --------------------------------------------------------------------
  void achievement();
  void warninigPenalOn();
  void FutureCharcterpenalOFF();

  // --- Shop entry -----------------------------------------------------------------------
  void shop_();
  void From_Character_Buy_shop_();
  void statusBarCoins();
  void statusBarGems();
  void BuyCoin();
  void BuyGems();
  void free();

  // --- Back -----------------------------------------------------------------------------
  void UniversalBackBuuton_NewMathode();
  void UniversalBackButton(const std::string& backButtonName);
  // The booster panel of VS, tournament and practice closed by its own back button: as
  // closing it by name, and a VS fight being prepared goes back to its VS screen.
  void BoosterBack();

  // --- Adverts --------------------------------------------------------------------------
  void Button_id_giver(const std::string& Button_id);
  void ShowIntertialAds();
  void ShowRewardedVideoAds();

  // --- Hero previews (shown by the hero picker) -----------------------------------------
  void Fixing();
  void FixingTornamentandpractice();
  void CharacterUnlockPenal_claim();

  // --- Desktop habits -------------------------------------------------------------------
  // Escape on the main screen asks before the game closes.
  void QuitAsk();
  void QuitCancel();
  void Quit();

  // === Added by other menus below (each block with its own .cpp) ========================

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
