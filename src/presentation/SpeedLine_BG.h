#pragma once
// The enemy's speed-line backdrop (the object tagged "ChakraFX_E" when the fight starts), shown
// by the enemy's technique clips.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class SpeedLine_BG : public aloft::Component {
 public:
  aloft::Ref<aloft::GameObject> BG_M;
  bool JutsuOne = false;
  bool JutsuTwo = false;
  float JutsuOneCooldown = 0;  // real seconds the backdrop stays for technique 1
  float JutsuTwoCoolDown = 0;

  void start() override;

  void Speedline_BG();
  void Speedline_BG_new();
};
