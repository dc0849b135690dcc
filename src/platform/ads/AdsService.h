#pragma once
// The advert service the game talks to: initialise with a game id, load and show placements by
// id, and hear back through a listener. A phone build puts its ad SDK behind this interface; the
// desktop game uses a local stand-in (LocalAdsService) and headless runs a scripted one
// (ScriptedAdsService). Every callback runs on the engine's main thread, during a frame, never
// from inside the call that asked for it.

#include <string>

namespace aloft {

// How a shown advert ended.
enum class AdShowCompletion { Completed, Skipped, Unknown };

class AdsListener {
 public:
  virtual ~AdsListener() = default;
  virtual void OnInitializationComplete() {}
  virtual void OnInitializationFailed(const std::string& error, const std::string& message) {}
  virtual void OnAdLoaded(const std::string& placement) {}
  virtual void OnAdFailedToLoad(const std::string& placement, const std::string& error,
                                const std::string& message) {}
  virtual void OnAdShowFailure(const std::string& placement, const std::string& error,
                               const std::string& message) {}
  virtual void OnAdShowStart(const std::string& placement) {}
  virtual void OnAdShowClick(const std::string& placement) {}
  virtual void OnAdShowComplete(const std::string& placement, AdShowCompletion state) {}
};

class AdsService {
 public:
  virtual ~AdsService() = default;
  virtual void initialize(const std::string& gameId, bool testMode, AdsListener* listener) = 0;
  virtual void load(const std::string& placement, AdsListener* listener) = 0;
  virtual void show(const std::string& placement, AdsListener* listener) = 0;
  // The listener is going away: nothing more is delivered to it.
  virtual void forget(AdsListener* listener) = 0;
  // Once a frame, after the frame's timed calls; `unscaledDt` is real time (adverts run while
  // the game is paused).
  virtual void update(double unscaledDt) {}
  virtual const char* kind() const = 0;
};

const char* AdShowCompletionName(AdShowCompletion state);

}  // namespace aloft
