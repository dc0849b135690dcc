// The match clock: its text, its colour, running below zero, and the pause that freezes it.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Time.h"
#include "unit/match/MatchFixture.h"

namespace matchtest {
namespace {

struct ClockCase {
  float secondsLeft;
  const char* text;
};

// Minutes are truncated and seconds rounded, so the seconds can read 60 and carry a sign.
const ClockCase kClockCases[] = {
    {180, "3:00"},  {119.6f, "1:60"}, {119.4f, "1:59"}, {61, "1:01"},    {59.5f, "0:60"},
    {0.4f, "0:00"}, {-0.4f, "0:00"},  {-5, "0:-05"},    {-65, "-1:-05"},
};

TEST(MatchClockText, TruncatesMinutesAndRoundsSeconds) {
  for (const ClockCase& c : kClockCases)
    EXPECT_EQ(GamePlayManeger::ClockText(c.secondsLeft), c.text) << c.secondsLeft;
}

using MatchClock = MatchFixture;

TEST_F(MatchClock, CountsDownOnGameTimeAndShowsTheText) {
  Versus();
  StartFight();
  match->StopWatch = 119.6f + 1.0f / 60.0f;
  Frames(1);
  EXPECT_NEAR(match->StopWatch, 119.6f, 1e-4);
  EXPECT_EQ(match->StopWatchText->text, "1:60");
  EXPECT_FLOAT_EQ(match->munites, 1);
  EXPECT_NEAR(match->seconds, 59.6f, 1e-4);
  EXPECT_EQ(match->StopWatchText->color, aloft::Color::White());
}

TEST_F(MatchClock, TurnsRedBelowSixtySecondsAndStaysRed) {
  Versus();
  StartFight();
  match->StopWatch = 60 + 1.0f / 60.0f;
  Frames(1);
  EXPECT_EQ(match->StopWatchText->color, aloft::Color::White());  // exactly 60 left
  Frames(1);
  EXPECT_EQ(match->StopWatchText->color, aloft::Color::Red());
  match->StopWatch = 100;
  Frames(1);
  EXPECT_EQ(match->StopWatchText->color, aloft::Color::Red());
}

TEST_F(MatchClock, RunsOnBelowZeroWithoutEndingTheFight) {
  Versus();
  StartFight();
  match->StopWatch = 1;
  Seconds(6);
  EXPECT_NEAR(match->StopWatch, -5, 1e-3);
  EXPECT_EQ(match->StopWatchText->text, "0:-05");
  EXPECT_FALSE(Shown("Win panel"));
  EXPECT_FALSE(Shown("Game over panel"));
  EXPECT_FLOAT_EQ(aloft::Time::timeScale(), 1);
}

TEST_F(MatchClock, PausingFreezesItUntilTheClosingAnimationEnds) {
  Versus();
  StartFight();
  Click("HUD/Pause button");
  EXPECT_FLOAT_EQ(aloft::Time::timeScale(), 0);
  EXPECT_TRUE(Shown("Pause panel"));
  const float frozen = match->StopWatch;
  const std::string text = match->StopWatchText->text;
  Seconds(5);
  EXPECT_FLOAT_EQ(match->StopWatch, frozen);
  EXPECT_EQ(match->StopWatchText->text, text);
  aloft::Animator& pause = *match->PauseAnimator;
  EXPECT_TRUE(pause.unscaledTime);
  EXPECT_EQ(pause.currentState(), "pause manu");
  EXPECT_GT(pause.stateTime(), 0.2f);  // the opening ran on real time

  // Resume, with no advert to wait for: the closing animation runs on real time and its last
  // frame gives the fight back.
  Click("Pause panel/Frame/Resume button");
  EXPECT_EQ(pause.currentState(), "pause manu off");
  Seconds(0.1);
  EXPECT_TRUE(Shown("Pause panel"));
  EXPECT_FLOAT_EQ(match->StopWatch, frozen);
  Seconds(0.15);
  EXPECT_FALSE(Shown("Pause panel"));
  EXPECT_FLOAT_EQ(aloft::Time::timeScale(), 1);
  Seconds(1);
  EXPECT_NEAR(match->StopWatch, frozen - 1, 0.05);
}

TEST_F(MatchClock, SettingsAndControlsPanelsOpenOverThePause) {
  Versus();
  StartFight();
  Click("HUD/Pause button");
  Click("Pause panel/Frame/Settings button");
  EXPECT_TRUE(Shown("Settings panel"));
  Click("Settings panel/Frame/Close button");
  EXPECT_FALSE(Shown("Settings panel"));
  Click("Pause panel/Frame/Controls button");  // behind an interstitial, none loaded
  EXPECT_TRUE(Shown("Controls panel"));
  Click("Controls panel/Frame/Close button");
  EXPECT_FALSE(Shown("Controls panel"));
  EXPECT_TRUE(Shown("Pause panel"));
  EXPECT_FLOAT_EQ(aloft::Time::timeScale(), 0);
}

}  // namespace
}  // namespace matchtest
