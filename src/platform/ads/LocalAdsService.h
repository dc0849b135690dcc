#pragma once
// The desktop's own advert service. Nothing leaves the machine: loading a placement takes a
// short simulated time (and fails with "no internet" while the network service says the
// internet cannot be reached), and showing one puts a full-screen card over the game with a
// countdown. The card's skip button ends it early with no reward; its close button becomes
// active when the countdown is over and ends it as watched to the end.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ads/AdsService.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace aloft {

class Engine;

struct LocalAdsOptions {
  double initSeconds = 0.25;
  double loadSeconds = 1.0;
  double countdownSeconds = 5.0;
  std::string cardTemplate;  // the resource template of the card, with an AdvertCard
};

class LocalAdsService : public AdsService {
 public:
  LocalAdsService(Engine& engine, LocalAdsOptions options = {});

  void initialize(const std::string& gameId, bool testMode, AdsListener* listener) override;
  void load(const std::string& placement, AdsListener* listener) override;
  void show(const std::string& placement, AdsListener* listener) override;
  void forget(AdsListener* listener) override;
  void update(double unscaledDt) override;
  const char* kind() const override { return "local"; }

  // From the card's buttons.
  void cardClosed();
  void cardSkipped();

  bool showing() const { return showing_.active; }
  double secondsLeft() const { return showing_.active ? showing_.left : 0; }
  bool isLoaded(const std::string& placement) const;
  const LocalAdsOptions& options() const { return options_; }

 private:
  struct Pending {
    enum Kind { Init, Load } kind;
    std::string placement;
    AdsListener* listener;
    double left;
  };
  struct Showing {
    bool active = false;
    std::string placement;
    AdsListener* listener = nullptr;
    double left = 0;
    Ref<GameObject> card;
  };
  // Callbacks are queued and delivered in the next update, never inside the asking call.
  void deliver(std::function<void(AdsListener&)> call, AdsListener* listener);
  void finish(AdShowCompletion state);
  void refreshCard();

  Engine& engine_;
  LocalAdsOptions options_;
  std::vector<Pending> pending_;
  std::map<std::string, bool, std::less<>> loaded_;
  Showing showing_;
  struct Delivery {
    AdsListener* listener;
    std::function<void(AdsListener&)> call;
  };
  std::vector<Delivery> deliveries_;
  std::vector<Delivery> delivering_;
};

}  // namespace aloft
