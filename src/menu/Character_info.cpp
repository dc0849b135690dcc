#include "menu/Character_info.h"

#include "platform/core/Registrar.h"

aloft::Ref<Character_info> Character_info::instance;

void Character_info::TrailImageOnkrrheh() {}

ALOFT_REFLECT(Character_info) {
  ALOFT_MEMBER(CHARACTER_INFO);
  ALOFT_MEMBER(HinchMens);
  ALOFT_MEMBER(NAME_CH);
  ALOFT_MEMBER(TrailImageOnkrrheh);
  ALOFT_STATIC(instance);
}
