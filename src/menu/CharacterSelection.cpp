#include "menu/CharacterSelection.h"

#include "platform/core/Registrar.h"

aloft::Ref<CharacterSelection> CharacterSelection::instance;

void CharacterSelection::CoinButtonOnFromShop() {}
void CharacterSelection::gemsButtonOnFromShop() {}

ALOFT_REFLECT(CharacterSelection) {
  ALOFT_MEMBER(Player);
  ALOFT_MEMBER(Enemy);
  ALOFT_MEMBER(stt_mode);
  ALOFT_MEMBER(Index);
  ALOFT_MEMBER(tempChIndex_charceterselction);
  ALOFT_MEMBER(IdleNewCha);
  ALOFT_MEMBER(IdleNewChaStoryMode);
  ALOFT_MEMBER(CoinButtonOnFromShop);
  ALOFT_MEMBER(gemsButtonOnFromShop);
  ALOFT_STATIC(instance);
}
