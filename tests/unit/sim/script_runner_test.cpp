// The scenario language: paths through fields, references, arrays and settings; exit codes and
// the messages QA reads.
#include <gtest/gtest.h>

#include <sstream>

#include "../platform/engine_test_components.h"
#include "apps/sim/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "support/AssetsFixture.h"

using namespace aloft;

namespace {

// Each test gets its own asset folder with one scene of three objects. The streams belong to the
// fixture, not to the engine, so a test can still read err after run has returned and its engine
// is gone.
class ScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.write("build.json", R"({"scenes": ["menu"]})");
    // The Probe's "other" field names Loading panel, which comes later in the same file and starts
    // inactive, so a path through it tests both a forward reference and a lookup of an inactive
    // object.
    fx.write("scenes/menu.json", R"({"objects": [
      {"name": "Player health bar", "tag": "Player",
       "components": [{"type": "Probe", "fields": {"label": "hud", "other": {"object": "Loading panel"}}},
                      {"type": "Slider", "fields": {"value": 0.5}}]},
      {"name": "Loading panel", "active": false},
      {"name": "Keeper", "components": [{"type": "SingletonProbe", "fields": {"value": 7}}]}]})");
  }
  // Gives back the runner's exit code: 0 when the script passes, 1 when an expectation fails, 2
  // when a line cannot be carried out. The streams are emptied first, so messages from an earlier
  // run cannot satisfy a later check.
  int run(const std::string& script) {
    out.str("");
    err.str("");
    // The static outlives each Engine, so it is cleared before the next one loads its own
    // SingletonProbe.
    enginetest::SingletonProbe::instance = nullptr;
    Engine e({fx.assets(), fx.data()});
    sim::ScriptRunner runner(e, out, err);
    return runner.run(script, "t.scn");
  }
  test::AssetsFixture fx;
  std::ostringstream out, err;
};

// The value written must be the one read back: the slider starts at 0.5, is set to 0.25 by name,
// and is then found below 0.3 by tag.
TEST_F(ScriptTest, PathsReachFieldsReferencesFlagsStaticsAndSettings) {
  EXPECT_EQ(run(R"(load menu
expect name:Player health bar/Slider.value == 0.5
set name:Player health bar/Slider.value 0.25
expect tag:Player/Slider.value < 0.3
expect name:Player health bar/Probe.label == "hud"
expect name:Player health bar/Probe.other.active == false   # through a reference
set name:Loading panel.active true
expect name:Loading panel.active == true
expect SingletonProbe.instance.value == 7
set setting:TournamentState 4
expect setting:TournamentState == 4
call name:Player health bar/Probe.Add 3
expect name:Player health bar/Probe.calls == 3
)"),
            0)
      << err.str();
}

TEST_F(ScriptTest, AFailedExpectNamesLinePathExpectedAndActual) {
  EXPECT_EQ(run("load menu\nexpect name:Player health bar/Slider.value == 1\n"), 1);
  EXPECT_NE(err.str().find("t.scn:2: expect failed: name:Player health bar/Slider.value == 1 "
                           "(actual: 0.5)"),
            std::string::npos)
      << err.str();
}

struct ErrorCase {
  const char* script;
  // Searched for as a substring, so a case may leave out the file and line prefix.
  const char* message;
};

// Run as a test, a script fails on what the game logs as a warning or an error unless an
// expect-log line declares it; a declared message that never comes fails too.
TEST_F(ScriptTest, LoggedWarningsAndErrorsFailUnlessExpected) {
  fx.write("build.json", R"({"scenes": ["menu", "broken"]})");
  // No animators/ghost.json is written, so loading this scene logs an error without ending the
  // script by itself.
  fx.write("scenes/broken.json", R"({"objects": [{"name": "Banner",
    "components": [{"type": "Animator", "fields": {"controller": "ghost"}}]}]})");
  // Differs from run only in logFails, which must be set before the script starts.
  auto runLogged = [&](const std::string& script) {
    out.str("");
    err.str("");
    enginetest::SingletonProbe::instance = nullptr;
    Engine e({fx.assets(), fx.data()});
    sim::ScriptRunner runner(e, out, err);
    runner.logFails = true;
    return runner.run(script, "t.scn");
  };
  EXPECT_EQ(runLogged("load menu\nload broken\n"), 1);
  EXPECT_NE(err.str().find("t.scn:2: unexpected error: animation: 'Banner': animators/ghost.json"),
            std::string::npos)
      << err.str();

  // The declaration stands before the load that logs the message.
  EXPECT_EQ(runLogged("expect-log \"animators/ghost.json\"\nload broken\n"), 0) << err.str();

  EXPECT_EQ(runLogged("expect-log \"no such thing\"\nload menu\n"), 1);
  EXPECT_NE(err.str().find("t.scn:1: expect-log failed: no warning or error containing \"no such "
                           "thing\" was logged"),
            std::string::npos)
      << err.str();
}

class ScriptErrors : public ScriptTest, public ::testing::WithParamInterface<ErrorCase> {};

// Code 2 sets a script that cannot go on apart from a failed expectation, which gives 1.
TEST_P(ScriptErrors, StopWithTheLineAndTheReason) {
  EXPECT_EQ(run(GetParam().script), 2);
  EXPECT_NE(err.str().find(GetParam().message), std::string::npos) << err.str();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptErrors,
    ::testing::Values(ErrorCase{"load menu\njump 3\n", "t.scn:2: error: unknown command 'jump'"},
                      ErrorCase{"load menu\nexpect name:Nobody/Slider.value == 1\n",
                                "t.scn:2: error: path 'name:Nobody/Slider.value': no object"},
                      ErrorCase{"load menu\nexpect name:Player health bar/Slider.nope == 1\n",
                                "has no field or operation 'nope'"},
                      ErrorCase{"load nowhere\n", "no scene 'nowhere'"},
                      ErrorCase{"load menu\nset name:Player health bar/Slider.value \"x\"\n",
                                "does not take a text"},
                      ErrorCase{"load menu\nexpect name:Player health bar/Slider.value ~ 1\n",
                                "unknown comparison"}));

}  // namespace
