// The story henchman index picks one of the 17 henchman templates in blocks of 13, 6, 4 and 16.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "apps/sim/ScriptRunner.h"
#include "fighter/player/sp_p.h"
#include "platform/core/Engine.h"
#include "state/GameManager.h"
#include "support/LogCheck.h"
#include "support/TempDir.h"

namespace {

TEST(Spawner, HenchmanIndexPicksItsBlocksEntry) {
  struct Case {
    int index;
    int entry;
  };
  const Case cases[] = {
      {-4, 1},   {0, 1},    {13, 1},   {14, 2},   {26, 2},   {27, 3},   {92, 8},    {104, 8},
      {105, 9},  {110, 9},  {111, 10}, {116, 10}, {123, 12}, {128, 12}, {129, 13},  {132, 13},
      {133, 14}, {141, 16}, {144, 16}, {145, 17}, {160, 17}, {161, -1}, {1000, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(sp_p::HenchmanEntry(c.index), c.entry) << c.index;
}

}  // namespace

// A selection the roster does not hold (an old or edited save, a roster that shrank) picks
// nothing: that side keeps the scene's own fighter, and the fight runs.
TEST(Spawner, ASelectionOutsideTheRosterKeepsTheScenesOwnFighter) {
  struct Case {
    int hero, opponent;
    const char* player;  // the fighters that fight
    const char* enemy;
    const char* warning;
  };
  const Case cases[] = {
      {41, 3, "Tavrin", "Hestan (enemy)", "the selected hero 41 is not in the roster"},
      {-2, 3, "Tavrin", "Hestan (enemy)", "the selected hero -2 is not in the roster"},
      {7, 199, "Zephar", "Palmyr (enemy)", "the selected opponent 199 is not in the roster"},
      {9, 0, "Belisa", "Palmyr (enemy)", "the selected opponent 0 is not in the roster"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    aloft::test::TempDir data;
    aloft::Engine engine({ALOFT_SOURCE_DIR "/assets", data.path()});
    std::ostringstream out, err;
    aloft::sim::ScriptRunner runner(engine, out, err);
    ASSERT_EQ(
        runner.run("load menu\nstep 1\nset GameManager.instance.PlayingForfirstTime_M false\n",
                   "menu"),
        0)
        << err.str();
    GameManager::instance->CharacterSelectedIndexPlayer = c.hero;
    GameManager::instance->EnemySelectedIndex = c.opponent;
    aloft::test::ExpectLog warned(c.warning);
    const std::string fight = std::string("load fight\nwait 2\n") + "expect tag:Player.name == \"" +
                              c.player + "\"\n" + "expect tag:enemy.name == \"" + c.enemy + "\"\n" +
                              "expect tag:Player/HealthScript.Current_health > 0\n";
    EXPECT_EQ(runner.run(fight, "fight"), 0) << err.str();
  }
}
