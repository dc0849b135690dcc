#pragma once
// The enemy fighter's health; raises `dead` when it runs out.

#include "platform/core/Component.h"

class Enemy_Health_Script : public aloft::Component {
 public:
  float Current_health = 0;
  float Max_health = 0;
  bool dead = false;

  void start() override;

  void DealDamage(float damage);
  float culculateHealth() const;
};
