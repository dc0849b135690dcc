#pragma once
// The enemy's decision loop: follow, strike, counter, techniques, recoveries and teleports.

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class universal_anemy_attck : public aloft::Component {
 public:
  bool followPlayer = false;
  bool attackplayer = false;
  bool attackP = false;
  bool KnockDownHit = false;
  bool EnemyCanDoJutsu = true;
  bool DolyCameraStatus = false;
  bool jutsuIsGoingOn = false;
  bool col = false;
  bool col2 = false;
  aloft::Ref<aloft::Transform> GameEdge_push1;
  aloft::Ref<aloft::Transform> GameEdge_push2;
  bool IsSkeleton = false;
  aloft::Ref<aloft::Animator> anime;

  void awake() override;
  void start() override;

  void CounterAttack();
  void SpecialAttack_1();
  void SpecialAttack2();
  void ShurikenShoot();
  void Instent_Transmission();
  void DolyCameraOn();
  void DolyCameraOff();
  void resumeTime();

  // Events of the enemy's strike clips.
  void hit1();
  void hit2();
  void hit3();
  void knockdown();
  void knockdownPlayer();
  void shuriken_Shoot();
  void knockDownsupport_link_to_collision_dectection();
  void StopTime();
};
