#pragma once
// The strike clips the fighters share call `mv`, the player's forward step toward the enemy at
// the start of a strike. The enemy closes in by its own flight, so on the enemy the step does
// nothing; this component hears the event so that every event of the enemy's clips has a
// listener (checked at start-up). It goes when the enemy has strike clips of its own.

#include "platform/core/Component.h"

class EnemyStrikeStep : public aloft::Component {
 public:
  void mv() {}
};
