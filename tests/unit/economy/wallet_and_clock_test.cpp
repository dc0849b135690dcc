// The economy's small rules: wallet sums that stop at the int32 limit, the clock captions, the
// calendar's day windows and stored claim times that cannot be read.
#include <gtest/gtest.h>

#include <climits>

#include "economy/StoredTime.h"
#include "economy/Wallet.h"
#include "menu/MainMenuController.h"
#include "platform/services/Settings.h"

// Runs small time and money rules over tables of inputs, mostly values at or next to a limit. Only
// the stored-time test keeps state, in a Settings object of its own, so the tests don't depend on
// each other or on their order.
TEST(Wallet, SumsStopAtTheInt32Limits) {
  struct Case {
    int value;
    long long amount;
    int expected;
  } cases[] = {{0, 320, 320},  {INT_MAX - 10, 320, INT_MAX}, {INT_MAX, 1, INT_MAX},
               {100, -40, 60}, {INT_MIN + 5, -10, INT_MIN},  {5, 0, 5}};
  for (const Case& c : cases)
    EXPECT_EQ(SaturatingAdd(c.value, c.amount), c.expected) << c.value << " + " << c.amount;
  // 3 * 1073741823 is over the int32 limit, so the product must not wrap before it is clamped; the
  // next line gives 10 + 3 * 320 = 970.
  EXPECT_EQ(SaturatingAddTimes(0, 3, INT_MAX / 2), INT_MAX);
  EXPECT_EQ(SaturatingAddTimes(10, 3, 320), 970);
}

TEST(ClockText, HoursMinutesSecondsWithoutLeadingZerosAndATrailingBlank) {
  // Fractions are cut, not rounded: 3599.98 stays at 59m 59s. Whole days drop out, so 86461 s
  // shows as 1m 1s.
  struct Case {
    double seconds;
    const char* text;
  } cases[] = {{3725, "1h 2m 5s "},      {900, "0h 15m 0s "}, {18000, "5h 0m 0s "},
               {3599.98, "0h 59m 59s "}, {0.5, "0h 0m 0s "},  {86400 + 61, "0h 1m 1s "}};
  for (const Case& c : cases) EXPECT_EQ(ClockText(c.seconds), c.text) << c.seconds;
}

TEST(Calendar, EachDayIsAWindowThatExcludesBothEnds) {
  // Day n lies strictly between 24(n-1) and 24n hours: 30 is day 2, while 24 and 48 give 0. Day 1
  // also takes 0 and negative hours; from 168 on the result is 0.
  struct Case {
    double hours;
    int day;
  } cases[] = {{-5, 1},    {0, 1},   {23.99, 1}, {24, 0},  {30, 2},     {47.99, 2}, {48.0, 0},
               {48.01, 3}, {100, 5}, {143.9, 6}, {150, 7}, {167.99, 7}, {168, 0},   {500, 0}};
  for (const Case& c : cases) EXPECT_EQ(MainMenuController::CalendarDay(c.hours), c.day) << c.hours;
}

TEST(StoredTime, ReadsBackWhatItWritesAndNothingElse) {
  aloft::Settings s;
  const aloft::DateTime moment = aloft::DateTime::FromParts(2026, 12, 23, 21, 5, 7);
  StoreTime(s, "claim", moment);
  EXPECT_EQ(ReadStoredTime(s, "claim"), moment);
  EXPECT_EQ(ReadStoredTime(s, "missing"), std::nullopt);
  s.setInt("number", 5);
  EXPECT_EQ(ReadStoredTime(s, "number"), std::nullopt);
  for (const char* bad : {"", "garbage", "13/45/2026 9:05:07 AM", "12/23/2026 25:00:00"}) {
    s.setString("bad", bad);
    EXPECT_EQ(ReadStoredTime(s, "bad"), std::nullopt) << bad;
  }
  // The result is signed: a second moment two hours earlier gives -7200.
  EXPECT_DOUBLE_EQ(SecondsBetween(moment, moment.addSeconds(-7200)), -7200);
}
