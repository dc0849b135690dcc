#pragma once
// The player's speed-line backdrop shown during techniques.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Player_Speedline_BG : public aloft::Component {
 public:
  bool JutsuOne = false;
  bool JutsuTwo = false;
  aloft::Ref<aloft::GameObject> BG_M;

  void start() override;

  void Speedline_BG_new();
};
