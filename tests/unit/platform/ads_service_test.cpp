// The advert services: the scripted one of headless runs and the desktop's local stand-in.
// Both answer in a later frame, never inside the asking call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/AdvertCard.h"
#include "platform/ads/LocalAdsService.h"
#include "platform/ads/ScriptedAdsService.h"
#include "platform/core/Engine.h"
#include "platform/services/Network.h"
#include "support/AssetsFixture.h"

using namespace aloft;

namespace {

// Notes every answer; retries a failed load at once, as the game's manager does.
class Recorder : public AdsListener {
 public:
  // Not owned, and null by default, which means a failed load is noted and not asked for again.
  AdsService* retryWith = nullptr;
  // Kept in the order of arrival, so tests can compare the whole list or just its last entry.
  std::vector<std::string> heard;
  void OnInitializationComplete() override { heard.push_back("init"); }
  void OnInitializationFailed(const std::string&, const std::string&) override {
    heard.push_back("init failed");
  }
  void OnAdLoaded(const std::string& p) override { heard.push_back("loaded " + p); }
  void OnAdFailedToLoad(const std::string& p, const std::string& error,
                        const std::string&) override {
    heard.push_back("load failed " + p + " " + error);
    // This asks for a new load from inside the service's own answer, so the service must cope with
    // a request arriving while it is working through its update.
    if (retryWith) retryWith->load(p, this);
  }
  void OnAdShowFailure(const std::string& p, const std::string& error,
                       const std::string&) override {
    heard.push_back("show failed " + p + " " + error);
  }
  void OnAdShowStart(const std::string& p) override { heard.push_back("start " + p); }
  void OnAdShowComplete(const std::string& p, AdShowCompletion state) override {
    heard.push_back(std::string("complete ") + p + " " + AdShowCompletionName(state));
  }
};

using Heard = std::vector<std::string>;

}  // namespace

// With no outcome set, a request is held and not dropped: the load waits through the first update
// and is answered after setLoadOutcome, and the first show waits until the loop sets its outcome.
TEST(ScriptedAds, AnswersInTheNextUpdateAndHoldsUntilAnOutcomeIsSet) {
  ScriptedAdsService ads;
  Recorder r;
  ads.initialize("1234567", false, &r);
  ads.load("video", &r);
  EXPECT_TRUE(r.heard.empty());  // never inside the call
  ads.update(0);
  EXPECT_EQ(r.heard, (Heard{"init"}));  // loads wait by default
  ads.setLoadOutcome("video", ScriptedAdsService::Outcome::Ok);
  ads.update(0);
  ads.show("video", &r);
  ads.update(0);
  EXPECT_EQ(r.heard, (Heard{"init", "loaded video"}));
  for (auto [outcome, said] : {std::pair{ScriptedAdsService::Outcome::Completed, "completed"},
                               {ScriptedAdsService::Outcome::Skipped, "skipped"},
                               {ScriptedAdsService::Outcome::Unknown, "unknown"}}) {
    // Emptied so that the last entry can only come from this pass.
    r.heard.clear();
    ads.setShowOutcome("video", outcome);
    ads.show("video", &r);
    ads.update(0);
    ads.update(0);  // the one left waiting above is answered too, once
    // An ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(r.heard.empty());
    EXPECT_EQ(r.heard.back(), std::string("complete video ") + said);
  }
  // One show before the loop, which was left waiting, and three inside it.
  EXPECT_EQ(ads.showCount("video"), 4);
  EXPECT_EQ(ads.gameId(), "1234567");
}

// The first load fails in update 1 and is asked for again, which makes 2 loads; updates 2 and 3
// bring that to 4. Three failures are heard and the fourth load is still waiting. If a retry were
// answered within the same update, that update would never end, since every load here fails.
TEST(ScriptedAds, ARetryAfterAFailureWaitsForTheNextFrameSoItNeverLoops) {
  ScriptedAdsService ads;
  Recorder r;
  r.retryWith = &ads;
  ads.setLoadOutcome("video", ScriptedAdsService::Outcome::Fail);
  ads.load("video", &r);
  for (int frame = 0; frame < 3; ++frame) ads.update(0);
  EXPECT_EQ(r.heard.size(), 3u);
  EXPECT_EQ(ads.loadCount("video"), 4);
  ads.setShowOutcome("video", ScriptedAdsService::Outcome::Fail);
  ads.show("video", &r);
  ads.update(0);
  // Only the last entry is checked, as the fourth load is still pending when this update starts.
  // Recorder does not retry a failed show.
  EXPECT_EQ(r.heard.back(), "show failed video INTERNAL_ERROR");
}

