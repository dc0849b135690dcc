/*
 * Copies an invincibility flag from the enemy's hit box to the visibility of `shine` in each late
 * update.
 */
#include "presentation/InvincibilityShine.h"

#include "combat/collision_detection.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"

void InvincibilityShine::start() {
  if (shine) shine->setActive(false);
}

void InvincibilityShine::lateUpdate() {
  // Searched again each frame until a hit box is found, so an enemy that appears late is still
  // picked up.
  if (!enemyHitBox_)
    if (aloft::GameObject* enemy = engine().findWithTag("enemy"))
      enemyHitBox_ = enemy->getComponentInChildren<collision_detection>(true);
  const bool on = enemyHitBox_ && enemyHitBox_->InvencibleTypeJustuGoingOnOfPlayer;
  if (shine && shine->activeSelf() != on) shine->setActive(on);
}

ALOFT_REFLECT(InvincibilityShine) { ALOFT_MEMBER(shine); }
