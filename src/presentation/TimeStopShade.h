#pragma once
// Shows a time stop: while the game's time is all but stopped, the shade (a dark cover over the
// arena, drawn under the player) is shown and the enemy's figure is greyed, so the frozen world
// reads at a glance while the hero moves on.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace aloft {
class SkeletonAnimation;
}

class TimeStopShade : public aloft::Component {
 public:
  aloft::Ref<aloft::GameObject> shade;
  float stoppedBelow = 0.01f;  // time scales at or below this count as stopped
  aloft::Color enemyTint{0.55f, 0.55f, 0.68f, 1};

  void start() override;
  void lateUpdate() override;

 private:
  aloft::Ref<aloft::SkeletonAnimation> enemyFigure_;
  aloft::Color enemyOwnTint_ = aloft::Color::White();
  bool shown_ = false;
};
