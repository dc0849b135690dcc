/*
 * Builds the command line, parses it once and runs the chosen subcommand, whose return value
 * becomes the exit code. A replay is dispatched first, before a fresh data folder can be created.
 * Fights, balance runs and soaks are handed the options and return without a session being opened
 * here. The content check and scripts share one GameSession, which a script may close and reopen
 * through the runner's restart hook. A refused command line or a caught ContentError ends as exit
 * code 2.
 */
#include "apps/sim/SimApp.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>

#include "apps/sim/BalanceCommand.h"
#include "apps/sim/FightCommand.h"
#include "apps/sim/FreshDataDir.h"
#include "apps/sim/GameSession.h"
#include "apps/sim/Replay.h"
#include "apps/sim/ScriptRunner.h"
#include "apps/sim/SoakCommand.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/DateTime.h"

namespace aloft::sim {

int RunSimCommandLine(int argc, char** argv) {
  CLI::App app{"aloft-sim: runs Aloft headless (scenario scripts, the game without a window)"};
  app.require_subcommand(1);
  app.fallthrough();  // options of the runner may follow the command
  SessionOptions options;
  bool freshDataDir = false;
  app.add_option("--data-dir", options.dataDir,
                 "persistent data folder (default: ALOFT_DATA_DIR, else the XDG data folder)");
  app.add_option("--assets", options.assetsDir,
                 "content folder (default: ALOFT_ASSETS_DIR, else the source tree's assets)");
  app.add_option("--seed", options.seed, "seed of the random source");
  app.add_flag("--fresh-data-dir", freshDataDir,
               "use a new empty data folder, removed afterwards (tests)");

  std::string scriptFile;
  auto* script = app.add_subcommand("script", "run a scenario script (see docs/scenarios.md)");
  script->add_option("FILE", scriptFile, "the script")->required();

  auto* check = app.add_subcommand("check", "validate every content file and exit");

  FightPlan fightSpec;
  auto* fight = app.add_subcommand("fight", "one headless fight with the player bot; JSON result");
  AddFightPlanOptions(*fight, fightSpec, "--max-seconds");
  FightPlan playSpec;
  playSpec.maxSeconds = 5;
  auto* play = app.add_subcommand("play", "the headless game: a fight with the player bot");
  AddFightPlanOptions(*play, playSpec, "--seconds");
  // `make play` hands the window's own flags (--mute, --fullscreen) to the headless game too:
  // they mean nothing here and are named, not refused.
  if (std::find(argv + 1, argv + argc, std::string_view("play")) != argv + argc) app.allow_extras();

  BalanceOptions balance;
  auto* balanceCommand =
      app.add_subcommand("balance", "many fights in parallel: win rates, CSV, a heat map");
  AddBalanceOptions(*balanceCommand, balance);
  SoakOptions soak;
  auto* soakCommand = app.add_subcommand("soak", "many fights checked for crashes and stalls");
  AddSoakOptions(*soakCommand, soak);

  std::string replayFile;
  auto* replay = app.add_subcommand(
      "replay", "play a recorded run again and check it reaches the same state (docs/replays.md)");
  replay->add_option("FILE", replayFile, "the replay")->required();

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 raises a help request as a ParseError too: exit() prints the text and returns 0 for
    // it, which is kept, while real parse errors have differing codes that are folded into 2.
    const int code = app.exit(e);
    return code == 0 ? 0 : 2;  // a wrong or unknown choice is refused with the valid ones
  }

  if (*replay) {  // runs in a fresh data folder of its own
    try {
      return RunReplay(replayFile, options, std::cout, std::cerr);
    } catch (const ContentError& e) {
      std::fprintf(stderr, "content error: %s\n", e.what());
      return 2;
    }
  }

  // Declared outside the try block so that it outlives the session below: the game is closed
  // before its temporary folder goes away.
  FreshDataDir fresh;
  if (freshDataDir) options.dataDir = fresh.create();

  try {
    if (*fight) return RunFightCommand(fightSpec, options, "--max-seconds");
    if (*play) {
      // Leftovers get this far only because extras were allowed when "play" was among the
      // arguments. `play --mute` prints " --mute" as ignored and the fight still runs.
      if (!app.remaining().empty()) {
        std::string ignored;
        for (const auto& arg : app.remaining()) ignored += " " + arg;
        std::fprintf(stderr, "aloft-sim play: ignored (the desktop game's):%s\n", ignored.c_str());
      }
      return RunFightCommand(playSpec, options, "--seconds");
    }
    if (*balanceCommand) return RunBalanceCommand(balance, options);
    if (*soakCommand) return RunSoakCommand(soak, options);
    // Held in an optional so that the restart hook can destroy the session and build another in
    // the same variable.
    std::optional<GameSession> session;
    session.emplace(options);
    Engine& engine = session->engine();
    if (*check) {
      std::printf("content is valid: %zu scenes in the build list\n", engine.buildList().size());
      return 0;
    }
    if (*script) {
      std::string text;
      if (!ReadWholeFile(scriptFile, text)) {
        std::fprintf(stderr, "%s: cannot read the script\n", scriptFile.c_str());
        return 2;
      }
      ScriptRunner runner(engine, std::cout, std::cerr);
      runner.logFails = true;
      // `session` is captured by reference because the new game must replace the one above;
      // `options` is a copy that already names the fresh data folder, if there is one, so a
      // restart finds the same saves. The old session is closed before the new one opens, so the
      // two never share the folder. References to the old engine are dead afterwards, and the
      // runner must go on with the returned one.
      runner.restart = [&session, options](const DateTime& now) mutable -> Engine& {
        session.reset();
        options.clockStart = now.toIso();
        session.emplace(options);
        return session->engine();
      };
      return runner.run(text, scriptFile);
    }
  } catch (const ContentError& e) {
    std::fprintf(stderr, "content error: %s\n", e.what());
    return 2;
  }
  return 0;
}

}  // namespace aloft::sim
