#include "fighter/enemy/Shoot_script.h"

#include "platform/core/Registrar.h"

ALOFT_REFLECT(Shoot_script) {
  ALOFT_MEMBER(Shoot_pos);
  ALOFT_MEMBER(ShootPos2);
  ALOFT_MEMBER(projectile1_N);
  ALOFT_MEMBER(Projectile2_N);
}
