#pragma once
// The player's instant teleport: for 30 chakra the hero vanishes and reappears a short jump
// further toward the enemy's side, never past a side wall; movement returns when the button is
// let go.

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class playercontroller;
class Chakra_load_Script_player;
class HealthScript;
class Blocking;
class Skeleton_Animation_Utilities;

class Instent_tranmission : public aloft::Component {
 public:
  bool CanDoInstentTranmmision = true;
  float Speed = 0;  // the jump is Speed x the frame time of the jump's frame
  bool usingSkeleton = false;
  aloft::Ref<playercontroller> playercontroller_this;
  aloft::Ref<Chakra_load_Script_player> thisChakra;
  aloft::Ref<HealthScript> PlayerHealth;
  aloft::Ref<aloft::Animator> anim;
  aloft::Ref<Blocking> blocking;
  aloft::Ref<Skeleton_Animation_Utilities> SkeletonAnimationUtilities;

  void start() override;

  void instant_tranMission();
  void AllowMovement();
  void instentsound();

 private:
  aloft::Routine Jump(float direction);
  aloft::Routine OpenMovementAfter(float seconds);
};
