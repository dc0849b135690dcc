/*
 * Turns the command line into one windowed run. Options are parsed into a session, a fight choice
 * and desktop settings, a replay may then override them, and the game session is built from the
 * result. Hooks handed to RunDesktop start the first scene, advance the fight setup after a frame
 * and run script lines. The order matters: the replay is prepared before the session exists and
 * attached after the hooks are filled in, because it wraps or replaces some of them. A refused
 * fight, an unusable replay or a content error gives exit code 2.
 */
#include "apps/desktop/DesktopApp.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "apps/desktop/DesktopReplay.h"
#include "apps/desktop/FightControls.h"
#include "apps/desktop/ScreenshotInfo.h"
#include "apps/sim/FightSetup.h"
#include "apps/sim/FreshDataDir.h"
#include "apps/sim/GameSession.h"
#include "apps/sim/ScriptRunner.h"
#include "platform/ads/LocalAdsService.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Engine.h"
#include "platform/sdl/Desktop.h"

namespace aloft::desktop {

namespace {

void PrintReport(const DesktopReport& r) {
  // A run without frames has a mean of 0 and reports 0 fps instead of dividing by it. A mean of 4
  // ms gives 250 fps, the rate the work alone would allow.
  const double fps = r.meanFrameMs > 0 ? 1000.0 / r.meanFrameMs : 0;
  std::fprintf(
      stderr,
      "aloft: %ld frames on the %s renderer; work per frame mean %.2f ms (%.0f fps; game and "
      "scene to triangles %.2f ms, pixels %.2f ms), p50 %.2f ms, p99 %.2f ms, worst %.2f ms; shown "
      "%.1f fps, p99 gap %.2f ms; first frame after %.0f ms; peak memory %.1f MB\n",
      r.frames, r.renderer.c_str(), r.meanFrameMs, fps, r.meanGameMs, r.meanDrawMs, r.p50FrameMs,
      r.p99FrameMs, r.worstFrameMs, r.achievedFps, r.p99IntervalMs, r.startToFirstFrameMs,
      r.peakMemoryMb);
}

}  // namespace

int RunDesktopCommandLine(int argc, char** argv) {
  // Taken first, so that the time to the first frame can include parsing and loading.
  const auto launched = std::chrono::steady_clock::now();
  CLI::App app{"aloft: the fighting game in a window"};
  // What the frames use. On a desktop the loop runs inside RunDesktop; in a browser RunDesktop
  // returns at once and the page runs the frames, so all of it must outlive this function.
  struct Running {
    // Members are destroyed in reverse order: the replay, which holds on to the engine, goes
    // before the game, and the game goes before the folder it keeps its data in.
    sim::FreshDataDir fresh;
    std::optional<GameSession> game;
    std::optional<sim::FightSetup> setup;
    DesktopHooks hooks;
    DesktopOptions desktop;
    std::string firstScene;
    DesktopReplay replay;
  };
  auto running = std::make_unique<Running>();
  SessionOptions session;
  session.scriptedClock = false;  // the player's own date and time
  // This reference and firstScene below point into the heap object, so hooks that capture them
  // stay valid after this function returns in a browser.
  DesktopOptions& desktop = running->desktop;
  desktop.launched = launched;
  sim::FightChoice fight;
  bool report = false;
  bool freshDataDir = false;
  std::string& firstScene = running->firstScene;

  app.add_option("--data-dir", session.dataDir,
                 "persistent data folder (default: ALOFT_DATA_DIR, else the XDG data folder)");
  app.add_option("--assets", session.assetsDir,
                 "content folder (default: ALOFT_ASSETS_DIR, else the source tree's assets)");
  app.add_option("--seed", session.seed, "seed of the random source");
  app.add_flag("--fresh-data-dir", freshDataDir,
               "use a new empty data folder, removed afterwards (tests)");
  sim::AddFightOptions(app, fight);
  app.add_option("--width", desktop.width, "window width")->check(CLI::Range(320, 7680));
  app.add_option("--height", desktop.height, "window height")->check(CLI::Range(180, 4320));
  app.add_flag("--fullscreen", desktop.fullscreen, "start in full screen (F11 toggles)");
  app.add_flag("--mute", desktop.mute, "no sound");
  app.add_option("--volume", desktop.volume, "sound volume 0-1 (default: the stored setting)")
      ->check(CLI::Range(0.0, 1.0));
  auto* shot = app.add_option("--screenshot", desktop.screenshotPath,
                              "save a PNG of the screen after --frames frames, then exit");
  app.add_option("--frames", desktop.frames, "run this many frames, then exit")
      ->check(CLI::PositiveNumber);
  app.add_option("--input-script", desktop.inputScript,
                 "play timed input through the event queue (see src/platform/sdl/InputScript.h)");
  app.add_flag("--fixed-step", desktop.fixedStep,
               "every frame lasts 1/60 s and nothing waits (reproducible runs)");
  app.add_option("--frame-log", desktop.frameLog, "write each frame's time to this CSV file");
  app.add_flag("--show-fps", desktop.showFrameTimes, "show frames per second");
  app.add_flag("--report", report, "print frame times and memory at exit");
  app.add_option("--font", desktop.fontPath, "a TrueType font for texts");
  bool noAdverts = false;
  app.add_flag("--no-adverts", noAdverts,
               "adverts never load: every advert button takes its no-advert path (tests)");
  app.add_option("--scene", firstScene, "start in this scene instead of build index 0");
  running->replay.addOptions(app);
  try {
    // CLI11 also throws for --help; app.exit prints the right text and gives 0 for help, nonzero
    // for a real error.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  // A picture needs a known last frame. --frames gives it, a replay supplies its own length in
  // prepare, and an input script is accepted too.
  if (!desktop.screenshotPath.empty() && desktop.frames <= 0 && desktop.inputScript.empty() &&
      !running->replay.replaying()) {
    std::fprintf(stderr, "aloft: --screenshot needs --frames N\n");
    return 2;
  }
  (void)shot;
  // Screenshot and scripted runs are for machines: reproducible frame times, and a report.
  if (!desktop.screenshotPath.empty() || !desktop.inputScript.empty()) desktop.fixedStep = true;

  // May replace the seed, clock, fight and frame count just parsed and turn freshDataDir on, so it
  // has to run before the folder is made and the session is built.
  if (int rc = running->replay.prepare(session, fight, desktop, freshDataDir)) return rc;
  // The new folder wins over a --data-dir given alongside.
  if (freshDataDir) session.dataDir = running->fresh.create();
  try {
    GameSession& game = running->game.emplace(session);
    // The desktop's adverts are a card of our own over the game; nothing goes to the network.
    LocalAdsOptions ads;
    ads.cardTemplate = "Menu/Advert card";
    if (!noAdverts) game.engine().setAds(std::make_unique<LocalAdsService>(game.engine(), ads));
    // The check needs the engine, so it waits for the session, but it still comes before
    // RunDesktop.
    if (std::string refused = sim::RefuseFightChoice(game.engine(), fight); !refused.empty()) {
      std::fprintf(stderr, "aloft: %s\n", refused.c_str());
      return 2;
    }
    sim::FightSetup& setup = running->setup.emplace(fight);
    DesktopHooks& hooks = running->hooks;
    hooks.buttons = FightKeyBindings();
    hooks.controlsPanel = "Controls panel";
    hooks.hidden = PauseRunningFight;  // a fight out of sight waits for the player
    hooks.start = [&game, &firstScene](Engine& e) {
      if (firstScene.empty()) {
        game.startFirstScene();
        return;
      }
      // A scene named with --scene bypasses startFirstScene: it is loaded at once and stepped here
      // by one frame of 1/60 s.
      e.loadSceneNow(firstScene);
      e.runFrame(1.0 / 60.0);
    };
    hooks.afterFrame = [&setup, &desktop](Engine& e, long frame) {
      if (!setup.done()) setup.step(e);
      // Frames count from 0: with --frames 120 the description is written after frame 119, the
      // last one.
      if (!desktop.screenshotPath.empty() && frame + 1 == desktop.frames)
        WriteScreenshotInfo(e, desktop.screenshotPath);
    };
    hooks.scriptLine = [](Engine& e, const std::string& line, std::string& error) {
      std::ostringstream out, err;
      // A new runner for each line, so no runner state carries over to the next one. What the line
      // printed is passed on even when it fails.
      sim::ScriptRunner runner(e, out, err);
      int rc = runner.run(line, "line");
      if (!out.str().empty()) std::cout << out.str();
      if (rc == 0) return true;
      // The runner names the one-line script; keep just its first message.
      error = err.str();
      // Without a newline, find returns npos and substr keeps the whole text.
      error = error.substr(0, error.find('\n'));
      const std::string prefix = "line:1: ";
      // Matches at the start only: "line:1: no such object" becomes "no such object".
      if (error.rfind(prefix, 0) == 0) error.erase(0, prefix.size());
      return false;
    };
    // Must stay after the hook assignments above: it copies afterFrame as it stands and puts its
    // own around it.
    running->replay.attach(game.engine(), session, fight, freshDataDir, hooks);
    DesktopReport result;
    int rc = RunDesktop(game.engine(), desktop, hooks, &result);
#ifdef __EMSCRIPTEN__
    // Frames are still to come here, so ownership is given up and the session and hooks stay
    // alive. After a failure the pointer frees them as usual.
    if (rc == 0) running.release();  // the page's frames go on with it
    return rc;
#endif
    if (report || !desktop.screenshotPath.empty() || !desktop.inputScript.empty())
      PrintReport(result);
    // Can turn a 0 into a failure, when the recording cannot be written or the replay diverged.
    return running->replay.finish(game.engine(), rc);
  } catch (const ContentError& e) {
    std::fprintf(stderr, "content error: %s\n", e.what());
    return 2;
  }
}

}  // namespace aloft::desktop
