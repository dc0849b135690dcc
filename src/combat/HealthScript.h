#pragma once
// The player fighter's health; raises `dead` when it runs out.

#include "platform/core/Component.h"

class HealthScript : public aloft::Component {
 public:
  float Current_health = 0;
  float Max_health = 100;
  bool dead = false;

  void DealDamage(float damage);
  float CalculateHealth() const;
};
