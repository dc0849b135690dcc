/*
 * Answers advert requests from outcomes set beforehand and puts nothing on screen. Each request is
 * counted and queued in waiting_; update looks up its outcome, keeps the held ones and moves the
 * rest to answering_, from which answer makes the listener calls. The lookup happens in update,
 * not when the request is made, so setting an outcome later also releases requests already
 * waiting.
 */
#include "platform/ads/ScriptedAdsService.h"

#include <algorithm>

namespace aloft {

const char* AdShowCompletionName(AdShowCompletion state) {
  switch (state) {
    case AdShowCompletion::Completed:
      return "completed";
    case AdShowCompletion::Skipped:
      return "skipped";
    case AdShowCompletion::Unknown:
      break;
  }
  return "unknown";
}

// The match is exact, including case. When nothing matches, out keeps the value it had.
bool ScriptedAdsService::ParseOutcome(const std::string& text, Outcome& out) {
  static const std::pair<const char*, Outcome> names[] = {
      {"hold", Outcome::Hold},       {"ok", Outcome::Ok},
      {"fail", Outcome::Fail},       {"completed", Outcome::Completed},
      {"skipped", Outcome::Skipped}, {"unknown", Outcome::Unknown}};
  for (const auto& [name, outcome] : names)
    if (text == name) {
      out = outcome;
      return true;
    }
  return false;
}

void ScriptedAdsService::initialize(const std::string& gameId, bool testMode,
                                    AdsListener* listener) {
  ++initCount_;
  gameId_ = gameId;
  testMode_ = testMode;
  waiting_.push_back({Request::Init, "", listener});
}

void ScriptedAdsService::load(const std::string& placement, AdsListener* listener) {
  ++loads_[placement];
  waiting_.push_back({Request::Load, placement, listener});
}

void ScriptedAdsService::show(const std::string& placement, AdsListener* listener) {
  ++shows_[placement];
  waiting_.push_back({Request::Show, placement, listener});
}

// Requests still waiting are removed outright. Those in answering_ are only blanked, because
// update may be partway through that list when a callback calls this.
void ScriptedAdsService::forget(AdsListener* listener) {
  std::erase_if(waiting_, [listener](const Request& r) { return r.listener == listener; });
  for (Request& r : answering_)
    if (r.listener == listener) r.listener = nullptr;
}

void ScriptedAdsService::setLoadOutcome(const std::string& placement, Outcome outcome) {
  loadOutcomes_[placement] = outcome;
}

void ScriptedAdsService::setShowOutcome(const std::string& placement, Outcome outcome) {
  showOutcomes_[placement] = outcome;
}

int ScriptedAdsService::loadCount(const std::string& placement) const {
  auto it = loads_.find(placement);
  return it == loads_.end() ? 0 : it->second;
}

int ScriptedAdsService::showCount(const std::string& placement) const {
  auto it = shows_.find(placement);
  return it == shows_.end() ? 0 : it->second;
}

// A load or show whose placement has no outcome set is held, while initialising has one outcome
// for all requests.
ScriptedAdsService::Outcome ScriptedAdsService::outcomeFor(const Request& r) const {
  if (r.kind == Request::Init) return initOutcome_;
  const auto& table = r.kind == Request::Load ? loadOutcomes_ : showOutcomes_;
  auto it = table.find(r.placement);
  return it == table.end() ? Outcome::Hold : it->second;
}

void ScriptedAdsService::update(double) {
  // Only what is waiting now: a retry asked for by a callback waits for the next frame, so a
  // listener that retries at once never loops.
  std::vector<Request> kept;
  answering_.clear();
  // Both lists keep the order of asking. With A held and B set to Ok, A stays in waiting_ and B is
  // answered now.
  for (Request& r : waiting_) (outcomeFor(r) == Outcome::Hold ? kept : answering_).push_back(r);
  waiting_ = std::move(kept);
  for (std::size_t i = 0; i < answering_.size(); ++i) {
    // An earlier answer may have made its listener go (forget clears it here).
    const Request r = answering_[i];
    if (r.listener) answer(r, outcomeFor(r));
  }
  answering_.clear();
}

// The caller must have checked that the listener is not null. For Init and Load, every outcome
// other than Fail counts as success.
void ScriptedAdsService::answer(const Request& r, Outcome outcome) {
  AdsListener& l = *r.listener;
  switch (r.kind) {
    case Request::Init:
      if (outcome == Outcome::Fail)
        l.OnInitializationFailed("INTERNAL_ERROR", "scripted initialisation failure");
      else
        l.OnInitializationComplete();
      return;
    case Request::Load:
      if (outcome == Outcome::Fail)
        l.OnAdFailedToLoad(r.placement, "NO_FILL", "scripted load failure");
      else
        l.OnAdLoaded(r.placement);
      return;
    case Request::Show:
      if (outcome == Outcome::Fail) {
        l.OnAdShowFailure(r.placement, "INTERNAL_ERROR", "scripted show failure");
        return;
      }
      // Start and completion arrive one after the other in the same call, with no time between
      // them. Ok is reported as Completed, like any outcome not singled out here.
      l.OnAdShowStart(r.placement);
      l.OnAdShowComplete(r.placement, outcome == Outcome::Skipped   ? AdShowCompletion::Skipped
                                      : outcome == Outcome::Unknown ? AdShowCompletion::Unknown
                                                                    : AdShowCompletion::Completed);
      return;
  }
}

}  // namespace aloft
