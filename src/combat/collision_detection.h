#pragma once
// A fighter's hit box: turns a strike that touches the other fighter into damage.

#include "platform/core/Component.h"

class collision_detection : public aloft::Component {
 public:
  float DamagePlayer = 0;
  float DamageEnemy = 0;
  bool hitplayer = false;
  bool hitEnemy = false;
  bool Enemyknockdown = false;
  bool InvencibleTypeJustuGoingOnOfPlayer = false;
};
