#pragma once
// The player fighter's flight: joystick steering, the struck freezes and the movement gates
// that the other player components read. Driven by the fixed physics step: the joystick is
// written straight into the body's velocity every step, so others' pushes last one step.

#include "combat/collision_detection.h"
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

class Blocking;
class attack;
class Chakra_load_Script_player;
class PlayerTranformation;

class playercontroller : public aloft::Component {
 public:
  aloft::Ref<aloft::Rigidbody2D> mybody;
  aloft::Ref<aloft::Animator> anim;

  // The two gates every player component opens and closes: may move, may act.
  bool canwalk = false;
  bool IsAttacking = false;

  float horizontal_axis = 0;  // last raw joystick axes read
  float vertical = 0;
  float flyingVelocity = 0;  // 35 once awake
  float flyingScele = 0;     // display scale magnitude in flight, once awake
  float angle = 0;           // last angle from the fighter to the enemy, degrees

  aloft::Ref<aloft::Transform> FindEnemy;
  aloft::Ref<collision_detection> target;  // the enemy's hit box
  aloft::Ref<Blocking> blocking;
  aloft::Ref<attack> AttackScript;
  aloft::Ref<Chakra_load_Script_player> Chakra_Player;
  aloft::Ref<PlayerTranformation> playerTranformation;

  // Struck freeze: counts `timer` down while the enemy's hit box holds `hitplayer`.
  bool timerstart = false;
  float timer = 0;
  float resetTimer = 1;

  bool hitWithFireBall = false;
  float TimerWhenHitbyFireball = 0;
  float resetTimerWhenHitbyFireball = 0;

  bool hitWithShuriken = false;
  float StartTimerAfterHitByShuriken = 0;
  float ResetHitWithShuriken = 0;

  // After-knock-down freeze, raised by the knock-down strike's animation event.
  bool LastHit = false;
  float LastHitTimer = 0;
  float LastHitDefoultTime = 0;

  bool KnockDownHit = false;  // the strike being thrown knocks down (read by the hit boxes)
  bool Edge_ = false;         // touched the edge collider tagged "kam"
  bool EDGE = false;          // touched the edge collider tagged "kam2"

  aloft::Ref<aloft::Transform> GameEdge_push1_P;  // found by tag when awake
  aloft::Ref<aloft::Transform> GameEdge_push2_P;
  aloft::Ref<aloft::Transform> GameEdge_push1;  // scene data
  aloft::Ref<aloft::Transform> GameEdge_push2;
  aloft::Ref<aloft::Transform> limiting_pos;
  bool limitingPos = false;  // the arena clamp; cleared at start, nothing sets it

  int localscale = 1;  // facing sign written by ReplacingLocalScale
  bool IsSkeleton = false;

  // Walking and jumping, for heroes whose animations call them.
  float Speed = 0;
  int jump_power = 0;
  aloft::Ref<aloft::Transform> groundCheck;
  int groundlayer = 0;  // layer mask
  bool isGrounded = false;
  float gh = 0.8f;
  bool Isselvane = false;
  bool flywithVelocity = false;
  aloft::Vec2 movement;

  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(aloft::GameObject& other) override;
  void onCollisionEnter(aloft::GameObject& other) override;

  void FlyingOnline();
  void Moving_ASSISST_onFLYING();
  void Stop_when_getHit_by_fireBall();
  void Stop_movement_When_Getting_Hit_From_Enemy();
  void AfterhitByShuriken();
  void block();
  void unblock();
  void limitingPosition();
  void knockDownsupport_link_to_collision_dectection();
  void startFinghtDelay();

  // For animation events and bindings; the fixed step does not call these.
  void changeDerection();
  void cd(float k);
  void kkk();
  void checkifgrounded();
  void playerjump();
  void EnableFlying();
  void ReplacingLocalScale();

 private:
  void afterKnockDownFreeze(float dt);
  void stopBody();
  void findEnemy();
  void setScaleXY(float x, float y);
};
