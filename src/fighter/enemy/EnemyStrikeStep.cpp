/*
 * Registers the component with its empty `mv` and no callbacks.
 */
#include "fighter/enemy/EnemyStrikeStep.h"

#include "platform/core/Registrar.h"

ALOFT_REFLECT(EnemyStrikeStep) {
  r.noCallbacks();
  ALOFT_MEMBER(mv);
}
