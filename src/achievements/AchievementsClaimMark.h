#pragma once
// The mark on the menu's achievements button: shown while some tier can be claimed.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class AchievementsClaimMark : public aloft::Component {
 public:
  aloft::Ref<aloft::GameObject> mark;

  void update() override;
};
