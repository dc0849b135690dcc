#pragma once
// The enemy fighter's health; keeps the enemy's health bar in step and raises `dead` when it
// runs out. In a practice fight the enemy cannot be knocked out.

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

class Enemy_Health_Script : public aloft::Component {
 public:
  float Current_health = 0;
  float Max_health = 0;
  bool dead = false;
  aloft::Ref<aloft::Slider> healthBar;
  aloft::Ref<aloft::Animator> anime;

  void start() override;

  void DealDamage(float damage);
  float culculateHealth() const;
};
