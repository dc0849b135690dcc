#pragma once
// The training room of a practice fight: the hit-box view (every collider of both fighters and
// the trigger areas of beams and projectiles, with the distance and the enemy's activity), the
// player's last 16 inputs, the frame data of the last move, and the practice settings behind
// the pause panel's TRAINING button (what the enemy does, chakra refill, reset, game speed).
// It only reads the fight, except where a setting asks for a change; outside practice (and in
// the first-run tutorial) it hides its pieces and does nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "modes/TrainingFrameData.h"
#include "modes/TrainingInputLog.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/input/Input.h"
#include "platform/ui/Widgets.h"

class attack;
class playercontroller;
class Player_Special_jutsu;
class Chakra_load_Script_player;
class universal_anemy_attck;
class Chakra_load_Script;
class Enemy_Health_Script;
class touchControl;

// What the input phases take (the same stream a replay records): the stick and the fight's
// buttons held.
class TrainingInputTap : public aloft::InputListener {
 public:
  void axisTaken(const std::string& axis, float raw) override;
  void pointerTaken(aloft::GameObject& target, bool down) override;
  float horizontal = 0, vertical = 0;
  std::uint16_t held = 0;
};

enum class PracticeEnemy : int { StandsStill = 0, Follows = 1, FightsBack = 2 };

class TrainingRoom : public aloft::Component {
 public:
  static aloft::Ref<TrainingRoom> instance;

  // Scene data: the pieces shown in practice, the panel and its captions.
  aloft::Ref<aloft::GameObject> OverlayButton;        // the HUD's hit-box toggle (F1)
  aloft::Ref<aloft::GameObject> PauseTrainingButton;  // TRAINING, shown with the pause panel
  aloft::Ref<aloft::GameObject> InputDisplay;
  std::vector<aloft::Ref<aloft::Text>> InputRows;  // newest first
  aloft::Ref<aloft::GameObject> FrameDataBox;
  aloft::Ref<aloft::Text> MoveText;
  aloft::Ref<aloft::Text> HitText;
  aloft::Ref<aloft::GameObject> TrainingPanel;
  aloft::Ref<aloft::Text> EnemyText;
  aloft::Ref<aloft::Text> SpeedText;
  aloft::Ref<aloft::Text> OverlayText;

  // The room's state (kept in the stored settings).
  bool overlayOn = false;
  int enemyBehaviour = static_cast<int>(PracticeEnemy::Follows);
  std::string fightBackDifficulty = "normal";
  float gameSpeed = 1;

  // What the room measured (read by tests and tools).
  bool practice = false;
  float distance = 0;
  std::string enemyActivity;

  void awake() override;
  void start() override;
  void lateUpdate() override;
  void onDestroyed() override;

  // Buttons.
  void ToggleOverlay();
  void Training_Panel_On();
  void Training_Panel_Off();
  void EnemyStandStill();
  void EnemyFollow();
  void EnemyFightBack();
  void FightBackDifficulty(const std::string& level);
  void RefillChakra();
  void ResetPositions();
  void SpeedFull();
  void SpeedHalf();
  void SpeedQuarter();

  const TrainingFrameData& frameData() const { return frameData_; }
  const TrainingInputLog& inputLog() const { return inputLog_; }

 private:
  void findFighters();
  void setEnemyBehaviour(PracticeEnemy behaviour);
  void applyEnemyBehaviour(bool wake = false);
  void applyDifficulty();
  void setSpeed(float speed);
  void showPieces(bool on);
  void refreshCaptions();
  void sampleInputs();
  void sampleFrame();
  bool playerAttackLive(bool stars) const;
  std::string activityOfEnemy() const;
  void drawOverlay();

  aloft::Ref<aloft::GameObject> player_, enemy_;
  aloft::Ref<aloft::GameObject> playerStart_, enemyStart_, pausePanel_;
  aloft::Ref<attack> attack_;
  aloft::Ref<playercontroller> controller_;
  aloft::Ref<Player_Special_jutsu> techniques_;
  aloft::Ref<Chakra_load_Script_player> playerChakra_;
  aloft::Ref<universal_anemy_attck> enemyAi_;
  aloft::Ref<Chakra_load_Script> enemyChakra_;
  aloft::Ref<Enemy_Health_Script> enemyHealth_;
  TrainingInputTap tap_;
  bool tapping_ = false;

  TrainingFrameData frameData_;
  TrainingInputLog inputLog_;
  int lastStrike_ = 0;
  bool lastTechniqueReady_ = true;
  std::string lastPlayerState_;
  float lastEnemyHealth_ = -1;
  // The difficulty the menu chose, put back when the room closes.
  bool savedDifficulty_ = false;
  bool difficultyChanged_ = false;  // the flags carry the room's choice now
  bool menuEasy_ = false, menuNormal_ = true, menuHell_ = false, menuImpossible_ = false;
};