TEST(ScriptedAds, AForgottenListenerHearsNothingMore) {
  ScriptedAdsService ads;
  Recorder a, b;
  ads.initialize("1", false, &a);
  ads.initialize("1", false, &b);
  // The listener is dropped between the request and its answer, and the other listener's request
  // must survive.
  ads.forget(&a);
  ads.update(0);
  EXPECT_TRUE(a.heard.empty());
  EXPECT_EQ(b.heard, (Heard{"init"}));
}

namespace {

// Puts a LocalAdsService into an Engine whose only content is a small card template: a root with
// AdvertCard, whose countdown field points at the Text of its child. The content is written before
// the Engine is made.
class LocalAdsTest : public ::testing::Test {
 protected:
  LocalAdsTest() {
    files.write("build.json", R"({"scenes": []})");
    files.write("resources/Card.json", R"({"object": {"name": "Card", "components": [
      {"type": "AdvertCard", "fields": {"countdown": {"object": "Card/Countdown"}}}],
      "children": [{"name": "Countdown", "components": [{"type": "Text"}]}]}})");
    EngineConfig config;
    config.assetsDir = files.assets();
    engine = std::make_unique<Engine>(config);
    LocalAdsOptions options;
    options.loadSeconds = 1;
    options.countdownSeconds = 5;
    options.cardTemplate = "Card";
    auto made = std::make_unique<LocalAdsService>(*engine, options);
    // The plain pointer is taken before the move, because the Engine owns the service afterwards.
    ads = made.get();
    engine->setAds(std::move(made));
  }
  void run(double seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so a product just under a whole number loses
    // none: 1.1 s gives 11.5, cut to 11 frames of 0.1 s.
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) engine->runFrame(0.1);
  }
  // Looks at the root objects only and returns null when no card is up. Call it afresh each time,
  // since the card goes away when the advert ends.
  AdvertCard* card() {
    for (const auto& root : engine->roots())
      if (auto* c = root->getComponent<AdvertCard>()) return c;
    return nullptr;
  }

  test::AssetsFixture files;
  std::unique_ptr<Engine> engine;
  LocalAdsService* ads = nullptr;
  Recorder r;
};

}  // namespace

TEST_F(LocalAdsTest, LoadingTakesItsTimeAndFailsWithoutTheInternet) {
  ads->load("video", &r);
  run(0.5);
  EXPECT_TRUE(r.heard.empty());
  // The 5 frames before and these 6 make 1.1 s, just past the 1 s load time.
  run(0.6);
  EXPECT_EQ(r.heard, (Heard{"loaded video"}));
  engine->network().setReachable(false);
  ads->load("video", &r);
  // The advert that loaded a moment ago no longer counts as ready once this new load is asked for.
  EXPECT_FALSE(ads->isLoaded("video"));
  run(1.1);
  EXPECT_EQ(r.heard.back(), "load failed video NO_INTERNET");
  ads->show("video", &r);
  run(0.1);
  EXPECT_EQ(r.heard.back(), "show failed video NOT_READY");
}

TEST_F(LocalAdsTest, TheCardCountsDownThenClosesAsWatchedOrIsSkippedBeforeForNoReward) {
  ads->load("video", &r);
  run(1.1);
  ads->show("video", &r);
  // The card is up as soon as show returns, while the listener hears of the start only in the next
  // frame.
  ASSERT_NE(card(), nullptr);
  run(0.1);
  EXPECT_EQ(r.heard.back(), "start video");
  EXPECT_EQ(card()->countdown->text, "Reward in 5 s");
  card()->Close();  // not yet: the close button only works once the countdown is over
  run(5);
  // The early Close was ignored and not remembered: 5.1 s have now passed, the countdown is over,
  // and still no completion was heard.
  EXPECT_EQ(r.heard.back(), "start video");
  EXPECT_EQ(card()->countdown->text, "Thanks for watching");
  card()->Close();
  run(0.1);
  EXPECT_EQ(r.heard.back(), "complete video completed");
  EXPECT_EQ(card(), nullptr);
  EXPECT_FALSE(ads->isLoaded("video"));  // a shown advert must be loaded again

  ads->load("video", &r);
  run(1.1);
  ads->show("video", &r);
  run(1);
  // Skipped after 1 s of the 5, so the completion is "skipped" and not "completed".
  card()->Skip();
  run(0.1);
  EXPECT_EQ(r.heard.back(), "complete video skipped");
  EXPECT_FALSE(ads->showing());
}

TEST_F(LocalAdsTest, TheCardRunsWhileTheGameIsPaused) {
  ads->load("video", &r);
  run(1.1);
  // Set only after the load is done, so just the card's countdown and closing run at scale 0.
  Time::setTimeScale(0);
  ads->show("video", &r);
  // It has to outlast the 5 s countdown, because a Close before its end does nothing.
  run(5.1);
  card()->Close();
  run(0.1);
  Time::setTimeScale(1);
  EXPECT_EQ(r.heard.back(), "complete video completed");
}
