#pragma once
// The fight's match manager: opening banners, match clock, knock-out, revive, pause and results.

#include "combat/collision_detection.h"
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

class GamePlayManeger : public aloft::Component {
 public:
  aloft::Ref<aloft::Text> WarningText;
  aloft::Ref<aloft::Animator> warningTextAnimator;
  bool disAbleTheText = false;
  aloft::Ref<collision_detection> collisionPlayer;
  aloft::Ref<collision_detection> collisionEnemy;

  static aloft::Ref<GamePlayManeger> instance;

  void GameWin();
  void NoThanksForRewardPAnel();
};
