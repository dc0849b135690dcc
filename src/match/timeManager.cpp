#include "match/timeManager.h"

#include <algorithm>

#include "platform/core/Registrar.h"
#include "platform/core/Time.h"

namespace {
// The physics step follows the slow motion: this many seconds at time scale 1.
constexpr float kSlowMotionStepAtFullSpeed = 0.2f;
}  // namespace

void timeManager::doslomotion() {
  aloft::Time::setTimeScale(SlowDownFactor);
  // The step is left at its slowed length afterwards. A zero step would stop physics for good.
  const float step = aloft::Time::timeScale() * kSlowMotionStepAtFullSpeed;
  if (step > 0) aloft::Time::setFixedDeltaTime(step);
}

void timeManager::update() {
  if (lengh <= 0) {
    aloft::Time::setTimeScale(1);
    return;
  }
  const float eased = aloft::Time::timeScale() + (1 / lengh) * aloft::Time::unscaledDeltaTime();
  aloft::Time::setTimeScale(std::clamp(eased, 0.0f, 1.0f));
}

ALOFT_REFLECT(timeManager) {
  ALOFT_MEMBER(SlowDownFactor);
  ALOFT_MEMBER(lengh);
  ALOFT_MEMBER(doslomotion);
}
