#include "fighter/player/sp_p.h"

#include "platform/core/Registrar.h"

aloft::Ref<sp_p> sp_p::instance;

ALOFT_REFLECT(sp_p) {
  r.order(-100);
  ALOFT_STATIC(instance);
}
