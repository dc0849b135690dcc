/*
 * Plays each pairing of the chosen heroes over the chosen difficulties and bot styles and sums up
 * how often the player's side wins. It lays out a flat list of fight plans, hands it to the fight
 * pool and then walks plans and results side by side, matched by index. A fight gives one CSV row
 * and counts in two tallies: by hero and difficulty for the text table, by hero and opponent for
 * the heat map. The output files are written after all fights have ended.
 */
#include "apps/sim/BalanceCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

#include "apps/sim/BalanceHeatMap.h"
#include "apps/sim/FightBatch.h"
#include "apps/sim/FightPool.h"
#include "fighter/player/PlayerBot.h"
#include "platform/render/Png.h"
#include "platform/services/AtomicFile.h"

namespace aloft::sim {

namespace {

// A crashed fight counts in fights as well as in crashes, so it lowers the win rate.
// knockoutSeconds sums knock-outs alone and has to be divided by knockouts, not by fights.
struct Tally {
  int fights = 0, wins = 0, knockouts = 0, crashes = 0;
  double knockoutSeconds = 0;
};

// One row without its line break. The fields must keep the order of the header line in
// RunBalanceCommand, and texts are written unquoted.
std::string CsvRow(const FightPlan& s, const nlohmann::json& j) {
  std::ostringstream row;
  row << s.hero << ',' << s.opponent << ',' << s.arena << ',' << s.difficulty << ',' << s.bot << ','
      << s.seed << ',';
  // Comes before the reads below, which use operator[] on a const JSON object and so need the keys
  // to be there. The measurements of a crashed fight stay empty.
  if (j.value("crashed", false)) {
    row << "crash,crash,,,,,,,,";
    return row.str();
  }
  const auto& d = j["damage_to_enemy"];
  row << j["winner"].get<std::string>() << ',' << j["ended"].get<std::string>() << ','
      << j["fight_seconds"].get<double>() << ',' << j["player"]["health"].get<double>() << ','
      << j["enemy"]["health"].get<double>() << ',' << d["strikes"].get<double>() << ','
      << d["stars"].get<double>() << ',' << d["techniques"].get<double>() << ','
      << d["beams"].get<double>() << ',' << j["state_hash"].get<std::string>();
  return row.str();
}

}  // namespace

void AddBalanceOptions(CLI::App& app, BalanceOptions& o) {
  app.add_option("--difficulty", o.difficulties, "difficulties to cover (default: all)")
      ->check(CLI::IsMember(kDifficulties));
  app.add_option("--bot", o.bots, "bot styles to cover (default: all)")
      ->check(CLI::IsMember(PlayerBot::Styles()));
  // No check here: the valid indices are known only once the roster has been read, so
  // RunBalanceCommand tests them.
  app.add_option("--hero", o.heroes, "heroes to cover (default: the whole roster)");
  app.add_option("--repeats", o.repeats, "fights per pairing, difficulty and style")
      ->check(CLI::Range(1, 1000))
      ->capture_default_str();
  app.add_option("--jobs", o.jobs, "fights at once (default: every core)")
      ->check(CLI::Range(0, 1024));
  app.add_option("--max-seconds", o.maxSeconds, "longest fight, in fight seconds")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  app.add_option("--out", o.outDir, "folder for balance.csv, balance.txt and balance.png")
      ->capture_default_str();
}

int RunBalanceCommand(const BalanceOptions& balance, const SessionOptions& options) {
  std::vector<std::string> names;
  const std::vector<int> roster = RosterHeroIndices(options, &names);
  // A hero's index need not be its position in the roster, so the name is searched for: names[i]
  // belongs to roster[i].
  auto nameOf = [&](int hero) {
    for (std::size_t i = 0; i < roster.size(); ++i)
      if (roster[i] == hero) return names[i];
    return std::string();
  };
  std::vector<int> heroes = balance.heroes.empty() ? roster : balance.heroes;
  // Tested up front, so that a wrong index ends the command before any fight is played.
  for (int h : heroes)
    if (std::find(roster.begin(), roster.end(), h) == roster.end()) {
      std::fprintf(stderr, "aloft-sim: --hero %d: the roster has no hero %d\n", h, h);
      return 2;
    }
  const auto difficulties = balance.difficulties.empty() ? kDifficulties : balance.difficulties;
  const auto bots = balance.bots.empty() ? PlayerBot::Styles() : balance.bots;

  // A hero also meets itself, and both sides of a pairing are played. Two heroes, one difficulty,
  // three styles and two repeats give 2 x 2 x 1 x 3 x 2 = 24 plans.
  std::vector<FightPlan> plans;
  for (int hero : heroes)
    for (int opponent : heroes)
      for (const auto& difficulty : difficulties)
        for (const auto& bot : bots)
          for (int r = 0; r < balance.repeats; ++r) {
            FightPlan s;
            s.hero = hero;
            s.opponent = opponent;
            // The list's length before the push is this plan's index, so the arenas take turns and
            // start again at 0 after the last.
            s.arena = static_cast<int>(plans.size() % kArenaCount);
            s.difficulty = difficulty;
            s.bot = bot;
            // Consecutive seeds: with a base of 100 the third plan gets 102. Repeats of a pairing
            // therefore differ, while the same options give the same list again.
            s.seed = options.seed + plans.size();
            s.maxSeconds = balance.maxSeconds;
            plans.push_back(s);
          }

  SessionOptions base = options;
  base.dataDir.clear();  // every fight its own fresh data folder
  PoolOptions pool;
  // Resolved to a real number here because the summary prints it as the worker count.
  pool.jobs = balance.jobs > 0 ? balance.jobs : CoreCount();
  ProgressLine progress("balance");
  pool.progress = [&](std::size_t done, std::size_t total) { progress.update(done, total); };
  const auto results = RunFightPool(plans, base, pool);
  // Read right after the pool returns, so the summing and writing below do not count as fight
  // time.
  const double wall = progress.elapsedSeconds();

  std::map<std::pair<int, std::string>, Tally> byHeroDifficulty;
  std::map<std::pair<int, int>, Tally> byPairing;
  std::string csv =
      "hero,opponent,arena,difficulty,bot,seed,winner,ended,fight_seconds,player_health,"
      "enemy_health,damage_strikes,damage_stars,damage_techniques,damage_beams,state_hash\n";
  double fightSeconds = 0, cpu = 0, frameCpu = 0;
  for (std::size_t i = 0; i < plans.size(); ++i) {
    const FightPlan& s = plans[i];
    const nlohmann::json& j = results[i];
    csv += CsvRow(s, j) + "\n";
    // operator[] makes a zeroed tally on first use, and pointers to std::map values stay valid as
    // the map grows.
    for (Tally* t : {&byHeroDifficulty[{s.hero, s.difficulty}], &byPairing[{s.hero, s.opponent}]}) {
      ++t->fights;
      if (j.value("crashed", false)) {
        ++t->crashes;
        // Skips to the other tally only; the sums after this loop still run and take 0 for values
        // a crashed fight lacks.
        continue;
      }
      if (j["winner"] == "player") ++t->wins;
      // Counted whoever won, so the mean time covers the player's losses too.
      if (j["ended"] == "knockout") {
        ++t->knockouts;
        t->knockoutSeconds += j["fight_seconds"].get<double>();
      }
    }
    fightSeconds += j.value("fight_seconds", 0.0);
    cpu += j.value("cpu_seconds", 0.0);
    frameCpu += j.value("fight_cpu_seconds", 0.0);
  }

  std::ostringstream table;
  table << "Win rate of the player's hero (played by the bot, styles: ";
  for (std::size_t b = 0; b < bots.size(); ++b) table << (b ? ", " : "") << bots[b];
  table << ") against the computer, and the mean fight seconds to a knock-out.\n\n";
  char cell[64];
  std::snprintf(cell, sizeof cell, "%-16s", "hero");
  table << cell;
  for (const auto& d : difficulties) {
    std::snprintf(cell, sizeof cell, " | %-20s", d.c_str());
    table << cell;
  }
  table << "\n";
  for (int hero : heroes) {
    // 3 + 1 + 12 characters match the 16 of the heading; longer names are cut to 12.
    std::snprintf(cell, sizeof cell, "%-3d %-12.12s", hero, nameOf(hero).c_str());
    table << cell;
    for (const auto& d : difficulties) {
      const Tally& t = byHeroDifficulty[{hero, d}];
      // Three wins in eight fights give 37.5.
      const double rate = t.fights ? 100.0 * t.wins / t.fights : 0;
      // Without a knock-out there is no mean time, and the cell says so instead of dividing by 0.
      if (t.knockouts)
        std::snprintf(cell, sizeof cell, " | %5.1f%% %6.1f s KO  ", rate,
                      t.knockoutSeconds / t.knockouts);
      else
        std::snprintf(cell, sizeof cell, " | %5.1f%%     no KO  ", rate);
      table << cell;
    }
    table << "\n";
  }
  // The summary is put together in short pieces because snprintf cuts whatever does not fit the
  // 64-byte cell.
  std::snprintf(cell, sizeof cell, "\n%zu fights", plans.size());
  table << cell;
  std::snprintf(cell, sizeof cell, " in %.1f s on %d workers", wall, pool.jobs);
  table << cell;
  std::snprintf(cell, sizeof cell, " (%.1f fights/s, ", wall > 0 ? plans.size() / wall : 0.0);
  table << cell;
  // Both sums run over all fights, so the worker count does not enter: 600 fight seconds on 20 CPU
  // seconds give 30x.
  std::snprintf(cell, sizeof cell, "%.0fx real time per core; ", cpu > 0 ? fightSeconds / cpu : 0);
  table << cell;
  std::snprintf(cell, sizeof cell, "the frames alone %.0fx)\n",
                frameCpu > 0 ? fightSeconds / frameCpu : 0);
  table << cell;

  const RgbImage heat = DrawHeatMap(heroes, [&](int hero, int opponent) -> std::optional<double> {
    // find instead of operator[], so that asking for a missing pairing does not add an empty
    // tally.
    auto it = byPairing.find({hero, opponent});
    if (it == byPairing.end() || it->second.fights == 0) return std::nullopt;
    // A fraction from 0 to 1, unlike the percentages of the table.
    return static_cast<double>(it->second.wins) / it->second.fights;
  });

  std::error_code ec;
  // The error code overload does not throw; a folder that could not be made shows up as a failed
  // write below.
  std::filesystem::create_directories(balance.outDir, ec);
  const std::filesystem::path out(balance.outDir);
  std::string error;
  // Stops at the first failure, and files written before it stay. WritePng gives no error text,
  // hence the message used when the string is empty.
  if (!WriteFileAtomically(out / "balance.csv", csv, &error) ||
      !WriteFileAtomically(out / "balance.txt", table.str(), &error) ||
      !WritePng((out / "balance.png").string(), heat)) {
    std::fprintf(stderr, "aloft-sim: cannot write into %s: %s\n", balance.outDir.c_str(),
                 error.empty() ? "the heat map could not be written" : error.c_str());
    return 1;
  }
  // Printed through "%s" because the table itself contains percent signs.
  std::printf("%s", table.str().c_str());
  std::printf("wrote %s, %s and %s (rows: the player's hero, columns: the opponent)\n",
              (out / "balance.csv").c_str(), (out / "balance.txt").c_str(),
              (out / "balance.png").c_str());
  return 0;
}

}  // namespace aloft::sim
