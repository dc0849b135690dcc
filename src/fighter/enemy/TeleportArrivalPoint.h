#pragma once
// Keeps the enemy's teleport arrival point (the object tagged "ITlocation") at a fixed offset
// from the player, so a teleport lands the enemy beside the player wherever the player flies.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class TeleportArrivalPoint : public aloft::Component {
 public:
  aloft::Vec2 offset{0, 3};
  aloft::Ref<aloft::Transform> player;

  void update() override;
};
