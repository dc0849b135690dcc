#include "economy/shop.h"

#include "platform/core/Registrar.h"

aloft::Ref<shop> shop::instance;

void shop::displayingprice() {}

ALOFT_REFLECT(shop) {
  ALOFT_MEMBER(price_COIN);
  ALOFT_MEMBER(video_txt);
  ALOFT_MEMBER(Character_Info_Text_About_Coin_gems_and_trail);
  ALOFT_MEMBER(Coin_button);
  ALOFT_MEMBER(Gems_button);
  ALOFT_MEMBER(VIDEO_ADS_BUTTON);
  ALOFT_MEMBER(Trail_button);
  ALOFT_MEMBER(buy_with_coin_stage);
  ALOFT_MEMBER(Buy_With_gems);
  ALOFT_MEMBER(CharacterCurruntVideoCount);
  ALOFT_MEMBER(CanTrailTheCharacter);
  ALOFT_MEMBER(displayingprice);
  ALOFT_STATIC(instance);
}
