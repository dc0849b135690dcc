/*
 * Counts unscaled frame time off a timer and destroys its own object at zero, unless that is
 * already marked for destruction; a separate method resets the time scale.
 */
#include "combat/Deactivate_HitFX.h"

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/core/Time.h"

void Deactivate_HitFX::update() {
  timer -= aloft::Time::unscaledDeltaTime();
  if (timer <= 0 && !gameObject().isMarkedForDestroy()) engine().destroy(gameObject());
}

void Deactivate_HitFX::TimeSetToNormal() { aloft::Time::setTimeScale(1); }

ALOFT_REFLECT(Deactivate_HitFX) {
  ALOFT_MEMBER(timer);
  ALOFT_MEMBER(TimeSetToNormal);
}
