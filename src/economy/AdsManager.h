#pragma once
// Shows rewarded videos and interstitials and routes their results by the asking button's id.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class AdsManager : public aloft::Component {
 public:
  static aloft::Ref<AdsManager> Instance;

  void ShowReawardedVideoAds();
  void ShowIntertialAds();
};
