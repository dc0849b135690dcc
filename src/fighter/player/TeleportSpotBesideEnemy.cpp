/*
 * Each late update places its object beside the enemy, on the player's side.
 */
#include "fighter/player/TeleportSpotBesideEnemy.h"

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"

void TeleportSpotBesideEnemy::lateUpdate() {
  aloft::GameObject* enemy = engine().findWithTag("enemy");
  aloft::GameObject* player = engine().findWithTag("Player");
  if (!enemy || !player) return;
  const aloft::Vec3 e = enemy->transform().position();
  // Enemy at x 10, player at 4, distance 2.5: the spot is 7.5.
  const float side = player->transform().position().x < e.x ? -1.f : 1.f;
  transform().setPosition({e.x + side * distance, e.y, e.z});
}

ALOFT_REFLECT(TeleportSpotBesideEnemy) { ALOFT_MEMBER(distance); }
