/*
 * Looks the player up by tag until one is found, then writes its position plus the offset each
 * frame, with depth set to zero.
 */
#include "fighter/enemy/TeleportArrivalPoint.h"

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"

void TeleportArrivalPoint::update() {
  if (!player)
    if (aloft::GameObject* p = engine().findWithTag("Player")) player = &p->transform();
  if (!player) return;
  const aloft::Vec3 at = player->position();
  transform().setPosition({at.x + offset.x, at.y + offset.y, 0});
}

ALOFT_REFLECT(TeleportArrivalPoint) {
  r.order(-50);  // before the enemy's loop reads it
  ALOFT_MEMBER(offset);
  ALOFT_MEMBER(player);
}
