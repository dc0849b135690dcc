#pragma once
// The player's shield.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/particles/ParticleSystem.h"

class Blocking : public aloft::Component {
 public:
  bool blocking_is_on = false;
  aloft::Ref<aloft::ParticleSystem> shieldBlock;

  void start() override;

  void ShieldBlockingOn();
};
