#pragma once
// The enemy's decision loop: every frame it follows the player, strikes in melee range, picks a
// reaction when the player escapes (technique 1, technique 2 or a counter throw), recovers from
// the player's strikes, stars and beams, teleports, and hands the camera to its own dolly camera
// during techniques. The activity is the set of flags below, written here and by the hit boxes,
// the chakra meter and the match manager.

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

class collision_detection;
class attack;
class SpeedLine_BG;
class Chakra_load_Script;
class Enemy_Tranformation;

class universal_anemy_attck : public aloft::Component {
 public:
  aloft::Ref<aloft::Animator> anime;
  aloft::Ref<aloft::Rigidbody2D> mybody;
  float attack_distance = 1;
  float chess_player_afterattack = 2;
  float current_attack_time = 0;
  float default_Attack_time = 0.6f;
  bool followPlayer = false;
  bool attackplayer = false;
  bool attackP = false;
  bool hitwithR = false;
  float attack_speed = 0;
  float km = 0;
  float timer_when_hit_by_vortelshuriken = 0.8f;
  float resetclock_after_hit_by_vortelshuriken = 0.8f;
  float meeleehitbyplayer = 0.29f;
  float meeleehitbytimer = 0;
  aloft::Ref<collision_detection> Collision_Detection;
  bool KnockDownHit = false;
  aloft::Ref<aloft::GameObject> MainCamera01;
  aloft::Ref<aloft::GameObject> DolyCamera01;
  aloft::Ref<attack> attackPlayerScript;
  bool EnemyCanDoJutsu = true;
  bool hitWithShuriken = false;
  float shuriken_timer = 0;
  float ResetShurikenTimer = 0;
  bool timerForResetTheCamera = false;
  float startCountDownForCameraReset = 0;
  float DefaultValueForstartCountDownForCameraReset = 0;
  bool good = true;
  float flyingScale = 0;
  aloft::Ref<aloft::Transform> itlocationPlayer;
  aloft::Ref<aloft::Transform> GameEdge_push1;
  aloft::Ref<aloft::Transform> GameEdge_push2;
  aloft::Ref<aloft::Animator> playerAnimator;
  aloft::Ref<aloft::Transform> playerTarget;
  bool col = false;
  bool col2 = false;
  bool jutsuIsGoingOn = false;
  bool enemyIsGettingHitByPlayerAndTimerIsRunning = false;
  int FlyingVelocity = 0;
  bool brannok = false;
  bool resetingTimerOnEveryHit = false;
  bool DolyCameraStatus = false;
  float DelayForfollowAfterGettingHitByPlayer = 0;
  bool IsSkeleton = false;
  aloft::Ref<SpeedLine_BG> speedLine;
  // The space the enemy's centre is kept in: the arena between its walls, floor and ceiling.
  aloft::Vec2 ArenaMin{-47, -2};
  aloft::Vec2 ArenaMax{24.5f, 36};
  // How often this fight's enemy entered each activity (for fight reports and tests).
  int followsStarted = 0;
  int meleesStarted = 0;
  int strikesThrown = 0;
  int reactionsChosen = 0;
  int countersThrown = 0;
  int techniquesOne = 0;
  int techniquesTwo = 0;
  int volleysThrown = 0;
  int chargesStarted = 0;
  int staggersEnded = 0;
  int knockDownsRecovered = 0;
  int shurikenRecoveries = 0;
  int spiralStarRecoveries = 0;
  int teleports = 0;
  int followResumes = 0;

  void awake() override;
  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onTriggerEnter(aloft::GameObject& other) override;
  void onCollisionEnter(aloft::GameObject& other) override;

  void CounterAttack();
  void OpeningCounter();
  void attack_or_Follow(int choice);
  void SpecialAttack_1();
  void SpecialAttack2();
  void ShurikenShoot();
  void Instent_Transmission();
  void DolyCameraOn();
  void DolyCameraOff();
  void resumeTime();
  void StopTime();

  // Events of the enemy's clips.
  void StartAttacking();
  void ITMove();
  void ItRandom(int value);
  void ITsound();
  void hit1();
  void hit2();
  void hit3();
  void knockdown();
  void knockdownPlayer();
  void shuriken_Shoot();
  void knockDownsupport_link_to_collision_dectection();
  void knockdownfalse();
  void limitingPosition();
  // Holds the enemy inside ArenaMin..ArenaMax.
  void KeepInsideArena();

  // The player's distance in the x-y plane (a large number while there is no player).
  float DistanceToPlayer() const;
  // Starts the follow-resume routine: after `seconds` the technique is over and the enemy
  // follows again, or teleports on the two hardest levels.
  void FollowResume(float seconds);

 private:
  void followStep();
  void meleeStep();
  void cameraCountdownStep();
  void shurikenRecoveryStep();
  void faceThePlayer();
  void spiralStarRecoveryStep();
  void staggerStep();
  void setBool(const char* name, bool value) const;
  void setTrigger(const char* name) const;
  void setConstraints(int constraints) const;
  void flyToward(aloft::Vec3 target, float maxStep);
  Chakra_load_Script* meter() const;
  void enterTechnique(bool firstTechnique);
  void finishTechnique(Chakra_load_Script& chakra, int& performed);
  bool transformed() const;

  void countFollowStart();
  void techniqueWatchStep();
  void releaseTechnique();
  void endCinematic();
  bool wasFollowing_ = false;
  // A technique's clips (the hand signs and what follows them) were asked for and have begun.
  bool techniqueClipAsked_ = false;
  bool techniqueClipBegun_ = false;
  // The slow motion in effect is this enemy's own (StopTime), not another part's time stop.
  bool stoppedTime_ = false;
  // Scaled seconds the technique flag has been held while the enemy does nothing at all.
  float idleUnderTechnique_ = 0;
  bool wasKnockedDown_ = false;
  bool wasCharging_ = false;

  aloft::Routine FollowResumeAfter(float seconds);
  aloft::Routine FollowAfter(float seconds);
  aloft::Routine MeleeAfterLanding(float seconds);
  aloft::Routine TeleportAfter(float seconds);
  aloft::Routine ShowCameraAfter(aloft::Ref<aloft::GameObject> camera, float seconds);
};

// The difficulty questions the enemy asks of the game state.
bool EnemyHardLevel();      // Hell or Impossible
bool EnemyPracticeFight();  // a practice fight
