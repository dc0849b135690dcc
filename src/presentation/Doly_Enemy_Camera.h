#pragma once
// The enemy's dolly camera used during techniques: frames the enemy alone.

#include "platform/core/Component.h"

class Doly_Enemy_Camera : public aloft::Component {
 public:
  void start() override;
};
