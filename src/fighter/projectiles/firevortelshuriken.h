#pragma once
// A projectile of the player's techniques.

#include "platform/core/Component.h"

class firevortelshuriken : public aloft::Component {
 public:
  bool jutsu1 = false;
  bool jutsu2 = false;
  bool TwoprojectileJustu2 = false;
  float speed = 0;
  bool NumberOfBlastFXcanInstantiate = false;
  bool OldMathodeProjectile = false;
  bool NewMathodeProjectile = false;

  void start() override;
};
