#include "apps/sim/SimApp.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "apps/sim/FightSetup.h"
#include "apps/sim/FreshDataDir.h"
#include "apps/sim/GameSession.h"
#include "apps/sim/Replay.h"
#include "apps/sim/ScriptRunner.h"
#include "platform/services/AtomicFile.h"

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

  double playSeconds = 5;
  auto* play = app.add_subcommand("play", "start the game headless and run it for a while");
  play->add_option("--seconds", playSeconds, "seconds of game to run");
  FightChoice fight;
  AddFightOptions(*play, fight);

  std::string replayFile;
  auto* replay = app.add_subcommand(
      "replay", "play a recorded run again and check it reaches the same state (docs/replays.md)");
  replay->add_option("FILE", replayFile, "the replay")->required();

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }

  if (*replay) {  // runs in a fresh data folder of its own
    try {
      return RunReplay(replayFile, options, std::cout, std::cerr);
    } catch (const ContentError& e) {
      std::fprintf(stderr, "content error: %s\n", e.what());
      return 2;
    }
  }

  FreshDataDir fresh;
  if (freshDataDir) options.dataDir = fresh.create();

  try {
    GameSession session(options);
    Engine& engine = session.engine();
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
      return runner.run(text, scriptFile);
    }
    if (*play) {
      if (std::string refused = RefuseFightChoice(engine, fight); !refused.empty()) {
        std::fprintf(stderr, "aloft-sim: %s\n", refused.c_str());
        return 2;
      }
      std::printf("Aloft is running headless (the desktop game is not built): data folder %s\n",
                  engine.dataPath().c_str());
      session.startFirstScene();
      FightSetup setup(fight);
      for (int frame = 0; frame < static_cast<int>(playSeconds * 60); ++frame) {
        engine.runFrame(1.0 / 60.0);
        if (!setup.done()) setup.step(engine);
      }
      std::printf("ran %.1f s of game; scene \"%s\"\n", playSeconds,
                  engine.activeSceneName().c_str());
      return 0;
    }
  } catch (const ContentError& e) {
    std::fprintf(stderr, "content error: %s\n", e.what());
    return 2;
  }
  return 0;
}

}  // namespace aloft::sim
