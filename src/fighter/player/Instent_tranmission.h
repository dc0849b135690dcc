#pragma once
// The player's instant teleport.

#include "platform/core/Component.h"

class Instent_tranmission : public aloft::Component {
 public:
  bool CanDoInstentTranmmision = true;

  void instant_tranMission();
  void AllowMovement();
};
