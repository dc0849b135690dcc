#pragma once
// The player fighter's health; keeps the player's health bar in step and raises `dead` when it
// runs out. The match manager reacts to `dead`; this component only reports it.

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

class universal_anemy_attck;

class HealthScript : public aloft::Component {
 public:
  float Current_health = 0;
  float Max_health = 100;
  bool isPlayer = false;
  bool dead = false;
  aloft::Ref<aloft::Slider> healthBar;
  aloft::Ref<aloft::Animator> anime;
  aloft::Ref<universal_anemy_attck> universal;

  void awake() override;
  void start() override;

  // Health is never clamped: it may go below 0, and boosters may lift it above the maximum.
  void DealDamage(float damage);
  float CalculateHealth() const;
};
