#pragma once
// The player's dolly camera used during techniques: frames the player alone.

#include "platform/core/Component.h"

class Doly_Player_camera : public aloft::Component {
 public:
  void start() override;
};
