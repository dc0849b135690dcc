// Replays: a scripted fight recorded through the input layer replays to the same hash; a replay
// that no longer matches says where it first diverges; a bad, truncated, newer or other
// content's file is refused with the line and the problem, never a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/sim/Replay.h"
#include "platform/services/AtomicFile.h"
#include "support/ScriptedFight.h"
#include "support/TempDir.h"

namespace {

using aloft::sim::kReplayDiverged;
using aloft::sim::kReplayMatched;
using aloft::sim::kReplayRefused;

// One fight of 720 frames, twelve seconds at 60 a second, is recorded once for the suite, and the
// tests replay either that file or an altered copy of its text. Read, Edit and InsertInput produce
// the altered text, copy() stores it, and Replay runs it and returns the code and both streams.
// Results are judged by that code together with a fragment of the message. The edits search for
// exact header lines, so they depend on the values chosen in RecordScriptedFight.
constexpr int kFrames = 12 * 60;

// Records a versus fight played by the scripted input, from start-up on, into `file`.
void RecordScriptedFight(const std::string& file) {
  aloft::test::TempDir data;
  aloft::SessionOptions options;
  options.dataDir = data.str();
  // Later edits look for "seed 11", "setup hero 1", "setup arena 3" and "setup mode versus" in the
  // file, so a change to these values must be made there too.
  options.seed = 11;
  aloft::sim::FightChoice fight;
  fight.hero = 1;
  fight.opponent = 2;
  fight.arena = 3;
  fight.mode = "versus";
  fight.difficulty = "normal";
  aloft::GameSession session(options);
  aloft::Engine& engine = session.engine();
  // Built before startFirstScene(), so the start-up belongs to the record as well.
  aloft::sim::ReplayRecorder recorder(engine, options, fight, true);
  aloft::sim::FightSetup setup(fight);
  session.startFirstScene();
  // The exit sits between frameEnded() and runFrame(), so 720 frames are run but frameEnded() is
  // called 721 times, once for the state before the first run. That is the kFrames + 1 the replay
  // reports.
  for (int frame = 0;; ++frame) {
    if (!setup.done()) setup.step(engine);
    recorder.frameEnded();
    if (frame == kFrames) break;
    // Input waits for the fight scene, but the frame number passed counts from start-up, not from
    // the start of the fight.
    if (engine.activeSceneName() == "fight") aloft::test::PlayScriptedFightInput(engine, frame);
    engine.runFrame(1.0 / 60.0);
  }
  ASSERT_TRUE(recorder.write(file));
}

struct Outcome {
  int rc;
  std::string out, err;
};

Outcome Replay(const std::string& file) {
  std::ostringstream out, err;
  // Default options are passed on purpose of the check: the seed and the fight choice are not
  // handed over here, so they have to come from the file.
  const int rc = aloft::sim::RunReplay(file, aloft::SessionOptions{}, out, err);
  return {rc, out.str(), err.str()};
}

std::string Read(const std::string& file) {
  std::string text;
  EXPECT_TRUE(aloft::ReadWholeFile(file, text));
  return text;
}

// Overwrites an existing file, and the temporary stream closes it before the function returns, so
// a replay can read it at once.
void Write(const std::string& file, const std::string& text) { std::ofstream(file) << text; }

// Replaces the first occurrence of `from` (which must be there).
std::string Edit(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // A missing text is reported above and the input comes back unchanged; replace() at npos would
  // throw and end the test with a less useful message.
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Adds an input line for `frame` where its frame belongs.
std::string InsertInput(const std::string& text, int frame, const std::string& input) {
  std::istringstream in(text);
  std::string out, line;
  bool inInputs = false, done = false;
  while (std::getline(in, line)) {
    if (inInputs && !done) {
      const bool atEnd = line.rfind("end ", 0) == 0;
      // Lines up to and including the given frame are copied first: for 200 the new line goes
      // before the first line with 201 or more, or before the end line if there is none. atEnd
      // must be tested first, because stol would throw on "end".
      if (atEnd || std::stol(line.substr(0, line.find(' '))) > frame) {
        out += std::to_string(frame) + " " + input + "\n";
        done = true;
      }
    }
    // Set only after the test above, so the "inputs" line itself is not parsed as a frame number.
    inInputs = inInputs || line == "inputs";
    out += line + "\n";
  }
  return out;
}

class ReplayTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite. The directory has to exist before recorded() is
  // called, since that reads dir_.
  static void SetUpTestSuite() {
    dir_ = new aloft::test::TempDir;
    RecordScriptedFight(recorded());
  }
  static void TearDownTestSuite() { delete dir_; }
  static std::string recorded() { return (dir_->path() / "fight.replay").string(); }
  // Reuses one file name, so each call replaces the previous copy; replay it before making the
  // next. The recording itself stays untouched for the other tests.
  std::string copy(const std::string& text) {
    const std::string file = (dir_->path() / "edited.replay").string();
    Write(file, text);
    return file;
  }
  static aloft::test::TempDir* dir_;
};
aloft::test::TempDir* ReplayTest::dir_ = nullptr;

TEST_F(ReplayTest, ARecordedScriptedFightReplaysToItsEndHash) {
  const std::string text = Read(recorded());
  // The record holds the presses and the joystick, through the on-screen buttons' paths.
  EXPECT_NE(text.find(" down "), std::string::npos);
  EXPECT_NE(text.find("Ismeleeattacking"), std::string::npos);
  EXPECT_NE(text.find(" axis Horizontal 1\n"), std::string::npos);
  EXPECT_NE(text.find(" check "), std::string::npos);
  EXPECT_NE(text.find("setup difficulty normal\n"), std::string::npos);
  EXPECT_EQ(text.find(" dt "), std::string::npos) << "every frame had the usual length";

  const Outcome o = Replay(recorded());
  EXPECT_EQ(o.rc, kReplayMatched) << o.err;
  EXPECT_NE(o.out.find("replay matches: " + std::to_string(kFrames + 1) + " frames"),
            std::string::npos)
      << o.out;
}

TEST_F(ReplayTest, AChangedRunSaysWhereItFirstDiverges) {
  const std::string text = Read(recorded());
  // A wrong check: the frames before it agreed.
  const std::size_t check = text.find(" check ", text.find(" check ") + 1);
  ASSERT_NE(check, std::string::npos);
  // The frame number is what stands between the line start and " check ": a line "180 check ..."
  // gives "180".
  const std::size_t lineStart = text.rfind('\n', check) + 1;
  const std::string frame = text.substr(lineStart, check - lineStart);
  std::string wrongCheck = text;
  // " check " is 7 characters long, so this overwrites exactly the 16 hash digits and leaves the
  // line well formed; only the comparison can fail.
  wrongCheck.replace(check + 7, 16, "0123456789abcdef");
  Outcome o = Replay(copy(wrongCheck));
  EXPECT_EQ(o.rc, kReplayDiverged);
  EXPECT_NE(o.err.find("diverges at frame " + frame + ": hash"), std::string::npos) << o.err;
  EXPECT_NE(o.err.find("recorded 0123456789abcdef"), std::string::npos) << o.err;

  // An input the run never had: the fight goes another way from there.
  o = Replay(copy(InsertInput(text, 200, "axis Vertical 1")));
  EXPECT_EQ(o.rc, kReplayDiverged);
  // The extra input enters at frame 200, but a changed state shows only at a recorded check. The
  // last one before it is at 180, so that is as far as agreement can be claimed.
  EXPECT_NE(o.err.find("(the frames up to 180 agreed)"), std::string::npos) << o.err;

  // A press of an object that is not there.
  o = Replay(copy(InsertInput(text, 200, "down Nowhere/At all")));
  EXPECT_EQ(o.rc, kReplayDiverged);
  // Unlike a changed hash, a missing object is noticed when the input is applied, so the message
  // names frame 200 itself.
  EXPECT_NE(o.err.find("diverges at frame 200: no object at Nowhere/At all"), std::string::npos)
      << o.err;
}

TEST_F(ReplayTest, BadFilesAreRefusedNamingTheLineAndTheProblem) {
  const std::string good = Read(recorded());
  // Searched from the back, because the end line is the last one and the same letters could occur
  // earlier.
  const std::size_t endLine = good.rfind("end ");
  struct Case {
    const char* what;
    std::string text;
    const char* message;
  };
  // Most cases damage one spot of a good file, so that the expected problem is the first one met.
  // "content 0" makes the hash 17 digits long and fails on form, while replacing all 24 characters
  // (8 for "content ", 16 digits) keeps the form and fails on comparison. Frame 900 lies past the
  // 720 recorded, so the line after it is out of order. Cutting at endLine + 10 leaves too little
  // room for a 16-digit hash.
  const std::vector<Case> cases = {
      {"empty", "", "the file is empty"},
      {"another file", "hello\n", ":1: not a replay"},
      {"newer format", Edit(good, "aloft-replay 1", "aloft-replay 2"),
       ":1: the replay is in format 2, newer than this game reads (1)"},
      {"cut in the header", good.substr(0, good.find("inputs")), "ends inside its header"},
      {"cut in the inputs", good.substr(0, good.size() / 2), "(truncated?)"},
      {"no end line", good.substr(0, endLine), "the file ends without its end line"},
      {"cut in the end line", good.substr(0, endLine + 10), "the end hash is not 16 hex digits"},
      {"other content", Edit(good, "content ", "content 0"), ":2: the content hash is not"},
      {"a changed content hash",
       Edit(good, good.substr(good.find("content "), 24), "content 00000000000000ff"),
       "recorded with other content (content 00000000000000ff, this game's is"},
      {"a header line twice", Edit(good, "seed 11\n", "seed 11\nseed 12\n"),
       ":4: \"seed\" is given twice"},
      {"no seed", Edit(good, "seed 11\n", ""), "the header has no \"seed\" line"},
      {"an unknown input", Edit(good, "inputs\n", "inputs\n5 jump high\n"),
       "unknown input \"jump\""},
      {"frames out of order", Edit(good, "inputs\n", "inputs\n900 nav up\n"), "comes after frame"},
      {"an axis past full", Edit(good, "inputs\n", "inputs\n5 axis Horizontal 7\n"),
       "with a value from -1 to 1"},
      {"a not-a-number", Edit(good, "inputs\n", "inputs\n5 touch down nan 1\n"), "a touch line is"},
      {"a broken path", Edit(good, "inputs\n", "inputs\n5 down Canvas/%zz\n"),
       "the object path is malformed"},
      {"an empty path step", Edit(good, "inputs\n", "inputs\n5 down Canvas//B\n"),
       "the object path is malformed"},
      {"text after the end", good + "5 nav up\n", "text after the end line"},
      {"a hero the roster lacks", Edit(good, "setup hero 1", "setup hero 41"),
       "--hero 41: the roster has no hero 41"},
      {"an unknown mode", Edit(good, "setup mode versus", "setup mode duel"),
       ":10: mode must be story, tournament, versus or practice"},
      {"an unknown setup", Edit(good, "setup mode versus", "setup weather rain"),
       "unknown setup \"weather\""},
      {"an arena out of range", Edit(good, "setup arena 3", "setup arena 12"),
       "arena is not a valid index"},
      {"a huge frame", Edit(good, "inputs\n", "inputs\n99999999999999999999 nav up\n"),
       "expected a frame number or \"end\""},
  };
  for (const Case& c : cases) {
    const Outcome o = Replay(copy(c.text));
    EXPECT_EQ(o.rc, kReplayRefused) << c.what << ": " << o.err;
    EXPECT_NE(o.err.find(c.message), std::string::npos) << c.what << ": " << o.err;
  }
  // This path is not written by any test, so an unreadable file must give the same code as a
  // malformed one.
  const Outcome missing = Replay((dir_->path() / "none.replay").string());
  EXPECT_EQ(missing.rc, kReplayRefused);
  EXPECT_NE(missing.err.find("cannot read the replay"), std::string::npos);
}

TEST(ReplayFormat, NamesWithSeparatorsAndEdgeSpacesSurviveAPath) {
  for (const std::string name : {"Player chakra bar ", "a/b#c%d", " x", "plain"}) {
    for (int index : {0, 3}) {
      std::string back;
      // Starts at a value neither index uses, so a decoder that left it unset would be caught.
      int backIndex = -1;
      ASSERT_TRUE(aloft::DecodePathSegment(aloft::EncodePathSegment(name, index), back, backIndex));
      EXPECT_EQ(back, name);
      EXPECT_EQ(backIndex, index);
      // The slash separates the steps of a path, so one left inside a name such as "a/b#c%d" would
      // split it in two.
      EXPECT_EQ(aloft::EncodePathSegment(name, index).find('/'), std::string::npos);
    }
  }
}

}  // namespace
