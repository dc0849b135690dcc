#pragma once
// The fight's match manager: opening banners, match clock, knock-out, revive, pause and results.

#include <string>
#include <vector>

#include "combat/Enemy_Health_Script.h"
#include "combat/HealthScript.h"
#include "combat/collision_detection.h"
#include "fighter/enemy/universal_anemy_attck.h"
#include "fighter/player/playercontroller.h"
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/Assets.h"
#include "platform/ui/Widgets.h"

class GamePlayManeger : public aloft::Component {
 public:
  static aloft::Ref<GamePlayManeger> instance;

  // HUD: names (found by tag when waking), portraits and the portrait of every roster index.
  aloft::Ref<aloft::Text> PlayerName;
  aloft::Ref<aloft::Text> EnemyName;
  aloft::Ref<aloft::Image> Player_DP;
  aloft::Ref<aloft::Image> Enemy_DP;
  std::vector<aloft::Sprite> characterDp;  // by roster index, from the roster at start

  // The fighters' parts, found when the fight starts.
  aloft::Ref<universal_anemy_attck> universal;
  aloft::Ref<playercontroller> PlayerController;
  aloft::Ref<HealthScript> PlayerHealth;
  aloft::Ref<Enemy_Health_Script> EnemyHealth;
  aloft::Ref<collision_detection> collisionPlayer;
  aloft::Ref<collision_detection> collisionEnemy;

  // Opening sounds (removed 3 s in) and the banners.
  aloft::Ref<aloft::GameObject> a;
  aloft::Ref<aloft::GameObject> b;
  aloft::Ref<aloft::GameObject> Ready;
  aloft::Ref<aloft::GameObject> fight;
  aloft::Ref<aloft::GameObject> ko;

  // The match clock, counting down in seconds; it never ends the fight.
  float StopWatch = 180;
  float munites = 0;
  float seconds = 0;
  aloft::Ref<aloft::Text> StopWatchText;

  bool reviveOnce = false;
  aloft::Ref<aloft::GameObject> GameOverPanel;
  aloft::Ref<aloft::GameObject> noThanksforRevive;

  aloft::Ref<aloft::GameObject> PauseMenupanel;
  aloft::Ref<aloft::Animator> PauseAnimator;  // states "pause manu" and "pause manu off"
  aloft::Ref<aloft::GameObject> settingsPanel;
  aloft::Ref<aloft::GameObject> controlsPanel;
  aloft::Ref<aloft::GameObject> loadingScreen;
  aloft::Ref<aloft::GameObject> warningPenal;
  aloft::Ref<aloft::Text> WarningTxt;

  // The in-fight warning line that the controls and the transformation use.
  aloft::Ref<aloft::Text> WarningText;
  aloft::Ref<aloft::Animator> warningTextAnimator;
  bool disAbleTheText = false;

  // The win panel.
  aloft::Ref<aloft::GameObject> GameWinPanel;
  aloft::Ref<aloft::GameObject> GameWinTxt;
  aloft::Ref<aloft::GameObject> StageClearTxt;
  aloft::Ref<aloft::GameObject> Star_1;
  aloft::Ref<aloft::GameObject> Star_2;
  aloft::Ref<aloft::GameObject> Star_3;
  // Condition rows: an image with a text child each.
  aloft::Ref<aloft::Image> winGame;
  aloft::Ref<aloft::Image> winUnder3Minutes;
  aloft::Ref<aloft::Image> winWith50Hp;
  aloft::Ref<aloft::Text> RewardTxtCoins;
  aloft::Ref<aloft::Text> RewardTxtGems;
  aloft::Ref<aloft::GameObject> NoThanksForReward;
  aloft::Ref<aloft::GameObject> NoThanksForReward_VSMODE;

  void awake() override;
  void start() override;
  void update() override;

  void disPlayName();
  void GameInitialisation();
  void stopwatch();

  // Knock-outs: `go` runs 1.2 s after the player's, `GameWin` 1.1 s after the enemy's.
  void go();
  void GameOver();
  void Revive();
  void NoThanksForRevive();

  void RestartLevel();
  void backMainmenu();
  void ChangingScene();

  void Pause_Menu_panel_On();
  void Pause_Menu_panel_Off();
  void Settings_panel_On();
  void settings_panel_Off();
  void Constrols_Panel_On();
  void Constrols_Panel_Off();
  void WarningpenalOff();

  void Button_id_Giver_Gameplaymanager(const std::string& id);
  void ShowRewardedVideoAds_GAMEPLAYMANAGER();
  void ShowIntertialAds_GAMEPLAYMANAGER();

  void GameWin();
  void gameWinsupport();
  void NoThanksForRewardPAnel();

  // The clock display for a time left: whole minutes, then the seconds rounded ("1:60" at
  // 119.6 s, "0:-05" at -5 s).
  static std::string ClockText(float secondsLeft);

 private:
  aloft::Routine sound(float delay);
  aloft::Routine ready(float delay);
  aloft::Routine Fight(float delay);

  void FindFighters();
  void KnockOutEnemy();
  void KnockOutPlayer();
  void LoseTournamentRun();
  void PayReward();
  void SettleStoryWin();
  void SettleVersusWin();
  void SettleTournamentWin();

  aloft::Ref<aloft::Animator> playerAnimator_;
  aloft::Ref<aloft::Animator> enemyAnimator_;
  bool enemyKnockedOut_ = false;
};
