// What a win settles: stars, payment and story progress, the versus achievement step, the
// tournament stage, and leaving the win panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "achievements/AchievmentsManager.h"
#include "platform/core/Time.h"
#include "platform/services/Settings.h"
#include "unit/match/MatchFixture.h"

namespace matchtest {
namespace {

// Each test picks a mode, sets rewards and stored values, starts the fight and then wins it in one
// of two ways. A knock-out runs the real delay before the win is settled, while a direct GameWin
// call fixes the exact health and clock it is judged on. The checks then compare the game state in
// memory, the parts of the win panel found by path, and the saved record or settings. Setup comes
// before StartFight because the fight and the achievements manager start there. The grey is the
// colour of a goal row that was not earned.
const aloft::Color kGrey{60.0f / 255.0f, 60.0f / 255.0f, 60.0f / 255.0f, 1};

class MatchResults : public MatchFixture {
 protected:
  // The enemy goes down; the win is settled 1.1 s later.
  void KnockOutTheEnemy() {
    // The flag is set directly, with no damage dealt, so health stays as it was and the win is
    // judged on an unhurt player.
    enemyHealth->dead = true;
    Frames(1);
    // 1.15 s leaves a margin of 0.05 s past the 1.1 s delay, so the checks don't hang on the exact
    // frame that settles the win.
    Seconds(1.15);
  }
  // Settles a win with exactly this much health and time left, as the knock-out's delayed call
  // does.
  void WinWith(float health, float secondsLeft) {
    // No frame runs between these two assignments and GameWin, so the clock cannot tick and a
    // boundary value such as 21 arrives unchanged.
    playerHealth->Current_health = health;
    match->StopWatch = secondsLeft;
    match->GameWin();
    // A failed ASSERT leaves only this helper; the calling test carries on with its own checks.
    ASSERT_TRUE(Shown("Win panel"));
  }
};

TEST_F(MatchResults, AStoryWinRatesTheLevelAndPays) {
  Story(0);
  game->LocalCoinReward = 150;
  game->LocalGemReward = 3;
  StartFight();
  KnockOutTheEnemy();
  EXPECT_TRUE(Shown("Win panel"));
  EXPECT_FLOAT_EQ(aloft::Time::timeScale(), 0);
  EXPECT_FALSE(Shown("Knock-out banner"));
  EXPECT_TRUE(Shown("Win panel/Frame/Stage clear caption"));
  EXPECT_FALSE(Shown("Win panel/Frame/Win caption"));
  // All three stars depend on the fight's opening values: full health, and a clock still well
  // above 21 s after the short knock-out wait.
  for (const char* star : {"Star 1", "Star 2", "Star 3"})
    EXPECT_TRUE(Shown(std::string("Win panel/Frame/") + star)) << star;
  EXPECT_TRUE(game->star_1_M[0] && game->star_2_M[0] && game->star_3_M[0]);
  EXPECT_EQ(match->RewardTxtCoins->text, "150");
  EXPECT_EQ(match->RewardTxtGems->text, "3");
  EXPECT_EQ(game->CoinCount_M, 150);
  EXPECT_EQ(game->GemCount_M, 3);
  EXPECT_EQ(game->HowMANyStageIsUnlocked_M, 1);  // the newest level was won
  // The saved record is checked apart from memory, so a win that updated only the running game
  // would fail here.
  const aloft::GamaData saved = Saved();
  EXPECT_EQ(saved.CoinsCount, 150);
  EXPECT_EQ(saved.GemCount, 3);
  EXPECT_EQ(saved.HowManyStageIsUnlocked, 1);
  EXPECT_TRUE(saved.star_3_S[0]);
}

// The first star has no column because every case expects it, even the one with 10 health and the
// clock at -3.
struct StarCase {
  float health;
  float secondsLeft;
  bool second;
  bool third;
};

class StoryStars : public MatchResults, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StoryStars, NeedFiftyHealthAndMoreThanTwentyOneSeconds) {
  const StarCase& c = GetParam();
  Story(4);
  StartFight();
  WinWith(c.health, c.secondsLeft);
  EXPECT_TRUE(game->star_1_M[4]);
  EXPECT_EQ(game->star_2_M[4], c.second);
  EXPECT_EQ(game->star_3_M[4], c.third);
  EXPECT_EQ(Shown("Win panel/Frame/Star 2"), c.second);
  EXPECT_EQ(Shown("Win panel/Frame/Star 3"), c.third);
  // The two goal rows differ when missed: the time row is hidden, while the health row stays
  // visible in grey.
  EXPECT_EQ(Shown("Win panel/Frame/Time row"), c.third);
  EXPECT_TRUE(Shown("Win panel/Frame/Health row"));  // greyed when not earned
  const aloft::Color row = c.second ? aloft::Color{0.2f, 0.55f, 0.3f, 1} : kGrey;
  EXPECT_EQ(match->winWith50Hp->color, row);
  auto* label = Object("Win panel/Frame/Health row/Label").getComponent<aloft::Text>();
  EXPECT_EQ(label->color, c.second ? aloft::Color::White() : kGrey);
}

// The health limit is inclusive and the time limit is not: 50 earns the second star and 49.9 does
// not, while 21 s misses the third and 21.5 s earns it.
INSTANTIATE_TEST_SUITE_P(Edges, StoryStars,
                         ::testing::Values(StarCase{50, 100, true, true},
                                           StarCase{49.9f, 100, false, true},
                                           StarCase{100, 21, true, false},
                                           StarCase{100, 21.5f, true, true},
                                           StarCase{10, -3, false, false}));

TEST_F(MatchResults, ReplayingAnOlderLevelPaysAndAddsStarsButDoesNotAdvance) {
  game->HowMANyStageIsUnlocked_M = 5;
  game->star_1_M[2] = true;
  game->star_2_M[2] = true;
  game->CoinCount_M = 1000;
  game->LocalCoinReward = 40;
  Story(2);
  StartFight();
  // With 20 health and 60 s left, this win earns the first and third stars but not the second, so
  // a second star still set afterwards must be the old one.
  WinWith(20, 60);
  EXPECT_EQ(game->HowMANyStageIsUnlocked_M, 5);
  EXPECT_EQ(game->CoinCount_M, 1040);
  EXPECT_TRUE(game->star_2_M[2]);  // kept, never cleared
  EXPECT_TRUE(game->star_3_M[2]);  // added now
  EXPECT_EQ(Saved().HowManyStageIsUnlocked, 5);
  EXPECT_EQ(Saved().CoinsCount, 1040);
}

TEST_F(MatchResults, AVersusWinPaysAndStepsTheAchievement) {
  auto& achievements = engine->createObject("Achievements").addComponent<AchievmentsManager>();
  achievements.achievemnets.resize(7);
  // The stored progress key is the ID followed by _CURRENTPROGRESS, so entry 4 reads the 3 set
  // below under A4.
  for (int i = 0; i < 7; ++i) achievements.achievemnets[i].ID = "A" + std::to_string(i);
  achievements.achievemnets[4].curruntGaolFinal = 10;
  engine->settings().setFloat("A4_CURRENTPROGRESS", 3);
  Versus();
  game->LocalCoinReward = 500;
  game->LocalGemReward = 5;
  StartFight();  // the achievements manager starts here too
  Seconds(0.6);  // and reads the stored progress
  KnockOutTheEnemy();
  EXPECT_TRUE(Shown("Win panel/Frame/Win caption"));
  for (const char* hidden :
       {"Stage clear caption", "Star 1", "Star 2", "Star 3", "Win row", "Health row", "Time row"})
    EXPECT_FALSE(Shown(std::string("Win panel/Frame/") + hidden)) << hidden;
  EXPECT_EQ(game->CoinCount_M, 500);
  EXPECT_EQ(game->GemCount_M, 5);
  EXPECT_EQ(Saved().CoinsCount, 500);
  // The 3 read from the settings plus one step gives 4, and the next check shows it was written
  // back too.
  EXPECT_FLOAT_EQ(achievements.achievemnets[4].CurruntProgress, 4);
  EXPECT_FLOAT_EQ(engine->settings().getFloat("A4_CURRENTPROGRESS"), 4);
  EXPECT_FALSE(game->star_1_M[0]);
}

struct AchievementCase {
  float progress;
  float after;
};

class VersusAchievement : public MatchResults,
                          public ::testing::WithParamInterface<AchievementCase> {};

// The step counts while the progress is not above the final goal, so it stops one past it.
TEST_P(VersusAchievement, StopsGrowingPastTheFinalGoal) {
  auto& achievements = engine->createObject("Achievements").addComponent<AchievmentsManager>();
  achievements.achievemnets.resize(5);
  achievements.achievemnets[4].ID = "VS_WINS";
  achievements.achievemnets[4].curruntGaolFinal = 10;
  engine->settings().setFloat("VS_WINS_CURRENTPROGRESS", GetParam().progress);
  Versus();
  game->LocalCoinReward = 30;
  StartFight();
  Seconds(0.6);  // the stored progress is read half a second after the manager starts
  // Stops here if the stored progress has not been read yet, since the step would then start from
  // the wrong number.
  ASSERT_FLOAT_EQ(achievements.achievemnets[4].CurruntProgress, GetParam().progress);
  WinWith(100, 100);
  EXPECT_EQ(game->CoinCount_M, 30);
  EXPECT_FLOAT_EQ(achievements.achievemnets[4].CurruntProgress, GetParam().after);
}

// Against a goal of 10, progress 9 and 10 both pass the check and step to 10 and 11; 11 is above
// it and stays.
INSTANTIATE_TEST_SUITE_P(Goal, VersusAchievement,
                         ::testing::Values(AchievementCase{9, 10}, AchievementCase{10, 11},
                                           AchievementCase{11, 11}));

TEST_F(MatchResults, BoostersAreSpentByAWin) {
  Versus();
  game->attackBooster = true;
  game->HealthBooster = true;
  game->fullChakra = true;
  StartFight();
  WinWith(100, 100);
  EXPECT_FALSE(game->attackBooster);
  EXPECT_FALSE(game->HealthBooster);
  EXPECT_FALSE(game->fullChakra);
  // The win also switches off the enemy's following and attacking.
  EXPECT_FALSE(ai->followPlayer);
  EXPECT_FALSE(ai->attackplayer);
}

TEST_F(MatchResults, APracticeWinOnlyShowsThePanel) {
  Practice();
  game->LocalCoinReward = 99;
  StartFight();
  WinWith(100, 100);
  // The 99 coins on offer are not paid in practice.
  EXPECT_EQ(game->CoinCount_M, 0);
  EXPECT_FALSE(engine->hasPendingSceneSwitch());
}

struct StageCase {
  int before;
  int after;
  int stored;  // -1: nothing stored
};

class TournamentWin : public MatchResults, public ::testing::WithParamInterface<StageCase> {};

TEST_P(TournamentWin, AdvancesTheStageAndReturnsToTheMenu) {
  const StageCase& c = GetParam();
  // 77 is none of the stages used, so reading it back proves that the win wrote nothing.
  engine->settings().setInt("TournamentState", 77);
  Tournament(c.before);
  game->LocalCoinReward = 300;
  StartFight();
  KnockOutTheEnemy();  // a new stage leaves for the menu at once
  EXPECT_EQ(game->TournamentState, c.after);
  // For the case {4, 5, 4} the setting reads 4 and not 77: the final's win does write, but a
  // different value from the one in memory.
  EXPECT_EQ(engine->settings().getInt("TournamentState"), c.stored < 0 ? 77 : c.stored);
  EXPECT_TRUE(game->ComingFromeTornament);
  EXPECT_EQ(game->CoinCount_M, 0);  // the bracket pays, not the fight
  if (c.stored < 0) {
    EXPECT_EQ(engine->activeSceneName(), kTestScene);
    EXPECT_TRUE(Shown("Win panel"));
  } else {
    EXPECT_EQ(engine->activeSceneName(), "menu");
    // The win panel's freeze must be lifted on the way out, or the menu would start with game time
    // stopped.
    EXPECT_FLOAT_EQ(aloft::Time::timeScale(), 1);
  }
}

// Winning the final sets 5 in memory while the stored stage stays at the final's.
INSTANTIATE_TEST_SUITE_P(Stages, TournamentWin,
                         ::testing::Values(StageCase{0, 1, 1}, StageCase{1, 2, 2},
                                           StageCase{2, 3, 3}, StageCase{3, 4, 4},
                                           StageCase{4, 5, 4}, StageCase{5, 5, -1},
                                           StageCase{9, 9, -1}));

TEST_F(MatchResults, DecliningTheRewardVideoShowsTheWayOn) {
  Story(0);
  StartFight();
  WinWith(100, 100);
  Click("Win panel/Frame/No thanks button");
  EXPECT_TRUE(Shown("Win panel/Frame/After reward panel"));
  EXPECT_FALSE(Shown("Win panel/Frame/After reward panel/Versus note"));
  for (const char* row : {"Win row", "Health row", "Time row"})
    EXPECT_FALSE(Shown(std::string("Win panel/Frame/") + row)) << row;
  Click("Win panel/Frame/After reward panel/Restart button");
  EXPECT_TRUE(Shown("Loading screen"));
  EXPECT_FLOAT_EQ(aloft::Time::timeScale(), 1);
  EXPECT_TRUE(SwitchingTo(kTestScene));
  EXPECT_FALSE(GamePlayManeger::instance);  // the fight was built anew
}

TEST_F(MatchResults, VersusDeclineAddsTheVersusPart) {
  Versus();
  StartFight();
  WinWith(100, 100);
  match->NoThanksForRewardPAnel();
  EXPECT_TRUE(Shown("Win panel/Frame/After reward panel/Versus note"));
}

TEST_F(MatchResults, WithoutAVideoTheTripleRewardPaysOnlyTheWin) {
  Versus();
  game->LocalCoinReward = 200;
  game->LocalGemReward = 2;
  StartFight();
  WinWith(100, 100);
  Click("Win panel/Frame/Triple reward button");
  EXPECT_EQ(game->Temp_Button_id, game->Button_ID[25]);
  EXPECT_EQ(game->CoinCount_M, 200);
  // The win itself already paid 200 and 2; tripling would have shown 600 coins.
  EXPECT_EQ(game->GemCount_M, 2);
  EXPECT_EQ(match->RewardTxtCoins->text, "200");
  EXPECT_TRUE(Shown("Win panel/Frame/After reward panel"));
  EXPECT_TRUE(Shown("Warning panel"));
  EXPECT_EQ(Saved().CoinsCount, 200);
}

TEST_F(MatchResults, InTheTournamentLeavingTheWinPanelLoadsTheMenuInTheBackground) {
  Tournament(7);  // a stage the win does not advance: the panel stays
  StartFight();
  WinWith(100, 100);
  match->NoThanksForRewardPAnel();
  EXPECT_FALSE(Shown("Win panel/Frame/After reward panel"));
  // The load runs in the background, so a few frames pass before the active scene is read.
  Frames(5);
  EXPECT_EQ(engine->activeSceneName(), "menu");
}

}  // namespace
}  // namespace matchtest
