#pragma once
// Shows rewarded videos and interstitials and routes their results by the asking button's id.
//
// No ads service is connected yet, so no advert is ever loaded: an interstitial request goes
// on at once with the navigation it interrupted, and a rewarded video takes its decline path.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class AdsManager : public aloft::Component {
 public:
  static aloft::Ref<AdsManager> Instance;

  // The first manager is kept for the whole run; one arriving with a later scene removes itself.
  void MakeSingleton();

  void ShowReawardedVideoAds();
  void ShowIntertialAds();
  // A rewarded video was asked for while none is loaded.
  void RewardedVideoShowKaElseFunction();

  void awake() override;

  // Ask the live manager; without one (a fight opened on its own) take the no-advert path, so
  // a button never leaves the player stuck.
  static void RequestRewardedVideo();
  static void RequestInterstitial();

 private:
  static void ContinueInterruptedNavigation();
  static void DeclineRewardedVideo();
};
