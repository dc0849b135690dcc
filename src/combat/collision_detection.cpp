#include "combat/collision_detection.h"

#include "platform/core/Registrar.h"

ALOFT_REFLECT(collision_detection) {
  ALOFT_MEMBER(DamagePlayer);
  ALOFT_MEMBER(DamageEnemy);
  ALOFT_MEMBER(hitplayer);
  ALOFT_MEMBER(hitEnemy);
  ALOFT_MEMBER(Enemyknockdown);
  ALOFT_MEMBER(InvencibleTypeJustuGoingOnOfPlayer);
}
