// Every way of choosing heroes from outside the game takes only heroes the roster holds, and a
// refusal says which ones it does: the runner's command line and the scenario script's
// commands. (The desktop game's command line is checked in tests/desktop.)
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "apps/sim/ScriptRunner.h"
#include "apps/sim/SimApp.h"
#include "platform/core/Engine.h"
#include "support/TempDir.h"

namespace {

// Heroes are chosen here by two routes: RunSim passes them to the runner's command line, and
// ScriptHeroes::run executes a scenario script on a fresh engine. Both return 0 when the choice is
// accepted and 2 when it is refused. Refusals are compared as whole strings, so wording, prefix
// and closing newline all count, and a change to the roster's range 1-40 changes the expected
// texts.
constexpr const char* kGameAssets = ALOFT_SOURCE_DIR "/assets";

int RunSim(std::vector<std::string> args, std::string& err) {
  std::vector<char*> argv;
  static std::string program = "aloft-sim";
  argv.push_back(program.data());
  for (auto& a : args) argv.push_back(a.data());
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  const int rc = aloft::sim::RunSimCommandLine(static_cast<int>(argv.size()), argv.data());
  testing::internal::GetCapturedStdout();
  err = testing::internal::GetCapturedStderr();
  return rc;
}

TEST(HeroChoice, TheRunnersCommandLineRefusesHeroesTheRosterDoesNotHold) {
  struct Case {
    std::vector<std::string> fight;
    std::string message;
  };
  const Case cases[] = {
      {{"--hero", "41"},
       "aloft-sim: --hero 41: the roster has no hero 41; the roster holds heroes 1-40"},
      {{"--hero", "0"}, "aloft-sim: --hero 0: hero 0 means no hero; the roster holds heroes 1-40"},
      {{"--hero", "2", "--opponent", "45"},
       "aloft-sim: --opponent 45: the roster has no hero 45; the roster holds heroes 1-40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // A new data directory for each case keeps anything one run stores from reaching the next.
    aloft::test::TempDir data;
    std::vector<std::string> args = {"--assets", kGameAssets, "--data-dir", data.path().string(),
                                     "play",     "--seconds", "0"};
    args.insert(args.end(), c.fight.begin(), c.fight.end());
    std::string err;
    EXPECT_EQ(RunSim(args, err), 2);
    // Full equality also means that nothing else may be printed to stderr, not even a warning.
    EXPECT_EQ(err, c.message + "\n");
  }
}

class ScriptHeroes : public ::testing::Test {
 protected:
  // The engine and runner live for one script only, while the data directory and both streams
  // belong to the fixture and carry over between calls in a test. The name t.scn serves as the
  // prefix of error messages.
  int run(const std::string& script) {
    aloft::Engine engine({kGameAssets, data.path()});
    aloft::sim::ScriptRunner runner(engine, out, err);
    return runner.run(script, "t.scn");
  }
  aloft::test::TempDir data;
  std::ostringstream out, err;
};

TEST_F(ScriptHeroes, AScriptPicksHeroesWithTheirNamesAndPortraits) {
  // The heroes are picked before the fight scene loads, and the expects read them back from that
  // scene. The opponent's object name carries "(enemy)", its on-screen label does not.
  const std::string script = R"s(load menu
step 1
hero 3
opponent 4
set GameManager.instance.PlayingForfirstTime_M false
load fight
expect tag:Player.name == "Hestan"
expect tag:enemy.name == "Palmyr (enemy)"
expect name:Player name/Text.text == "Hestan"
expect name:Enemy name/Text.text == "Palmyr"
expect name:Player portrait/Image.sprite == "portrait/hestan"
expect name:Enemy portrait/Image.sprite == "portrait/palmyr"
)s";
  EXPECT_EQ(run(script), 0) << err.str();
}

TEST_F(ScriptHeroes, AScriptCannotChooseAHeroTheRosterDoesNotHold) {
  struct Case {
    const char* line;
    const char* message;
  };
  // The tested line follows "load menu", hence the 2 in each message. The two set cases write the
  // selection fields directly, bypassing the hero and opponent commands, and must be refused
  // alike.
  const Case cases[] = {
      {"hero 41",
       "t.scn:2: error: hero 41: the roster has no hero 41; the roster holds heroes 1-40"},
      {"hero 0", "t.scn:2: error: hero 0: hero 0 means no hero; the roster holds heroes 1-40"},
      {"opponent 41",
       "t.scn:2: error: opponent 41: the roster has no hero 41; the roster holds heroes 1-40"},
      {"set GameManager.instance.CharacterSelectedIndexPlayer 0",
       "t.scn:2: error: GameManager.instance.CharacterSelectedIndexPlayer 0: hero 0 means no "
       "hero; the roster holds heroes 1-40"},
      {"set GameManager.instance.EnemySelectedIndex 41",
       "t.scn:2: error: GameManager.instance.EnemySelectedIndex 41: the roster has no hero 41; "
       "the roster holds heroes 1-40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The stream is shared by all cases; without emptying it the second comparison would see two
    // messages.
    err.str("");
    EXPECT_EQ(run(std::string("load menu\n") + c.line + "\n"), 2);
    EXPECT_EQ(err.str(), std::string(c.message) + "\n");
  }
}

}  // namespace
