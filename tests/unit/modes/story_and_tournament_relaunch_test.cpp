// The game played headless through story levels 0 to 5 and a tournament, with the game closed
// and started again in the middle of the run: the progress, stars, wallet, bracket and stage
// come back from the save and the stored settings, and the run goes on where it was.
#include <gtest/gtest.h>

#include <array>

#include "combat/Enemy_Health_Script.h"
#include "combat/HealthScript.h"
#include "match/GamePlayManeger.h"
#include "menu/MainMenuController.h"
#include "modes/StoryModeAndTournamentController.h"
#include "modes/TournamentBracket.h"
#include "platform/core/GameObject.h"
#include "platform/services/Settings.h"
#include "platform/ui/Widgets.h"
#include "state/GameManager.h"
#include "unit/state/GameStateLaunch.h"

namespace {

using aloft::Engine;
using aloft::state_test::RunUntil;

class StoryAndTournamentRelaunch : public ::testing::Test {
 protected:
  void SetUp() override {
    aloft::GamaData record = aloft::state_test::ReturningPlayerRecord();
    record.CoinsCount = 0;
    record.GemCount = 0;
    record.HowManyStageIsUnlocked = 0;
    record.star_1_S[5] = false;
    game.writeSave(record);
  }

  // Starts the game and waits for the menu's controllers.
  void Launch() {
    session.reset();
    session = game.launch();
    ASSERT_TRUE(RunUntil(engine(), [] {
      return StoryModeAndTournamentController::Instance && MainMenuController::instance;
    }));
  }
  Engine& engine() { return session->engine(); }
  GameManager& state() { return *GameManager::instance; }
  StoryModeAndTournamentController& modes() { return *StoryModeAndTournamentController::Instance; }

  // Loads the fight and knocks the opponent out; `playerHealth` below 50 loses the second star.
  void WinFight(float playerHealth = 100) {
    engine().loadScene("fight");
    ASSERT_TRUE(RunUntil(engine(), [] { return GamePlayManeger::instance != nullptr; }));
    engine().runFrames(2);
    if (playerHealth < 100)
      engine().findWithTag("Player")->getComponent<HealthScript>()->Current_health = playerHealth;
    engine().findWithTag("enemy")->getComponent<Enemy_Health_Script>()->dead = true;
    engine().runFrames(75);
  }
  void BackToMenu() {
    if (GamePlayManeger::instance) GamePlayManeger::instance->backMainmenu();
    ASSERT_TRUE(RunUntil(engine(), [] {
      return StoryModeAndTournamentController::Instance && MainMenuController::instance;
    }));
    engine().runFrames(30);  // the way back reopens the mode's page
  }
  bool LevelOpen(int level) {
    return modes().StageObjectButtonReference[static_cast<std::size_t>(level)]->interactable;
  }
  std::array<int, 26> StoredSlots() {
    std::array<int, 26> out{};
    for (int key : bracket::kSlotKeys)
      out[static_cast<std::size_t>(key)] = engine().settings().getInt(bracket::KeyText(key));
    return out;
  }

  aloft::state_test::GameStateLaunch game;
  std::unique_ptr<aloft::GameSession> session;
};

TEST_F(StoryAndTournamentRelaunch, ProgressStarsBracketAndRewardsComeBackAfterARestart) {
  Launch();
  // Story levels 0 to 5, each the newest one; level 2 won with little health.
  MainMenuController::instance->select("story_mode");
  for (int level = 0; level <= 5; ++level) {
    ASSERT_TRUE(LevelOpen(level)) << level;
    ASSERT_FALSE(LevelOpen(level + 1)) << level;
    modes().StageObjectButtonReference[static_cast<std::size_t>(level)]->click();
    WinFight(level == 2 ? 20.0f : 100.0f);
    ASSERT_EQ(state().HowMANyStageIsUnlocked_M, level + 1);
    BackToMenu();
    ASSERT_TRUE(state().ComingFromeStoryMode);
  }
  EXPECT_EQ(state().CoinCount_M, 60 + 66 + 72 + 78 + 84 + 90);
  EXPECT_EQ(state().GemCount_M, 6);

  // A tournament to its final.
  MainMenuController::instance->select("tessar_exam");
  state().CharacterSelectedIndexPlayer = 2;
  modes().ChoosingThePlayer();
  ASSERT_EQ(state().TournamentState, 1);
  const std::array<int, 26> slots = StoredSlots();
  for (int round = 1; round <= 3; ++round) {
    ASSERT_EQ(state().EnemySelectedIndex, slots[bracket::kOpponentKeys[round - 1]]);
    WinFight();
    BackToMenu();
    ASSERT_EQ(state().TournamentState, round + 1);
  }

  // The game is closed before the final and started again.
  Launch();
  EXPECT_EQ(state().HowMANyStageIsUnlocked_M, 6);
  EXPECT_EQ(state().CoinCount_M, 450);
  EXPECT_EQ(state().GemCount_M, 6);
  for (int level = 0; level <= 5; ++level) {
    EXPECT_TRUE(state().star_1_M[static_cast<std::size_t>(level)]) << level;
    EXPECT_EQ(state().star_2_M[static_cast<std::size_t>(level)], level != 2) << level;
    EXPECT_TRUE(state().star_3_M[static_cast<std::size_t>(level)]) << level;
  }
  EXPECT_TRUE(LevelOpen(6));
  EXPECT_FALSE(LevelOpen(7));
  EXPECT_FALSE(modes().startReward[2].star_2->activeSelf());
  EXPECT_TRUE(modes().startReward[2].star_3->activeSelf());
  EXPECT_EQ(state().TournamentState, 4);
  EXPECT_EQ(StoredSlots(), slots);

  // The tournament page draws the final of the same bracket.
  MainMenuController::instance->modeSelection();
  MainMenuController::instance->select("tessar_exam");
  MainMenuController::instance->GO();
  EXPECT_EQ(modes().whichRound->text, "FINAL");
  EXPECT_EQ(state().CharacterSelectedIndexPlayer, 2);
  EXPECT_EQ(state().EnemySelectedIndex, slots[23]);
  EXPECT_NE(modes().tournament_image[12]->sprite.name, "bracketCell");

  // The final, its reward (the difficulty's, set by the page) claimed, and the run over.
  const int coins = state().LocalCoinReward, gems = state().LocalGemReward;
  ASSERT_GT(coins, 0);
  WinFight();
  BackToMenu();
  EXPECT_TRUE(modes().TournamentWinPanal->isShown());
  EXPECT_EQ(modes().TournamentRewardCoin->text, std::to_string(coins));
  EXPECT_EQ(modes().TournamentRewardGem->text, std::to_string(gems));
  EXPECT_EQ(state().TournamentState, 0);
  EXPECT_EQ(state().CoinCount_M, 450);  // nothing paid before the claim
  modes().tournametRewardPenalOff();
  EXPECT_EQ(state().CoinCount_M, 450 + coins);

  Launch();
  EXPECT_EQ(state().CoinCount_M, 450 + coins);
  EXPECT_EQ(state().GemCount_M, 6 + gems);
  EXPECT_EQ(state().TournamentState, 0);
  EXPECT_EQ(state().HowMANyStageIsUnlocked_M, 6);
}

}  // namespace
