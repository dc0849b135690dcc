// The whole cast in fights: every hero once as the player and once as the opponent, every arena,
// and every henchman kind in story mode. Each fight plays a short scripted exchange: the player's
// small and big technique, a star and the transformation, then the opponent's two techniques
// and a volley. Nothing may log a warning or an error, no fighter may end up at a position that
// is not a number, and every technique must end: the player's gate (`JutsuIsOn`) opens again
// and the opponent's `jutsuIsGoingOn` clears.
//
// The fights are split by arena so the shards run side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "apps/sim/ScriptRunner.h"
#include "fighter/player/Player_Special_jutsu.h"
#include "fighter/player/sp_p.h"
#include "menu/Roster.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "support/TempDir.h"

namespace {

constexpr const char* kGameAssets = ALOFT_SOURCE_DIR "/assets";
constexpr int kArenas = 10;

struct Fight {
  int player = 0;
  int opponent = 0;  // a roster index, or 0 for a story henchman
  int henchman = 0;  // the story's henchman index (story mode only)
  int arena = 0;
};

// Hero j+1 against hero (7j+5) mod 40 + 1: 7 is prime to 40, so every hero is the opponent
// exactly once, and never against itself. Arena j mod 10.
std::vector<Fight> HeroFights() {
  std::vector<Fight> out;
  for (int j = 0; j < kLastRosterIndex; ++j)
    out.push_back({j + 1, (7 * j + 5) % kLastRosterIndex + 1, 0, j % kArenas});
  return out;
}

// The first henchman index of each of the 17 blocks, in story mode.
std::vector<Fight> HenchmanFights() {
  const int firsts[kLastHenchmanEntry] = {1,   14,  27,  40,  53,  66,  79,  92, 105,
                                          111, 117, 123, 129, 133, 137, 141, 145};
  std::vector<Fight> out;
  for (int k = 0; k < kLastHenchmanEntry; ++k) {
    EXPECT_EQ(sp_p::HenchmanEntry(firsts[k]), k + 1);
    out.push_back({(3 * k) % kLastRosterIndex + 1, 0, firsts[k], k % kArenas});
  }
  return out;
}

std::string Seconds(float s) {
  std::ostringstream out;
  out << s;
  return out.str();
}

// Both fighters stand somewhere real (a NaN fails every comparison).
std::string PositionsAreNumbers() {
  std::string out;
  for (const char* tag : {"Player", "enemy"})
    for (const char* axis : {"x", "y"})
      out += std::string("expect tag:") + tag + "/Transform." + axis + " > -1000\n" +
             "expect tag:" + tag + "/Transform." + axis + " < 1000\n";
  return out;
}

std::string Script(const Fight& f, const Roster& roster, aloft::ContentLibrary& content) {
  const RosterHero& hero = *roster.hero(f.player);
  const auto& jutsu = *content.resource(hero.playerTemplate).getComponent<Player_Special_jutsu>();
  // Long enough for the cooldown and any time stop to be over, whichever ends last.
  const float small = std::max({jutsu.JutsuCoolDownOne, jutsu.TimeStopTimerJustsu_1, 1.0f}) + 0.6f;
  const float big = std::max({jutsu.JutsuCoolDownTwo, jutsu.TimeStopTimerForJustsu_2, 1.0f}) + 0.6f;
  std::ostringstream s;
  // A practice fight: the opponent does only what the script asks of it, so every step below
  // is the hero's or the opponent's own doing and the fight cannot end by a knock-out.
  s << "hero " << f.player << "\n"
    << "set GameManager.instance.ComingFromePracticeMode true\n";
  if (f.opponent) {
    s << "opponent " << f.opponent << "\n"
      << "set GameManager.instance.ComingFromeStoryMode false\n"
      << "set GameManager.instance.ComingFromVSMove true\n";
  } else {
    s << "set GameManager.instance.ComingFromVSMove false\n"
      << "set GameManager.instance.ComingFromeStoryMode true\n"
      << "set GameManager.instance.HinchMenIndex " << f.henchman << "\n";
  }
  s << "set GameManager.instance.stageSelected_index_M " << f.arena << "\n"
    << "load fight\n"
    << "wait 1\n"
    << "expect tag:Player.name == \"" << hero.name << "\"\n";
  if (f.opponent)
    s << "expect tag:enemy.name == \"" << roster.hero(f.opponent)->name << " (enemy)\"\n";

  // The player's small and big technique: each accepted, each lets go again.
  for (const auto& [op, cost, wait] :
       {std::tuple{"Small_jutsu", jutsu.MinimumAmountOfChakraForJustsu1, small},
        std::tuple{"BiG_jutsu", jutsu.MinimumAmountOfChakraForJustsu2, big}}) {
    s << "set tag:Player/Chakra_load_Script_player.Chakra 240\n"
      << "call tag:Player/Player_Special_jutsu." << op << "\n"
      << "expect tag:Player/Player_Special_jutsu.JutsuIsOn == false\n"
      << "expect tag:Player/Chakra_load_Script_player.Chakra == " << 240 - cost << "\n"
      << "wait " << Seconds(wait) << "\n"
      << "expect tag:Player/Player_Special_jutsu.JutsuIsOn == true\n"
      << "expect Time.timeScale == 1\n"
      << PositionsAreNumbers();
  }
  // A star, then the transformation: the opponent answers it.
  s << "set tag:Player/Chakra_load_Script_player.Chakra 100\n"
    << "call tag:Player/Player_Special_jutsu.shurikenShoot\n"
    << "expect tag:Player/Chakra_load_Script_player.Chakra == 65\n"
    << "wait 0.6\n"
    << "set tag:Player/Chakra_load_Script_player.Chakra 250\n"
    << "press Transformation\n"
    << "step 1\n"
    << "release Transformation\n"
    << "wait 1.3\n"
    << "expect tag:Player/PlayerTranformation.istranformed == true\n"
    << "expect name:Transformation.active == false\n"
    << "expect Time.timeScale == 1\n"
    << "expect tag:enemy/Enemy_Tranformation.enemytranformed == true\n"
    << PositionsAreNumbers();
  // The opponent's techniques and volley, each ending with the AI free again. Each technique
  // is followed by a counter throw 3 s of game time later (more in real time, since the
  // technique slows time for a moment; a teleporting opponent's signs slow it for seconds); the
  // next one starts after it, since a counter during the hand signs cuts the technique short.
  for (const char* op : {"SpecialAttack_1", "SpecialAttack2"}) {
    s << "set tag:enemy/Chakra_load_Script.Chakra 200\n"
      << "call tag:enemy/universal_anemy_attck." << op << "\n"
      << "expect tag:enemy/universal_anemy_attck.jutsuIsGoingOn == true\n"
      << "wait 4.5\n"
      << "expect tag:enemy/universal_anemy_attck.jutsuIsGoingOn == false\n"
      << "expect Time.timeScale == 1\n"
      << "wait 2.5\n";
  }
  s << "expect tag:enemy/universal_anemy_attck.techniquesOne >= 1\n"
    << "expect tag:enemy/universal_anemy_attck.techniquesTwo >= 1\n"
    << "set tag:enemy/Chakra_load_Script.Chakra 100\n"
    << "call tag:enemy/universal_anemy_attck.ShurikenShoot\n"
    << "wait 1.5\n"
    << "expect tag:enemy/universal_anemy_attck.volleysThrown >= 1\n"
    << "expect tag:Player/Player_Special_jutsu.JutsuIsOn == true\n"
    << PositionsAreNumbers();
  return s.str();
}

class CastFights : public ::testing::TestWithParam<int> {};

TEST_P(CastFights, EveryHeroAndHenchmanFightsWithoutFaults) {
  const int arena = GetParam();
  aloft::test::TempDir data;
  aloft::Engine engine({kGameAssets, data.path()});
  const Roster roster = CheckRoster(engine.content());  // throws on a content error

  std::vector<Fight> fights;
  for (const auto& list : {HeroFights(), HenchmanFights()})
    for (const Fight& f : list)
      if (f.arena == arena) fights.push_back(f);
  ASSERT_FALSE(fights.empty());

  std::string script = "load menu\nstep 1\nset GameManager.instance.PlayingForfirstTime_M false\n";
  for (const Fight& f : fights) script += Script(f, roster, engine.content());

  std::ostringstream out, err;
  aloft::sim::ScriptRunner runner(engine, out, err);
  runner.logFails = true;
  EXPECT_EQ(runner.run(script, "arena " + std::to_string(arena)), 0) << err.str();
}

INSTANTIATE_TEST_SUITE_P(Arenas, CastFights, ::testing::Range(0, kArenas));

// Every hero appears on both sides and every arena is played, in hero fights alone.
TEST(CastFights, TheFightsCoverEveryHeroOnBothSidesAndEveryArena) {
  std::vector<int> asPlayer(kLastRosterIndex + 1), asOpponent(kLastRosterIndex + 1),
      arenas(kArenas);
  for (const Fight& f : HeroFights()) {
    ++asPlayer[f.player];
    ++asOpponent[f.opponent];
    ++arenas[f.arena];
    EXPECT_NE(f.player, f.opponent);
  }
  for (int i = 1; i <= kLastRosterIndex; ++i) {
    EXPECT_EQ(asPlayer[i], 1) << i;
    EXPECT_EQ(asOpponent[i], 1) << i;
  }
  for (int a = 0; a < kArenas; ++a) EXPECT_GT(arenas[a], 0) << a;
}

}  // namespace
