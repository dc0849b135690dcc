#include "presentation/Player_and_Enemy_sounder_holder_script.h"

#include "platform/core/Registrar.h"

aloft::Ref<Player_and_Enemy_sounder_holder_script> Player_and_Enemy_sounder_holder_script::Instance;

void Player_and_Enemy_sounder_holder_script::play(const std::string& name) {}

ALOFT_REFLECT(Player_and_Enemy_sounder_holder_script) {
  ALOFT_MEMBER(chakraSound);
  ALOFT_MEMBER(run);
  ALOFT_MEMBER(play);
  ALOFT_STATIC(Instance);
}
