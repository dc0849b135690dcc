#pragma once
// The desktop game's --record FILE and --replay FILE: recording everything the run's frames take
// as input from start-up (written when the window closes), or playing a replay in the window
// with the window's own input shut off, then saying whether it reached the recorded state.

#include <optional>
#include <string>

#include "apps/sim/FightSetup.h"
#include "apps/sim/GameSession.h"
#include "apps/sim/Replay.h"
#include "platform/input/InputRecording.h"
#include "platform/sdl/Desktop.h"

namespace CLI {
class App;
}

namespace aloft::desktop {

class DesktopReplay {
 public:
  void addOptions(CLI::App& app);
  bool recording() const { return !recordFile_.empty(); }
  bool replaying() const { return !replayFile_.empty(); }

  // Before the session: a replay's file is read and checked, and its seed, clock and fight
  // replace the command line's; a recording gets a clock that replays can give again. Returns 0,
  // or the exit code (2) after printing why.
  int prepare(SessionOptions& session, sim::FightChoice& fight, DesktopOptions& desktop,
              bool& freshDataDir);
  // Once the session exists, before the first frame: starts recording or hooks the playback in.
  void attach(Engine& engine, const SessionOptions& session, const sim::FightChoice& fight,
              bool freshDataDir, DesktopHooks& hooks);
  // After the window closed: writes the recording, or reports the replay. The exit code.
  int finish(Engine& engine, int rc);

 private:
  std::string recordFile_, replayFile_;
  std::optional<sim::ReplayRecorder> recorder_;
  InputRecord record_;
  std::optional<InputPlayback> playback_;
  std::string divergence_;
};

}  // namespace aloft::desktop
