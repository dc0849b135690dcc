#pragma once
// The game's only contact with the advert service: initialises it, keeps one rewarded video and
// one interstitial loaded, shows them on request and turns each result into what the asking
// button stands for. Every button that asks for an advert first stores its id in the game state
// (Temp_Button_id); the result is routed by comparing it with the 29 entries of Button_ID.
//
// Without a video the player is told so and some requests take their no-video path; without
// an interstitial the interrupted navigation goes on at once, so the player is never blocked.

#include <cstddef>
#include <string>

#include "platform/ads/AdsService.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class AdsManager : public aloft::Component, public aloft::AdsListener {
 public:
  static aloft::Ref<AdsManager> Instance;

  std::string GameId = "0000000";  // the deployment's game id at the advert service
  std::string InterstitialPlacementId = "Interstitial_Android";
  std::string RewardedPlacementId = "Rewarded_Android";
  bool isInterAdsReady = false;
  bool isVideoAdsReady = false;

  // The first manager is kept for the whole run; one arriving with a later scene removes itself.
  void MakeSingleton();

  void ShowReawardedVideoAds();
  void ShowIntertialAds();
  void LoadVideoAds();
  void LoadInterAds();

  // Results: a rewarded video watched to the end, one not watched to the end (failed, skipped,
  // undetermined), one asked for while none is loaded, and an interstitial over in any way.
  void GiveReward();
  void FailedToShow();
  void RewardedVideoShowKaElseFunction();
  void CommonFunctionForInterAdsResult();

  void OnInitializationComplete() override;
  void OnInitializationFailed(const std::string& error, const std::string& message) override;
  void OnAdLoaded(const std::string& placement) override;
  void OnAdFailedToLoad(const std::string& placement, const std::string& error,
                        const std::string& message) override;
  void OnAdShowFailure(const std::string& placement, const std::string& error,
                       const std::string& message) override;
  void OnAdShowStart(const std::string& placement) override;
  void OnAdShowClick(const std::string& placement) override;
  void OnAdShowComplete(const std::string& placement, aloft::AdShowCompletion state) override;

  void awake() override;
  void start() override;
  void onDestroyed() override;

  // Ask the live manager; without one (a fight opened on its own) take the no-advert path, so
  // a button never leaves the player stuck.
  static void RequestRewardedVideo();
  static void RequestInterstitial();

  static constexpr const char* kVideoNotAvailable =
      "Video ADS is not availble please try again after sometime ";
  static constexpr const char* kVideoNotAvailableForTrial =
      "Video ADS is hbs not availble please try again after sometime ";

 private:
  // The navigation an interstitial interrupted; `clearId` when an interstitial really ran.
  static void ContinueInterruptedNavigation(bool clearId);
  // No reward: `noneLoaded` when no video could even be shown.
  static void DeclineRewardedVideo(bool noneLoaded);
  static void VideoTowardsHero(std::size_t entry);
};
