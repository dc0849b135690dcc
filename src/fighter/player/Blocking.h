#pragma once
// The player's shield. While it is up the fighter stands still, does not charge chakra and
// takes reduced damage; it costs nothing and has no time limit.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/particles/ParticleSystem.h"

class Chakra_load_Script_player;
class playercontroller;

class Blocking : public aloft::Component {
 public:
  bool blocking_is_on = false;
  aloft::Ref<aloft::ParticleSystem> shieldBlock;  // on the child "BlockingShield"
  aloft::Ref<Chakra_load_Script_player> chakra;
  aloft::Ref<playercontroller> playerwalk;

  void start() override;

  void blockingOn();
  void blockingOff();
  // Hit detection calls this on a blocked strike; the shield effect itself is played there.
  void ShieldBlockingOn();
  void deActivateShield();
};
