#pragma once
// Buying heroes and arenas, free timed rewards and hero trials.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

class shop : public aloft::Component {
 public:
  aloft::Ref<aloft::Text> price_COIN;
  aloft::Ref<aloft::Text> video_txt;
  aloft::Ref<aloft::Text> Character_Info_Text_About_Coin_gems_and_trail;
  aloft::Ref<aloft::GameObject> Coin_button;
  aloft::Ref<aloft::GameObject> Gems_button;
  aloft::Ref<aloft::GameObject> VIDEO_ADS_BUTTON;
  aloft::Ref<aloft::GameObject> Trail_button;
  aloft::Ref<aloft::GameObject> buy_with_coin_stage;
  aloft::Ref<aloft::GameObject> Buy_With_gems;
  int CharacterCurruntVideoCount = 0;
  bool CanTrailTheCharacter = false;

  static aloft::Ref<shop> instance;

  void displayingprice();
};
