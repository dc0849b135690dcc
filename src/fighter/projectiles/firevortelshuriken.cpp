#include "fighter/projectiles/firevortelshuriken.h"

#include "platform/core/Registrar.h"

void firevortelshuriken::start() { NumberOfBlastFXcanInstantiate = true; }

ALOFT_REFLECT(firevortelshuriken) {
  ALOFT_MEMBER(jutsu1);
  ALOFT_MEMBER(jutsu2);
  ALOFT_MEMBER(TwoprojectileJustu2);
  ALOFT_MEMBER(speed);
  ALOFT_MEMBER(NumberOfBlastFXcanInstantiate);
  ALOFT_MEMBER(OldMathodeProjectile);
  ALOFT_MEMBER(NewMathodeProjectile);
}
