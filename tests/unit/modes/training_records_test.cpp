// The training room's records, fed frame by frame: the frame data of a move and the input log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modes/TrainingFrameData.h"
#include "modes/TrainingInputLog.h"

namespace {

// One character per frame: 'S' a move starts (not live), 's' it starts live, 'a' live,
// 'b' busy (not live, the player cannot act), '.' quiet (not live, the player can act).
TrainingMoveData Measure(const std::string& frames, TrainingMove move = TrainingMove::Strike) {
  TrainingFrameData data;
  for (char c : frames) {
    TrainingFrameSample s;
    s.started = c == 'S' || c == 's' ? move : TrainingMove::None;
    s.active = c == 'a' || c == 's';
    s.canAct = c == '.';
    data.frame(s);
  }
  return data.last();
}

TEST(TrainingFrameData, CountsStartupActiveAndRecoveryFromWhatEachFrameShowed) {
  struct Case {
    const char* frames;
    int startup, active, recovery;
    bool finished;
  } cases[] = {
      {"Sbbbaaabbbbb.", 4, 3, 5, true},
      {"Sbbbaaabbbbb", 4, 3, 5, false},  // still in recovery: counted so far
      {"saab.", 0, 3, 1, true},
      {"Saaa.", 1, 3, 0, true},
      // Live again after a gap: active runs from the first live frame to the last.
      {"Sbaabbaab..", 2, 6, 1, true},
      // The player may act before the projectile comes; the move waits for it.
      {"Sbb.....aaaa.", 8, 4, 0, true},
      // A projectile still flying after the player is free ends with no recovery.
      {"Sbaaaaaa.", 2, 6, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    const TrainingMoveData d = Measure(c.frames);
    EXPECT_EQ(d.startup, c.startup);
    EXPECT_EQ(d.active, c.active);
    EXPECT_EQ(d.recovery, c.recovery);
    EXPECT_EQ(d.finished, c.finished);
  }
}

TEST(TrainingFrameData, AWhiffEndsWhenNothingCameAndANewMoveReplacesTheLast) {
  std::string whiff = "Sbbb";
  whiff += std::string(TrainingFrameData::kWhiffFrames, '.');
  const TrainingMoveData d = Measure(whiff, TrainingMove::Technique);
  EXPECT_TRUE(d.finished);
  EXPECT_EQ(d.startup, -1);
  EXPECT_EQ(d.active, 0);
  EXPECT_EQ(d.recovery, 4);  // busy for its first four frames

  // A second strike inside the first one's recovery closes the first and measures afresh.
  const TrainingMoveData chained = Measure("SbaabbSbbba.");
  EXPECT_EQ(chained.startup, 4);
  EXPECT_EQ(chained.active, 1);
  EXPECT_EQ(chained.recovery, 0);
}

TEST(TrainingFrameData, HitsCloseTogetherMakeOneComboAndAPauseStartsANewOne) {
  TrainingFrameData data;
  auto hit = [&](float damage, int framesAfter) {
    TrainingFrameSample s;
    s.damage = damage;
    data.frame(s);
    for (int i = 0; i < framesAfter; ++i) data.frame({});
  };
  EXPECT_EQ(data.hitLine(), "NO HIT YET");
  hit(2.5f, 10);
  hit(3, TrainingFrameData::kComboGapFrames - 1);
  hit(4, 0);
  EXPECT_EQ(data.comboHits(), 3);
  EXPECT_FLOAT_EQ(data.comboDamage(), 9.5f);
  EXPECT_EQ(data.hitLine(), "LAST HIT 4  COMBO 3 HITS 9.5");
  for (int i = 0; i < TrainingFrameData::kComboGapFrames + 1; ++i) data.frame({});
  hit(1, 0);
  EXPECT_EQ(data.comboHits(), 1);
  EXPECT_EQ(data.hitLine(), "LAST HIT 1  COMBO 1 HIT 1");
}

TEST(TrainingInputLog, KeepsTheLastSixteenChangesWithTheFramesEachWasHeld) {
  EXPECT_EQ(TrainingDirection(0, 0), 5);
  EXPECT_EQ(TrainingDirection(1, 0), 6);
  EXPECT_EQ(TrainingDirection(-0.9f, 0.9f), 7);
  EXPECT_EQ(TrainingDirection(0.2f, -1), 2);  // inside the dead zone sideways

  TrainingInputLog log;
  for (int i = 0; i < 3; ++i) log.frame(5, 0);
  for (int i = 0; i < 2; ++i) log.frame(6, kTrainStrike | kTrainStar);
  log.frame(5, kTrainShield);
  ASSERT_EQ(log.entries().size(), 3u);
  EXPECT_EQ(TrainingInputLog::Describe(log.entries()[0]), "   1  SHIELD");
  log.clear();
  for (int i = 0; i < 3; ++i) log.frame(5, 0);
  for (int i = 0; i < 2; ++i) log.frame(6, kTrainStrike | kTrainStar);
  EXPECT_EQ(TrainingInputLog::Describe(log.entries()[0]), "   2  R + STRIKE STAR");
  EXPECT_EQ(TrainingInputLog::Describe(log.entries()[1]), "   3  -");

  for (int i = 0; i < 40; ++i) log.frame(i % 2 ? 8 : 2, 0);
  ASSERT_EQ(log.entries().size(), TrainingInputLog::kShown);
  EXPECT_EQ(log.entries().front().direction, 8);  // newest first
}

}  // namespace
