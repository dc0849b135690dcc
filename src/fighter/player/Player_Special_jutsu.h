#pragma once
// The player's small and big techniques and the star throw.

#include "platform/core/Component.h"

class Player_Special_jutsu : public aloft::Component {
 public:
  bool JutsuIsOn = false;
  int MinimumAmountOfChakraForJustsu1 = 0;
  int MinimumAmountOfChakraForJustsu2 = 0;

  void start() override;

  void BiG_jutsu();
  void Small_jutsu();
  void shurikenShoot();
};
