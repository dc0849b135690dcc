/*
 * Compares the time scale with a threshold late in each frame and, only when the answer changes,
 * switches the shade and swaps the enemy's tint.
 */
#include "presentation/TimeStopShade.h"

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/core/Time.h"
#include "platform/skeleton/Skeleton.h"

void TimeStopShade::start() {
  if (shade) shade->setActive(false);
}

void TimeStopShade::lateUpdate() {
  // A scale of exactly 0 does not count: with the default threshold, 0.005 shows the shade while 0
  // and 0.02 do not.
  const bool stopped = aloft::Time::timeScale() > 0 && aloft::Time::timeScale() <= stoppedBelow;
  if (stopped == shown_) return;
  shown_ = stopped;
  if (shade) shade->setActive(stopped);
  if (!enemyFigure_)
    if (aloft::GameObject* enemy = engine().findWithTag("enemy"))
      enemyFigure_ = enemy->getComponentInChildren<aloft::SkeletonAnimation>(true);
  if (!enemyFigure_) return;
  if (stopped) {
    enemyOwnTint_ = enemyFigure_->tint;
    enemyFigure_->tint = enemyTint;
  } else {
    enemyFigure_->tint = enemyOwnTint_;
  }
}

ALOFT_REFLECT(TimeStopShade) {
  ALOFT_MEMBER(shade);
  ALOFT_MEMBER(stoppedBelow);
  ALOFT_MEMBER(enemyTint);
}
