#pragma once
// One hero of the roster: name, stats, price, preview animation and its badges in the pickers.

#include <string>

#include "platform/core/FieldTraits.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Assets.h"

struct character_info_variable {
  std::string name;
  int akt = 0;
  int hp = 0;
  int chakra = 0;
  int crit = 0;
  std::string price_Type;  // "COIN", "GEMS" or "VIDEO_ADS"
  int Price_Amount = 0;    // coins, gems, or the number of videos to watch
  std::string animationClip;
  aloft::Sprite CharacterDP;
  aloft::Ref<aloft::GameObject> lockImage;
  aloft::Ref<aloft::GameObject> PriceTypeImage;
  aloft::Ref<aloft::GameObject> Lockimage_S_T;
  aloft::Ref<aloft::GameObject> PriceTypeImage_S_T;
  aloft::Ref<aloft::GameObject> TRAIL_iMAGE;

  static void describeRecord(aloft::RecordRegistrar<character_info_variable>& r);
};
