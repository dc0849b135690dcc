/*
 * Bends a run's session options and frame hooks towards recording or replaying its input; with
 * neither option given, the run is left as it was. The calls go in the order prepare, attach,
 * finish: prepare settles the clock and fight before the session exists, attach puts the recorder
 * or the playback around the frame hooks, and finish writes the file or compares the last state
 * hash. The first difference seen is kept in a string, which finish reports.
 */
#include "apps/desktop/DesktopReplay.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "apps/desktop/FightControls.h"
#include "match/FightStateHash.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/services/Clock.h"

namespace aloft::desktop {

void DesktopReplay::addOptions(CLI::App& app) {
  // A mode is on when its file name is not empty. Excluding one option with the other keeps both
  // from being on together.
  auto* record = app.add_option("--record", recordFile_,
                                "record the run's input into this replay file (docs/replays.md)");
  app.add_option("--replay", replayFile_, "play this replay file in the window")->excludes(record);
}

int DesktopReplay::prepare(SessionOptions& session, sim::FightChoice& fight,
                           DesktopOptions& desktop, bool& freshDataDir) {
  if (recording()) {
    // The player's own date and time at the start, advancing with the game's real time, as a
    // replay's clock will.
    session.scriptedClock = true;
    session.clockStart = SystemClock().now().toIso();
    return 0;
  }
  if (!replaying()) return 0;
  std::string error;
  if (sim::LoadReplay(replayFile_, session.assetsDir, record_, fight, error) !=
      sim::kReplayMatched) {
    std::fprintf(stderr, "aloft: %s\n", error.c_str());
    return 2;
  }
  session = sim::ReplaySessionOptions(record_, session);
  freshDataDir = true;  // replays start from an empty data folder
  desktop.liveInput = false;
  const long frames = static_cast<long>(record_.endFrame);
  // The run does not go past the recorded input: for a replay of 600 frames, --frames 200 stays
  // 200, while 900 or no count becomes 600.
  if (desktop.frames <= 0 || desktop.frames > frames) desktop.frames = static_cast<int>(frames);
  return 0;
}

void DesktopReplay::attach(Engine& engine, const SessionOptions& session,
                           const sim::FightChoice& fight, bool freshDataDir, DesktopHooks& hooks) {
  // Copied before the hook is replaced, so the new one calls the earlier hook and not itself.
  auto inner = hooks.afterFrame;
  if (recording()) {
    recorder_.emplace(engine, session, fight, freshDataDir);
    hooks.afterFrame = [this, inner](Engine& e, long frame) {
      // The earlier hook may still change game state, so it runs before the recorder closes the
      // frame. Playback keeps the same order, which keeps the two runs comparable.
      if (inner) inner(e, frame);
      recorder_->frameEnded();
    };
    // Pausing a fight out of sight goes through the input, so that the replay pauses too.
    hooks.hidden = [](Engine& e) {
      if (GameObject* pause = FindButtonCalling(e, {"Pause_Menu_panel_On"})) {
        e.input().queuePointerDown(*pause);
        e.input().queuePointerUp(*pause);
      }
    };
    return;
  }
  if (!replaying()) return;
  playback_.emplace(engine, record_);
  hooks.hidden = nullptr;  // the replay pauses where the recorded run did
  hooks.beforeFrame = [this](Engine&, double& dt) {
    std::string problem;
    // The frame's length comes from the playback, whatever the window measured.
    dt = playback_->beforeFrame(problem);
    // Only the first problem is kept, since later ones tend to follow from it.
    if (!problem.empty() && divergence_.empty()) divergence_ = "at " + problem;
  };
  hooks.afterFrame = [this, inner](Engine& e, long frame) {
    if (inner) inner(e, frame);
    std::uint64_t expected = 0, actual = 0;
    const StateDigest digest = [](Engine& en) { return FightStateHash(en); };
    // The playback call stands first in the condition so that it still runs on frames after a
    // divergence; the other way round, short-circuiting would skip it.
    if (!playback_->afterFrame(digest, expected, actual) && divergence_.empty())
      divergence_ = "at frame " + std::to_string(e.time().frameCount) + ": hash " +
                    HashText(actual) + ", recorded " + HashText(expected);
  };
}

int DesktopReplay::finish(Engine& engine, int rc) {
  if (recorder_) {
    // A failed write turns success into 2 but does not hide an earlier error code.
    if (!recorder_->write(recordFile_)) return rc == 0 ? 2 : rc;
    std::fprintf(stderr, "aloft: recorded %llu frames into %s\n",
                 static_cast<unsigned long long>(engine.time().frameCount), recordFile_.c_str());
    return rc;
  }
  if (!playback_) return rc;
  // The recorded end hash belongs to a frame this run did not reach, so there is nothing to
  // compare it with.
  if (!playback_->finished()) {
    std::fprintf(stderr, "aloft: the replay was stopped at frame %llu of %llu\n",
                 static_cast<unsigned long long>(engine.time().frameCount),
                 static_cast<unsigned long long>(record_.endFrame));
    return rc;
  }
  const std::uint64_t end = FightStateHash(engine);
  // A difference found during the frames says more precisely where the runs parted, so the end
  // hash is used only when none was found.
  if (divergence_.empty() && end != record_.endHash)
    divergence_ = "by the end: hash " + HashText(end) + ", recorded " + HashText(record_.endHash);
  if (!divergence_.empty()) {
    std::fprintf(stderr, "aloft: %s: the replay diverges %s\n", replayFile_.c_str(),
                 divergence_.c_str());
    return rc == 0 ? sim::kReplayDiverged : rc;
  }
  std::fprintf(stderr, "aloft: replay matches: %llu frames, end hash %s\n",
               static_cast<unsigned long long>(record_.endFrame), HashText(end).c_str());
  return rc;
}

}  // namespace aloft::desktop
