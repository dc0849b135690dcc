#pragma once
// The player's melee combos: each press of the melee button starts the next of up to five
// strikes within one combo window; a strike locks the button for a moment and holds the fighter
// still for a while. Also owns the switch between the main camera and the player's dolly camera.

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

class playercontroller;
class Chakra_load_Script_player;
class collision_detection;
class universal_anemy_attck;

// The strike just started; an int underneath that keeps counting past `five`.
enum class attack_move : int { none = 0, one = 1, two = 2, three = 3, four = 4, five = 5 };

class attack : public aloft::Component {
 public:
  attack_move attackmove = attack_move::none;
  bool activate_timer_to_reset = false;
  float default_combo_timer = 0;  // the combo window, seconds
  float current_combo_timer = 0;
  bool allowA = false;  // a strike's lock-out runs: the melee button is refused
  float TimerForCompleteAnimation = 0;
  float maxtimeforAnimation = 0;
  bool OkNowMove = true;  // the post-strike movement stop is over
  float stopMovementwhileAttckTimer = 0;
  float DefaultTimerForstopMovement = 0;
  float move = 0;  // forward step speed, units per second
  int AttackcomboMoveMinDistance = 0;
  bool movePlayerWhileAttack = false;
  bool canDoUltimateJutsu = false;

  aloft::Ref<playercontroller> playerwalk;
  aloft::Ref<aloft::Animator> anime;
  aloft::Ref<aloft::Rigidbody2D> mybody;
  aloft::Ref<Chakra_load_Script_player> this_Chakra;
  aloft::Ref<collision_detection> target;
  aloft::Ref<universal_anemy_attck> u;
  aloft::Ref<aloft::Transform> enemyTarget;
  aloft::Ref<aloft::Transform> Playertarget;
  aloft::Ref<aloft::GameObject> MainCamera;
  aloft::Ref<aloft::GameObject> DolyCamera_01;

  bool DolyCameraStatus = false;
  bool timerForResetTheCamera = false;
  float startCountDownForCameraReset = 0;
  float DefaultValueForstartCountDownForCameraReset = 0;

  void awake() override;
  void start() override;
  void update() override;

  // One press of the melee button.
  void attack_combo();
  void DolyCameraOn();
  void DolyCameraOff();

  // Animation events of the strike clips.
  void hit1();
  void hit2();
  void hit3();
  void knockdownPlayer();
  void shuriken_Shoot();
  void mv();  // the forward step towards the enemy

 private:
  void setCanWalk(bool on);
  aloft::Routine ShowDollyCameraAfter(float seconds);
  aloft::Routine ShowMainCameraAfter(float seconds);
};
