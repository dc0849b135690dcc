#pragma once
// Keeps the teleport destination (the object tagged "IT_enemy") beside the enemy, on the
// player's side of it, so teleport strikes land next to the enemy wherever it flies.

#include "platform/core/Component.h"

class TeleportSpotBesideEnemy : public aloft::Component {
 public:
  float distance = 2.5f;  // from the enemy's centre, toward the player

  void lateUpdate() override;
};
