#pragma once
// Replays (docs/replays.md): recording a run's input from start-up, and `aloft-sim replay FILE`,
// which runs the recorded input headless from a fresh data folder and compares the state hash
// with the record's checks and end.

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "apps/sim/FightSetup.h"
#include "apps/sim/GameSession.h"
#include "platform/input/InputRecording.h"

namespace aloft::sim {

// Exit codes of a replay: it matched, it diverged, or it could not be played (a bad, truncated,
// newer or other content's file).
inline constexpr int kReplayMatched = 0;
inline constexpr int kReplayDiverged = 1;
inline constexpr int kReplayRefused = 2;

// Records a run from before its first frame; write() ends it at the current frame.
class ReplayRecorder {
 public:
  // `freshData`: the run began with an empty data folder (what replays start from).
  ReplayRecorder(Engine& engine, const SessionOptions& options, const FightChoice& fight,
                 bool freshData);
  void frameEnded() { recorder_->frameEnded(); }
  // Writes the record atomically; false (with a logged error) when it cannot.
  bool write(const std::string& file);

 private:
  std::unique_ptr<InputRecorder> recorder_;
};

// A replay file read and checked against the content in `assetsDir` (empty: the usual folder).
// Returns kReplayMatched with `record` filled, or kReplayRefused with `error` naming the file,
// the line and the problem.
int LoadReplay(const std::string& file, const std::string& assetsDir, InputRecord& record,
               FightChoice& fight, std::string& error);

// The session a replay runs in: its seed and clock, the content of `base`.
SessionOptions ReplaySessionOptions(const InputRecord& record, const SessionOptions& base);

// `aloft-sim replay FILE`: exit kReplayMatched, kReplayDiverged or kReplayRefused.
int RunReplay(const std::string& file, const SessionOptions& base, std::ostream& out,
              std::ostream& err);

}  // namespace aloft::sim
