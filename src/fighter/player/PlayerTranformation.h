#pragma once
// The player's once-per-fight transformation: with 250 chakra the hero plays its transformation
// with time stopped around it, then keeps its transformed skin and glow for the rest of the
// fight and the button goes away. The chakra is required at the press and taken at the end.

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

class playercontroller;
class attack;
class Chakra_load_Script_player;
class universal_anemy_attck;
class Skeleton_Animation_Utilities;
class Player_Speedline_BG;

class PlayerTranformation : public aloft::Component {
 public:
  bool istranformed = false;
  aloft::Ref<aloft::GameObject> button;  // the object named "Transformation"
  aloft::Ref<aloft::Transform> bg;       // tagged "AwakingPlayerFX"; the effect appears there
  aloft::Ref<aloft::GameObject> TranformationFX;
  aloft::Ref<aloft::GameObject> electricity_after_Tranformation;
  aloft::Ref<playercontroller> PlayerController;
  aloft::Ref<attack> Attack;
  aloft::Ref<aloft::Animator> anim;
  aloft::Ref<aloft::Rigidbody2D> mybody;
  aloft::Ref<Chakra_load_Script_player> chakra;
  aloft::Ref<universal_anemy_attck> UniversalEnemy;
  aloft::Ref<Skeleton_Animation_Utilities> Skeleton;

  void start() override;

  void TranformStart();

 private:
  aloft::Routine StopTimeAfter(float seconds);
  aloft::Routine EndAfter(float realSeconds);
};
