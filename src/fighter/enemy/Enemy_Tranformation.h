#pragma once
// The enemy's answer to the player's transformation: from the first frame the player counts as
// transformed, the enemy does too (a faster dash, the after-transformation charge effect). It
// also carries the enemy's own transformation cinematic, which its clips may start.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

class PlayerTranformation;
class playercontroller;
class universal_anemy_attck;
class Chakra_load_Script;

class Enemy_Tranformation : public aloft::Component {
 public:
  aloft::Ref<aloft::GameObject> Tranformation_Effect;
  aloft::Ref<aloft::GameObject> ElecticityAfterTranformation;
  aloft::Ref<playercontroller> playerController;
  bool enemytranformed = false;
  aloft::Ref<aloft::Transform> bg;  // the awakening anchor "AWAKNINGfXPOS_E"

  void start() override;
  void update() override;

  void Tranformation();
  void Enemytransformation(float delay);

 private:
  aloft::Routine Sequence(float delay);
  aloft::Ref<PlayerTranformation> playerTranformation_;
  aloft::Ref<universal_anemy_attck> universal_;
  aloft::Ref<Chakra_load_Script> chakra_this_;
  aloft::Ref<aloft::Rigidbody2D> rb_;
};
