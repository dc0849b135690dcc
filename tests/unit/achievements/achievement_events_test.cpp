// What the game's events add to achievements, the manager's life across scene loads, and events
// that come before the stored progress has been read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "achievements/AchievementEvents.h"
#include "achievements/AchievmentsManager.h"
#include "platform/core/Engine.h"
#include "platform/services/Settings.h"
#include "support/AssetsFixture.h"

namespace {

// Seven goals, as the events need, each with final target 8.
const char* kManagerObject = R"({"name": "AchievmentsManager", "components": [{"type":
  "AchievmentsManager", "fields": {"achievemnets": [
  {"ID": "A0", "curruntGaolFinal": 8}, {"ID": "A1", "curruntGaolFinal": 8},
  {"ID": "A2", "curruntGaolFinal": 8}, {"ID": "A3", "curruntGaolFinal": 8},
  {"ID": "A4", "curruntGaolFinal": 8}, {"ID": "A5", "curruntGaolFinal": 8},
  {"ID": "A6", "curruntGaolFinal": 8}]}}]})";

class AchievementEvents : public ::testing::Test {
 protected:
  AchievementEvents() {
    files.write("build.json", R"({"scenes": ["menu", "fight"]})");
    files.write("scenes/menu.json", std::string(R"({"objects": [)") + kManagerObject + "]}");
    files.write("scenes/fight.json", std::string(R"({"objects": [)") + kManagerObject + "]}");
    engine = std::make_unique<aloft::Engine>(aloft::EngineConfig{files.assets(), files.data()});
  }
  void Start() {
    engine->loadSceneNow("menu");
    engine->runFrames(1);
    manager = AchievmentsManager::Instance.get();
    ASSERT_NE(manager, nullptr);
  }
  float Progress(int index) { return manager->achievemnets[index].CurruntProgress; }
  std::vector<float> AllProgress() {
    std::vector<float> all;
    for (const auto& goal : manager->achievemnets) all.push_back(goal.CurruntProgress);
    return all;
  }

  aloft::test::AssetsFixture files;
  std::unique_ptr<aloft::Engine> engine;
  AchievmentsManager* manager = nullptr;
};

TEST_F(AchievementEvents, PurchasesCountThePriceByCurrencyAndTheItemByKind) {
  Start();
  engine->runFrames(40);
  OnHeroBought(500, "C");
  OnHeroBought(30, "G");
  OnArenaBought(800, "C");
  OnArenaBought(40, "G");
  OnArenaBought(5, "X");  // no currency to count; the arena still counts
  EXPECT_EQ(AllProgress(), (std::vector<float>{0, 1300, 70, 0, 0, 2, 3}));
  EXPECT_FLOAT_EQ(engine->settings().getFloat("A1_CURRENTPROGRESS"), 1300);
  EXPECT_FLOAT_EQ(engine->settings().getFloat("A6_CURRENTPROGRESS"), 3);
}

TEST_F(AchievementEvents, ItemCountsStopOnePastTheFinalTargetWhileSpendingGoesOn) {
  engine->settings().setFloat("A5_CURRENTPROGRESS", 8);
  engine->settings().setFloat("A6_CURRENTPROGRESS", 9);
  Start();
  engine->runFrames(40);
  OnHeroBought(100, "C");
  OnHeroBought(100, "C");
  OnArenaBought(100, "C");
  EXPECT_FLOAT_EQ(Progress(5), 9);
  EXPECT_FLOAT_EQ(Progress(6), 9);
  EXPECT_FLOAT_EQ(Progress(1), 300);
}

TEST_F(AchievementEvents, EveryTournamentFinalCounts) {
  Start();
  for (int i = 0; i < 10; ++i) OnTournamentFinalWon();
  EXPECT_FLOAT_EQ(Progress(0), 10);  // no stop at the final target
}

// The stored values are read half a second after the manager starts; an event before that must
// add to them, not store over them, or a claimed tier would come back to be paid again.
TEST_F(AchievementEvents, AnEventBeforeTheDelayedLoadKeepsWhatWasStored) {
  engine->settings().setFloat("A4_CURRENTPROGRESS", 6);
  engine->settings().setFloat("A4_GOALONE", 1);
  engine->settings().setFloat("A4_GOALTWO", 1);
  Start();
  OnVersusFightWon();
  EXPECT_FLOAT_EQ(engine->settings().getFloat("A4_CURRENTPROGRESS"), 7);
  EXPECT_FLOAT_EQ(engine->settings().getFloat("A4_GOALONE"), 1);
  EXPECT_FLOAT_EQ(engine->settings().getFloat("A4_GOALTWO"), 1);
  engine->runFrames(40);  // the delayed load reads the same values again
  EXPECT_FLOAT_EQ(Progress(4), 7);
  EXPECT_TRUE(manager->achievemnets[4].Goal_two);
}

TEST_F(AchievementEvents, TheFirstManagerOutlivesSceneLoadsAndLaterOnesRemoveThemselves) {
  Start();
  engine->runFrames(40);
  OnTournamentFinalWon();
  engine->loadScene("fight");
  engine->runFrames(2);
  engine->loadScene("menu");
  engine->runFrames(40);
  EXPECT_EQ(AchievmentsManager::Instance.get(), manager);
  EXPECT_FLOAT_EQ(Progress(0), 1);
  int alive = 0;
  for (const auto& root : engine->roots())
    if (root->getComponent<AchievmentsManager>()) ++alive;
  EXPECT_EQ(alive, 1);
}

TEST_F(AchievementEvents, WithoutAManagerOrWithTooFewGoalsEventsDoNothing) {
  OnHeroBought(100, "C");
  OnStoryLevelChosen(0);
  OnFightWon();
  Start();
  manager->achievemnets.resize(3);
  manager->DailyQuests.clear();
  OnHeroBought(100, "C");
  OnArenaBought(100, "G");
  OnVersusFightWon();
  OnStoryLevelChosen(0);
  OnStrikeLanded();
  EXPECT_FLOAT_EQ(Progress(1), 100);  // the spending goal is in the list
  EXPECT_FLOAT_EQ(Progress(0), 0);
}

}  // namespace
