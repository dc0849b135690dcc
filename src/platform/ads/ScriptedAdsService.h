#pragma once
// The advert service of tests and headless runs: what initialising, loading and showing answer
// is set by the script (aloft-sim's `ads` command). An outcome answers what is waiting and
// everything asked for later, in the next frame's advert step (requests made while answering
// wait for the frame after); "hold" leaves requests waiting.
// By default initialising succeeds and loads and shows wait.

#include <map>
#include <string>
#include <vector>

#include "platform/ads/AdsService.h"

namespace aloft {

class ScriptedAdsService : public AdsService {
 public:
  enum class Outcome { Hold, Ok, Fail, Completed, Skipped, Unknown };

  void initialize(const std::string& gameId, bool testMode, AdsListener* listener) override;
  void load(const std::string& placement, AdsListener* listener) override;
  void show(const std::string& placement, AdsListener* listener) override;
  void forget(AdsListener* listener) override;
  void update(double unscaledDt) override;
  const char* kind() const override { return "scripted"; }

  // Init and load take Hold, Ok or Fail; show takes Hold, Completed, Skipped, Unknown or Fail.
  void setInitOutcome(Outcome outcome) { initOutcome_ = outcome; }
  void setLoadOutcome(const std::string& placement, Outcome outcome);
  void setShowOutcome(const std::string& placement, Outcome outcome);
  // Parses "ok", "fail", "hold", "completed", "skipped", "unknown"; false for anything else.
  static bool ParseOutcome(const std::string& text, Outcome& out);

  // What was asked for, for checks.
  int initCount() const { return initCount_; }
  int loadCount(const std::string& placement) const;
  int showCount(const std::string& placement) const;
  const std::string& gameId() const { return gameId_; }
  bool testMode() const { return testMode_; }

 private:
  struct Request {
    enum Kind { Init, Load, Show } kind;
    std::string placement;
    AdsListener* listener;
  };
  Outcome outcomeFor(const Request& r) const;
  void answer(const Request& r, Outcome outcome);

  Outcome initOutcome_ = Outcome::Ok;
  std::map<std::string, Outcome, std::less<>> loadOutcomes_;
  std::map<std::string, Outcome, std::less<>> showOutcomes_;
  std::vector<Request> waiting_;
  std::vector<Request> answering_;  // being answered in this update
  std::map<std::string, int, std::less<>> loads_, shows_;
  int initCount_ = 0;
  std::string gameId_;
  bool testMode_ = false;
};

}  // namespace aloft
