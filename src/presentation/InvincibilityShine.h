#pragma once
// Shows the player's invincibility: while the enemy's strikes cannot land (a technique made the
// player invincible), a shimmering shell is shown around the hero.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class collision_detection;

class InvincibilityShine : public aloft::Component {
 public:
  aloft::Ref<aloft::GameObject> shine;

  void start() override;
  void lateUpdate() override;

 private:
  aloft::Ref<collision_detection> enemyHitBox_;
};
