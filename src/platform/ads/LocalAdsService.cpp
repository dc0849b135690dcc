/*
 * Simulates adverts with timers. initialize and load queue entries that update counts down, while
 * show puts up a card whose countdown update also runs. Results pass through deliver into a queue
 * that update empties as its last step, so it has to be called every frame for anything to
 * progress. At most one advert is on screen, held in showing_, and finish ends it, whether a
 * button was pressed or the card disappeared.
 */
#include "platform/ads/LocalAdsService.h"

#include <cmath>

#include "platform/ads/AdvertCard.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Network.h"

namespace aloft {

LocalAdsService::LocalAdsService(Engine& engine, LocalAdsOptions options)
    : engine_(engine), options_(std::move(options)) {}

void LocalAdsService::initialize(const std::string&, bool, AdsListener* listener) {
  pending_.push_back({Pending::Init, "", listener, options_.initSeconds});
}

void LocalAdsService::load(const std::string& placement, AdsListener* listener) {
  // A repeat from the same listener for a placement still waiting is dropped, so it gets one
  // answer and the timer is not restarted. Another listener gets an entry of its own.
  for (const Pending& p : pending_)
    if (p.kind == Pending::Load && p.placement == placement && p.listener == listener) return;
  // Loading again withdraws an earlier load: until this request succeeds, show answers NOT_READY.
  loaded_[placement] = false;
  pending_.push_back({Pending::Load, placement, listener, options_.loadSeconds});
}

bool LocalAdsService::isLoaded(const std::string& placement) const {
  auto it = loaded_.find(placement);
  return it != loaded_.end() && it->second;
}

void LocalAdsService::show(const std::string& placement, AdsListener* listener) {
  auto fail = [&](const char* error, std::string message) {
    deliver([placement, error,
             message](AdsListener& l) { l.OnAdShowFailure(placement, error, message); },
            listener);
  };
  if (showing_.active) return fail("ALREADY_SHOWING", "another advert is on screen");
  if (!isLoaded(placement)) return fail("NOT_READY", placement + " is not loaded");
  if (!engine_.network().reachable()) return fail("NO_INTERNET", "no internet");
  GameObject* source = engine_.content().tryResource(options_.cardTemplate);
  if (!source) {
    Log::warn("ads", "no advert card template '" + options_.cardTemplate + "'");
    return fail("INTERNAL_ERROR", "no advert card");
  }
  // Showing uses up the load, so the next show needs a new one. This comes after all the checks,
  // so a refused show keeps the placement loaded.
  loaded_[placement] = false;
  GameObject& card = engine_.instantiate(*source);
  engine_.dontDestroyOnLoad(card);
  showing_ = {true, placement, listener, options_.countdownSeconds, Ref<GameObject>(&card)};
  if (AdvertCard* c = card.getComponent<AdvertCard>())
    if (c->title) c->title->text = "ADVERT: " + placement;
  refreshCard();
  deliver([placement](AdsListener& l) { l.OnAdShowStart(placement); }, listener);
}

void LocalAdsService::forget(AdsListener* listener) {
  std::erase_if(pending_, [listener](const Pending& p) { return p.listener == listener; });
  std::erase_if(deliveries_, [listener](const Delivery& d) { return d.listener == listener; });
  // update may be walking this list by index when a callback gets here, so entries are blanked,
  // not erased.
  for (Delivery& d : delivering_)
    if (d.listener == listener) d.listener = nullptr;
  // The card itself stays up and runs to its end; deliver then drops the result for the null
  // listener.
  if (showing_.listener == listener) showing_.listener = nullptr;
}

void LocalAdsService::deliver(std::function<void(AdsListener&)> call, AdsListener* listener) {
  if (listener) deliveries_.push_back({listener, std::move(call)});
}

void LocalAdsService::cardClosed() {
  if (showing_.active && showing_.left <= 0) finish(AdShowCompletion::Completed);
}

void LocalAdsService::cardSkipped() {
  if (!showing_.active) return;
  finish(showing_.left > 0 ? AdShowCompletion::Skipped : AdShowCompletion::Completed);
}

void LocalAdsService::finish(AdShowCompletion state) {
  // Placement and listener are copied first because the reset of showing_ clears them before the
  // result is queued.
  const std::string placement = showing_.placement;
  AdsListener* listener = showing_.listener;
  if (GameObject* card = showing_.card.get()) engine_.destroy(*card);
  showing_ = {};
  deliver([placement, state](AdsListener& l) { l.OnAdShowComplete(placement, state); }, listener);
}

void LocalAdsService::refreshCard() {
  AdvertCard* c = showing_.card ? showing_.card->getComponent<AdvertCard>() : nullptr;
  if (!c) return;
  const bool over = showing_.left <= 0;
  // Rounding up means 4.2 seconds left reads as 5 and 0.3 as 1, so the text goes from 1 straight
  // to the thanks and never shows 0.
  if (c->countdown)
    c->countdown->text =
        over ? std::string("Thanks for watching")
             : "Reward in " + std::to_string(static_cast<int>(std::ceil(showing_.left))) + " s";
  if (c->closeButton) c->closeButton->interactable = over;
  if (c->skipButton) c->skipButton->setActive(!over);
}

void LocalAdsService::update(double unscaledDt) {
  for (Pending& p : pending_) p.left -= unscaledDt;
  std::vector<Pending> done;
  std::erase_if(pending_, [&done](const Pending& p) {
    if (p.left > 0) return false;
    done.push_back(p);
    return true;
  });
  for (const Pending& p : done) {
    const std::string placement = p.placement;
    if (p.kind == Pending::Init) {
      deliver([](AdsListener& l) { l.OnInitializationComplete(); }, p.listener);
    } else if (!engine_.network().reachable()) {
      deliver([placement](
                  AdsListener& l) { l.OnAdFailedToLoad(placement, "NO_INTERNET", "no internet"); },
              p.listener);
    } else {
      loaded_[placement] = true;
      deliver([placement](AdsListener& l) { l.OnAdLoaded(placement); }, p.listener);
    }
  }

  if (showing_.active) {
    if (!showing_.card) {
      // Something removed the card: the advert's end is not known.
      finish(AdShowCompletion::Unknown);
    } else if (showing_.left > 0) {
      showing_.left -= unscaledDt;
      refreshCard();
    }
  }

  // The queue is moved out before any callback runs. A listener that calls show from its callback
  // adds to deliveries_, which waits for the next update.
  delivering_ = std::move(deliveries_);
  deliveries_.clear();
  for (std::size_t i = 0; i < delivering_.size(); ++i) {
    Delivery d = delivering_[i];
    // An earlier callback in this loop may have called forget, so the listener is checked when its
    // turn comes.
    if (d.listener) d.call(*d.listener);
  }
  delivering_.clear();
}

}  // namespace aloft
