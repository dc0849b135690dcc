#pragma once
// The player's once-per-fight transformation.

#include "platform/core/Component.h"

class PlayerTranformation : public aloft::Component {
 public:
  bool istranformed = false;

  void TranformStart();
};
