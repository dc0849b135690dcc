// Headless fights from the command line: `aloft-sim fight` prints one JSON result, refuses a
// wrong choice with the valid ones (exit 2), the same fight gives the same state hash alone and
// in the parallel pool, and `balance` writes its table, CSV and heat map.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "apps/sim/BalanceCommand.h"
#include "apps/sim/BalanceHeatMap.h"
#include "apps/sim/FightPool.h"
#include "apps/sim/HeadlessFight.h"
#include "apps/sim/SimApp.h"
#include "platform/render/Png.h"
#include "platform/services/AtomicFile.h"
#include "support/TempDir.h"

namespace {

// Fights run here on the game's own assets by two routes. RunSim drives the command line inside
// the test process and hands back the exit code and both output streams, which suits the checks on
// JSON and on refusals. The pool and balance tests call the library functions directly and compare
// hashes, table text and written files.
constexpr const char* kGameAssets = ALOFT_SOURCE_DIR "/assets";

// Takes args by value because argv needs writable char pointers; they stay valid as the vector is
// not touched after they are collected. Both captures have to be fetched before returning, since
// gtest allows one capture per stream at a time and the next call starts new ones.
int RunSim(std::vector<std::string> args, std::string& out, std::string& err) {
  std::vector<char*> argv;
  static std::string program = "aloft-sim";
  argv.push_back(program.data());
  for (auto& a : args) argv.push_back(a.data());
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int rc = aloft::sim::RunSimCommandLine(static_cast<int>(argv.size()), argv.data());
  out = testing::internal::GetCapturedStdout();
  err = testing::internal::GetCapturedStderr();
  return rc;
}

TEST(FightCommand, PrintsTheWholeResultAsJson) {
  std::string out, err;
  // Has to be an ASSERT: after a failed run the output need not be JSON, and parse would throw
  // instead of showing err.
  ASSERT_EQ(
      RunSim({"--assets", kGameAssets, "--seed", "7", "fight", "--hero", "2", "--opponent", "3",
              "--arena", "4", "--difficulty", "hell", "--bot", "zoner", "--max-seconds", "25"},
             out, err),
      0)
      << err;
  const auto j = nlohmann::json::parse(out);
  EXPECT_EQ(j["fight"]["hero"], 2);
  EXPECT_EQ(j["fight"]["seed"], 7);
  EXPECT_EQ(j["fight"]["bot"], "zoner");
  const std::string winner = j["winner"], ended = j["ended"];
  EXPECT_TRUE(ended == "knockout" || ended == "time limit") << ended;
  // Compares two truth values, so it demands both or neither: a fight without a winner must have
  // hit the time limit, and a knockout must name one.
  EXPECT_EQ(winner == "none", ended == "time limit") << winner;
  EXPECT_LE(j["fight_seconds"].get<double>(), 25.0);
  // At 60 frames a second, 25.0 seconds give 1500.5, cut to 1500. The added half rounds to the
  // nearest frame; without it a product like 740.9999 would be cut to 740.
  EXPECT_EQ(j["frames"].get<int>(), static_cast<int>(j["fight_seconds"].get<double>() * 60 + 0.5));
  for (const char* side : {"player", "enemy"})
    for (const char* field : {"health", "chakra"}) EXPECT_TRUE(j[side][field].is_number());
  for (const char* to : {"damage_to_enemy", "damage_to_player"})
    for (const char* source : {"strikes", "stars", "techniques", "beams"})
      EXPECT_GE(j[to][source].get<double>(), 0) << to << "." << source;
  EXPECT_TRUE(j["enemy_activities"].contains("strikes"));
  EXPECT_EQ(j["state_hash"].get<std::string>().size(), 16u);
}

TEST(FightCommand, RefusesWrongChoicesNamingTheValidOnes) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Each message is a fragment that must occur somewhere in the error text. The hero cases expect
  // the roster's reason, the cases with braces the list of accepted words.
  const Case cases[] = {
      {{"fight", "--hero", "41"}, "--hero 41: the roster has no hero 41; the roster holds heroes"},
      {{"fight", "--opponent", "0"}, "--opponent 0: hero 0 means no hero"},
      {{"fight", "--arena", "12"}, "--arena"},
      {{"fight", "--mode", "arcade"}, "{story,tournament,versus,practice}"},
      {{"fight", "--difficulty", "hard"}, "{easy,normal,hell,impossible}"},
      {{"fight", "--bot", "sneaky"}, "{aggressive,defensive,zoner,random}"},
      {{"fight", "--max-seconds", "-1"}, "--max-seconds -1: a fight cannot last less than 0"},
      {{"play", "--seconds", "-1"}, "--seconds -1: a fight cannot last less than 0 seconds"},
      {{"balance", "--bot", "sneaky"}, "{aggressive,defensive,zoner,random}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::vector<std::string> args = {"--assets", kGameAssets};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::string out, err;
    EXPECT_EQ(RunSim(args, out, err), 2);
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    // No hash on stdout shows that the refusal came instead of a fight result, not next to one.
    EXPECT_EQ(out.find("state_hash"), std::string::npos);
  }
}

TEST(FightCommand, TheSameFightGivesTheSameHashAloneAndInThePool) {
  aloft::SessionOptions options;
  options.assetsDir = kGameAssets;
  std::vector<aloft::sim::FightPlan> plans(3);
  plans[0].bot = "aggressive";
  plans[1].bot = "random";
  plans[1].seed = 99;
  plans[2].bot = "defensive";
  plans[2].difficulty = "impossible";
  plans[2].arena = 7;
  // Caps each fight at 40 seconds of fight time, as every plan is run three times: once in the
  // pool and twice alone.
  for (auto& s : plans) s.maxSeconds = 40;
  aloft::sim::PoolOptions pool;
  pool.jobs = 2;
  // Results are expected in the order of the plans, whichever fight finishes first, since
  // pooled[i] is compared with plans[i] below.
  const auto pooled = aloft::sim::RunFightPool(plans, options, pool);
  for (std::size_t i = 0; i < plans.size(); ++i) {
    SCOPED_TRACE(plans[i].bot);
    const auto alone = aloft::sim::RunHeadlessFight(plans[i], options);
    // The second run alone tells two failures apart: if these hashes differ the fight itself is
    // not repeatable, if only the pooled one differs the pool changed it.
    const auto again = aloft::sim::RunHeadlessFight(plans[i], options);
    EXPECT_EQ(alone.stateHash, again.stateHash);
    EXPECT_EQ(aloft::sim::StateHashText(alone.stateHash), pooled[i]["state_hash"]);
    EXPECT_EQ(alone.frames, pooled[i]["frames"]);
  }
  // Guards against a hash that ignores the fight: plans 0 and 1 differ in bot and seed, so equal
  // hashes would make the checks above worthless.
  EXPECT_NE(pooled[0]["state_hash"], pooled[1]["state_hash"]);
}

TEST(BalanceCommand, WritesTheTableTheRowsAndTheHeatMap) {
  aloft::test::TempDir out;
  aloft::SessionOptions options;
  options.assetsDir = kGameAssets;
  aloft::sim::BalanceOptions balance;
  // Two heroes with one difficulty and one bot give 2 x 2 = 4 pairings, a hero against itself
  // included; the row count below depends on these lists.
  balance.heroes = {1, 2};
  balance.difficulties = {"easy"};
  balance.bots = {"aggressive"};
  balance.jobs = 2;
  balance.maxSeconds = 60;
  balance.outDir = out.str();
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  ASSERT_EQ(aloft::sim::RunBalanceCommand(balance, options), 0);
  const std::string table = testing::internal::GetCapturedStdout();
  testing::internal::GetCapturedStderr();
  EXPECT_NE(table.find("| easy"), std::string::npos) << table;
  std::string csv;
  ASSERT_TRUE(aloft::ReadWholeFile(out.path() / "balance.csv", csv));
  std::istringstream lines(csv);
  std::string line;
  int rows = 0;
  while (std::getline(lines, line)) ++rows;
  EXPECT_EQ(rows, 1 + 4);  // the header, then hero 1 and 2 against each
  std::string png;
  ASSERT_TRUE(aloft::ReadWholeFile(out.path() / "balance.png", png));
  aloft::RgbImage image;
  std::string error;
  ASSERT_TRUE(aloft::DecodePng({png.begin(), png.end()}, image, error)) << error;
  const auto layout = aloft::sim::HeatMapLayoutFor(2);
  EXPECT_GE(image.width, layout.gridLeft + 2 * aloft::sim::kHeatCell);
  // The height is exact, the grid plus 4 pixels, while the width is only a lower bound because the
  // legend can be wider than a grid of two cells.
  EXPECT_EQ(image.height, layout.gridTop + 2 * aloft::sim::kHeatCell + 4);
}

}  // namespace
