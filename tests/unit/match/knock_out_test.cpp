// Knock-outs, the game over with its one revive, declining it, and the tournament loss.
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/services/Network.h"
#include "unit/match/MatchFixture.h"

namespace matchtest {
namespace {

using KnockOut = MatchFixture;

TEST_F(KnockOut, ThePlayerGoesDownThenTheGameOverPanelOffersARevive) {
  Versus();
  StartFight();
  // The health is below zero to show that the knock-out sets it to the full 100 and does not add
  // to what is left. Clearing dead in the same step keeps the next frame from handling the
  // knock-out again.
  playerHealth->Current_health = -4;
  playerHealth->dead = true;
  Frames(1);
  EXPECT_TRUE(Shown("Knock-out banner"));
  EXPECT_EQ(playerAnimator->currentState(), "died");
  EXPECT_FLOAT_EQ(playerHealth->Current_health, 100);
  EXPECT_FALSE(playerHealth->dead);
  EXPECT_FALSE(controller->canwalk);
  EXPECT_FALSE(controller->IsAttacking);
  EXPECT_FLOAT_EQ(controller->timer, 10);
  EXPECT_TRUE(enemyAnimator->getBool("PlayerIsAway"));
  EXPECT_FALSE(ai->followPlayer);
  EXPECT_FALSE(ai->attackplayer);

  // 69 frames after the first make 70, about 1.17 s, and the panel is not up yet. Six more make
  // 76, about 1.27 s, and it is. The delay lies between the two, which is why other tests wait 1.3
  // s.
  Seconds(1.15);
  EXPECT_FALSE(Shown("Game over panel"));
  Seconds(0.1);
  EXPECT_FALSE(Shown("Knock-out banner"));
  EXPECT_TRUE(Shown("Game over panel"));
  EXPECT_TRUE(Shown("Game over panel/Frame/Revive button"));
  EXPECT_FALSE(Shown("Revive declined panel"));
}

TEST_F(KnockOut, ARevivedPlayerHasThirtyHealthAndNoSecondRevive) {
  Versus();
  StartFight();
  playerHealth->dead = true;
  Seconds(1.3);
  match->Revive();  // what a watched revive video leads to
  EXPECT_FLOAT_EQ(playerHealth->Current_health, 30);
  EXPECT_TRUE(match->reviveOnce);
  EXPECT_FALSE(Shown("Game over panel"));
  EXPECT_TRUE(controller->canwalk);
  EXPECT_TRUE(controller->IsAttacking);
  // The controller is switched off in this fixture, so nothing counts the timer down and the value
  // is the one the revive set.
  EXPECT_FLOAT_EQ(controller->timer, 0.5f);
  EXPECT_EQ(playerAnimator->currentState(), "idel");
  EXPECT_FLOAT_EQ(aloft::Time::timeScale(), 1);

  playerHealth->dead = true;
  Seconds(1.3);
  EXPECT_TRUE(Shown("Game over panel"));
  EXPECT_TRUE(Shown("Revive declined panel"));  // covers the offer
  // Outside the tournament a second knock-out leaves the choice to the player and does not switch
  // scenes by itself.
  EXPECT_FALSE(engine->hasPendingSceneSwitch());
}

TEST_F(KnockOut, WithoutAVideoTheReviveTakesTheDeclinePath) {
  Versus();
  StartFight();
  playerHealth->dead = true;
  Seconds(1.3);
  Click("Game over panel/Frame/Revive button");
  EXPECT_EQ(game->Temp_Button_id, game->Button_ID[24]);
  EXPECT_TRUE(Shown("Revive declined panel"));
  EXPECT_FALSE(match->reviveOnce);
  // The 100 comes from the knock-out's refill. A revive would have set 30, so this shows that none
  // took place.
  EXPECT_FLOAT_EQ(playerHealth->Current_health, 100);
  EXPECT_TRUE(Shown("Warning panel"));
  EXPECT_EQ(match->WarningTxt->text, "Video ADS is not availble please try again after sometime ");
  Click("Warning panel/Frame/OK button");
  EXPECT_FALSE(Shown("Warning panel"));
}

TEST_F(KnockOut, OfflineTheReviveButtonOnlyWarns) {
  Versus();
  StartFight();
  playerHealth->dead = true;
  Seconds(1.3);
  // The connection drops only once the panel is up. The button then stops at the warning and the
  // decline path is not taken, so the offer stays open.
  engine->network().setReachable(false);
  Click("Game over panel/Frame/Revive button");
  EXPECT_TRUE(Shown("Warning panel"));
  EXPECT_EQ(match->WarningTxt->text, "NO INTERNET CONNECTION!");
  EXPECT_FALSE(Shown("Revive declined panel"));
  EXPECT_TRUE(Shown("Game over panel"));
}

TEST_F(KnockOut, DecliningOutsideTheTournamentShowsTheFollowUp) {
  Story(0);
  StartFight();
  playerHealth->dead = true;
  Seconds(1.3);
  Click("Game over panel/Frame/No thanks button");
  EXPECT_TRUE(Shown("Revive declined panel"));
  EXPECT_FALSE(game->TournamentsgameLose);
  Click("Revive declined panel/Frame/Main menu button");
  EXPECT_TRUE(Shown("Loading screen"));
  EXPECT_TRUE(SwitchingTo("menu"));
  // Still readable after the switch because the game state survives loads.
  EXPECT_EQ(game->Temp_Button_id, game->Button_ID[23]);  // left for the menu
}

TEST_F(KnockOut, BoostersAreSpentByALoss) {
  Versus();
  // Set before StartFight, so the match starts with the boosters active and the loss has something
  // to clear.
  game->attackBooster = true;
  game->HealthBooster = true;
  game->fullChakra = true;
  StartFight();
  playerHealth->dead = true;
  Seconds(1.3);
  EXPECT_FALSE(game->attackBooster);
  EXPECT_FALSE(game->HealthBooster);
  EXPECT_FALSE(game->fullChakra);
}

// In the tournament the run ends at once, either way.
enum class TournamentEnd { Decline, SecondKnockOut };

// Joins the fight fixture with a parameter, so both endings run through the same body and must
// meet the same final checks.
class TournamentLoss : public MatchFixture, public ::testing::WithParamInterface<TournamentEnd> {};

TEST_P(TournamentLoss, EndsTheRunWithStateFive) {
  Tournament(2);
  StartFight();
  playerHealth->dead = true;
  Seconds(1.3);
  if (GetParam() == TournamentEnd::Decline) {
    Click("Game over panel/Frame/No thanks button");
    EXPECT_TRUE(Shown("Loading screen"));
    // The button only requests the menu; the switch itself happens in the next frame.
    Frames(1);
  } else {
    match->Revive();
    Seconds(0.5);
    // A revive keeps the run alive: the loss is recorded at the second game over, not at the first
    // knock-out.
    EXPECT_FALSE(game->TournamentsgameLose);
    playerHealth->dead = true;
    Seconds(1.3);  // the game over leaves for the menu by itself
  }
  EXPECT_EQ(engine->activeSceneName(), "menu");
  EXPECT_TRUE(game->TournamentsgameLose);
  // The run began at stage 2, so 5 was written by the loss.
  EXPECT_EQ(game->TournamentState, 5);
  EXPECT_FLOAT_EQ(aloft::Time::timeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ends, TournamentLoss,
                         ::testing::Values(TournamentEnd::Decline, TournamentEnd::SecondKnockOut));

TEST_F(KnockOut, BothDownInOneFrameStartBothTheWinAndTheGameOver) {
  Versus();
  StartFight();
  playerHealth->dead = true;
  enemyHealth->dead = true;
  Frames(1);
  EXPECT_TRUE(match->isInvoking("GameWin"));
  EXPECT_TRUE(match->isInvoking("go"));
  // With the frame above this makes about 1.17 s, enough for the win but not for the game over.
  Seconds(1.15);
  EXPECT_TRUE(Shown("Win panel"));
  EXPECT_FLOAT_EQ(aloft::Time::timeScale(), 0);
  // The game over is 0.1 s of game time behind: the win screen's frozen time holds it until the
  // game runs again.
  EXPECT_TRUE(match->isInvoking("go"));
  aloft::Time::setTimeScale(1);
  Seconds(0.15);
  EXPECT_TRUE(Shown("Game over panel"));
}

TEST_F(KnockOut, StrikesOnAKnockedOutEnemySettleTheWinOnce) {
  Versus();
  game->LocalCoinReward = 100;
  StartFight();
  enemyHealth->dead = true;
  Frames(1);
  enemyHealth->dead = true;  // hit again while down
  Frames(1);
  EXPECT_FALSE(enemyHealth->dead);
  Seconds(1.2);
  // The win screen froze the time. Letting it run for another 1.2 s gives a second win, had the
  // repeated strike queued one, the time to pay out too, and the coins would then pass 100.
  aloft::Time::setTimeScale(1);
  Seconds(1.2);
  EXPECT_EQ(game->CoinCount_M, 100);
}

}  // namespace
}  // namespace matchtest
