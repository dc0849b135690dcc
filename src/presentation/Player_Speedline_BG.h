#pragma once
// The player's speed-line backdrop (the object tagged "ChakraFX_P" when the fight starts), shown
// while one of the player's techniques runs.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class Player_Speedline_BG : public aloft::Component {
 public:
  aloft::Ref<aloft::GameObject> BG_M;
  bool JutsuOne = false;
  bool JutsuTwo = false;
  float JutsuOneCooldown = 0;  // real seconds the backdrop stays for technique 1
  float JutsuTwoCoolDown = 0;
  aloft::Ref<aloft::Transform> Speed_line_BG_pos;

  void start() override;

  void Speedline_BG();
  void Speedline_BG_new();
  void InstantialtingBG();
};
