/*
 * Plans a list of fights that mixes heroes, arenas, difficulties and bot styles, runs them through
 * the fight pool and judges the JSON results. Each result is matched to its plan by index, so a
 * problem can be printed with the settings and seed of its fight. Memory is judged per worker, by
 * comparing the readings after its first and last fights. Everything that counts as a failure goes
 * into one list of problems, and the exit code depends on that list alone.
 */
#include "apps/sim/SoakCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <map>

#include "apps/sim/FightBatch.h"
#include "apps/sim/FightPool.h"
#include "fighter/player/PlayerBot.h"

namespace aloft::sim {

namespace {

// A worker's memory may grow this much from its first fight to its last and still be flat:
// allocator caches and the first use of rarely reached paths.
constexpr long kMemorySlackKb = 8 * 1024;
// Share of the first reading that is allowed as growth; the larger of this and the fixed slack
// applies.
constexpr double kMemorySlackRatio = 0.10;

// AddressSanitizer keeps freed memory in quarantine (up to 256 MB): a worker's resident size
// grows there whatever the game does, so the memory check means nothing in that build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryCheckable = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test is nested because a preprocessor without __has_feature could not parse the
// call, even behind a defined() check in the same condition.
constexpr bool kMemoryCheckable = false;
#else
constexpr bool kMemoryCheckable = true;
#endif
#else
constexpr bool kMemoryCheckable = true;
#endif

// Fight `i` of the soak: the pairing runs fastest, so every pairing comes up before any
// repeats; arenas, difficulties and styles move at their own pace on top of it.
FightPlan SoakFight(std::size_t i, const std::vector<int>& heroes, double maxSeconds,
                    std::uint64_t seed) {
  // With 3 heroes there are 9 pairings: fight 4 is heroes[1] against heroes[1], and fight 9 starts
  // the pairings again. The added i / pairs shifts the arena and difficulty by one on each new
  // pass; without it, 3 arenas would give fight 9 arena 0 again, as in fight 0, instead of (9 + 1)
  // % 3 = 1. The style changes only after kArenaCount times the number of difficulties. Each fight
  // has its own seed, so it can be told apart and repeated.
  const std::size_t n = heroes.size(), pairs = n * n;
  const auto& styles = PlayerBot::Styles();
  FightPlan s;
  s.hero = heroes[i % n];
  s.opponent = heroes[(i / n) % n];
  s.arena = static_cast<int>((i + i / pairs) % kArenaCount);
  s.difficulty = kDifficulties[(i / kArenaCount + i / pairs) % kDifficulties.size()];
  s.bot = styles[(i / (kArenaCount * kDifficulties.size())) % styles.size()];
  s.seed = seed + i;
  s.maxSeconds = maxSeconds;
  return s;
}

// Writes the plan in the form of command-line options. The hero numbers are roster indices, not
// positions in the soak's list, and snprintf cuts a text that would overflow the buffer.
std::string Describe(const FightPlan& s) {
  char text[160];
  std::snprintf(text, sizeof text,
                "--hero %d --opponent %d --arena %d --difficulty %s --bot %s "
                "--seed %llu",
                s.hero, s.opponent, s.arena, s.difficulty.c_str(), s.bot.c_str(),
                static_cast<unsigned long long>(s.seed));
  return text;
}

}  // namespace

void AddSoakOptions(CLI::App& app, SoakOptions& o) {
  app.add_option("--fights", o.fights, "fights to run (at least one per pairing unless --slice)")
      ->check(CLI::Range(1, 10000000))
      ->capture_default_str();
  app.add_option("--jobs", o.jobs, "fights at once (default: every core)")
      ->check(CLI::Range(0, 1024));
  app.add_option("--max-seconds", o.maxSeconds, "a fight still going after this has stalled")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  // Giving the flag stores false in allPairings, which turns off the raising of the fight count.
  app.add_flag("--slice{false}", o.allPairings, "run exactly --fights fights (a quick check)");
}

int RunSoakCommand(const SoakOptions& soak, const SessionOptions& options) {
  const std::vector<int> heroes = RosterHeroIndices(options);
  // SoakFight divides by the number of heroes, so an empty list has to stop here.
  if (heroes.empty()) {
    std::fprintf(stderr, "aloft-sim: the roster holds no heroes to soak\n");
    return 2;
  }
  std::size_t count = static_cast<std::size_t>(soak.fights);
  // With 40 heroes the default 1000 fights become 1600, one per pairing; with 20 heroes the 400
  // pairings already fit and 1000 stays.
  if (soak.allPairings) count = std::max(count, heroes.size() * heroes.size());
  std::vector<FightPlan> plans;
  for (std::size_t i = 0; i < count; ++i)
    plans.push_back(SoakFight(i, heroes, soak.maxSeconds, options.seed));

  SessionOptions base = options;
  // Cleared in a copy, so the workers are not handed the caller's data folder.
  base.dataDir.clear();
  PoolOptions pool;
  pool.jobs = soak.jobs > 0 ? soak.jobs : CoreCount();
  pool.watch = true;
  pool.processPerFight = false;  // fights one after another in each worker: memory must stay flat
  ProgressLine progress("soak");
  pool.progress = [&](std::size_t done, std::size_t total) { progress.update(done, total); };
  const auto results = RunFightPool(plans, base, pool);
  const double wall = progress.elapsedSeconds();

  int crashes = 0, nans = 0, outside = 0, stalls = 0, unended = 0;
  double fightSeconds = 0, cpu = 0;
  std::vector<std::string> problems;
  // Per worker: its memory after its first fight and after its last.
  struct Memory {
    int firstFight = 0, lastFight = 0;
    long startKb = 0, endKb = 0, startPeakKb = 0, endPeakKb = 0;
  };
  std::map<int, Memory> memory;
  for (std::size_t i = 0; i < plans.size(); ++i) {
    const nlohmann::json& j = results[i];
    // The continue keeps a crashed fight out of the time sums and the memory record; only its
    // reason is read.
    if (j.value("crashed", false)) {
      ++crashes;
      problems.push_back("crash: " + Describe(plans[i]) + ": " + j.value("why", std::string()));
      continue;
    }
    fightSeconds += j["fight_seconds"].get<double>();
    cpu += j["cpu_seconds"].get<double>();
    const auto& w = j["watch"];
    // These flags feed only the printed counts. A fight fails the soak through its `problem` text
    // or by not ending.
    if (w["nan"].get<bool>()) ++nans;
    if (w["out_of_arena"].get<bool>()) ++outside;
    if (w["stalled"].get<bool>()) ++stalls;
    if (!w["problem"].get<std::string>().empty())
      problems.push_back(Describe(plans[i]) + ": " + w["problem"].get<std::string>());
    // A practice enemy cannot be knocked out; every other fight must end.
    if (j["ended"] != "knockout" && plans[i].mode != "practice") {
      ++unended;
      problems.push_back(Describe(plans[i]) + ": the fight never ended (" +
                         std::to_string(static_cast<int>(soak.maxSeconds)) + " s)");
    }
    // A new entry starts with firstFight 0, meaning no reading yet, so worker_fight has to count
    // from 1. Keeping the lowest and highest number makes the outcome independent of the order in
    // which a worker's fights appear in the results.
    Memory& m = memory[j["worker"].get<int>()];
    const int nth = j["worker_fight"].get<int>();
    if (m.firstFight == 0 || nth < m.firstFight) {
      m.firstFight = nth;
      m.startKb = j["rss_kb"].get<long>();
      m.startPeakKb = j["peak_rss_kb"].get<long>();
    }
    if (nth > m.lastFight) {
      m.lastFight = nth;
      m.endKb = j["rss_kb"].get<long>();
      m.endPeakKb = j["peak_rss_kb"].get<long>();
    }
  }
  long startPeak = 0, endPeak = 0, startRss = 0, endRss = 0;
  bool flat = true;
  for (const auto& [worker, m] : memory) {
    // Each maximum is taken separately, so the printed start and end figures may come from
    // different workers; the verdict compares a worker only with itself.
    startPeak = std::max(startPeak, m.startPeakKb);
    endPeak = std::max(endPeak, m.endPeakKb);
    startRss = std::max(startRss, m.startKb);
    endRss = std::max(endRss, m.endKb);
    // From 50000 kB the limit is 58192, as the fixed 8192 exceeds 10%; from 200000 kB it is
    // 220000. The two slacks meet at 81920 kB.
    const long allowed =
        m.startKb + std::max(kMemorySlackKb, static_cast<long>(m.startKb * kMemorySlackRatio));
    // A worker that ran a single fight has no second reading to compare.
    if (kMemoryCheckable && m.lastFight > m.firstFight && m.endKb > allowed) {
      flat = false;
      problems.push_back("worker " + std::to_string(worker) + ": memory grew from " +
                         std::to_string(m.startKb) + " kB after its first fight to " +
                         std::to_string(m.endKb) + " kB after fight " +
                         std::to_string(m.lastFight));
    }
  }

  // The last figure is simulated seconds per CPU second: 6000 s of fighting on 60 s of CPU prints
  // 100x. It prints 0 when every fight crashed and no CPU time was added.
  std::printf(
      "soak: %zu fights over %zu heroes (%zu pairings), %d arenas, %zu difficulties, "
      "%zu bot styles, on %d workers in %.1f s (%.1f fights/s, %.0fx real time per "
      "core)\n",
      plans.size(), heroes.size(), heroes.size() * heroes.size(), kArenaCount, kDifficulties.size(),
      PlayerBot::Styles().size(), pool.jobs, wall, wall > 0 ? plans.size() / wall : 0.0,
      cpu > 0 ? fightSeconds / cpu : 0.0);
  std::printf("crashes %d, NaNs %d, out of the arena %d, stalls %d, fights that never ended %d\n",
              crashes, nans, outside, stalls, unended);
  std::printf(
      "memory per worker (largest): after its first fight %ld kB (peak %ld kB), after its "
      "last %ld kB (peak %ld kB): %s\n",
      startRss, startPeak, endRss, endPeak,
      !kMemoryCheckable ? "not checked under AddressSanitizer" : (flat ? "flat" : "GROWING"));
  // Only the printout is cut at 30; the exit code looks at the whole list.
  const std::size_t shown = std::min<std::size_t>(problems.size(), 30);
  for (std::size_t p = 0; p < shown; ++p) std::printf("  %s\n", problems[p].c_str());
  if (problems.size() > shown) std::printf("  ... and %zu more\n", problems.size() - shown);
  return problems.empty() ? 0 : 1;
}

}  // namespace aloft::sim
