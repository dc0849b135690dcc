/*
 * Ties a fight's recorded input to the choices, seed, clock and content it was made with, and
 * plays it back to see whether the same states come out. The recorder puts those facts into the
 * record's header before any frame and hands the frames themselves to InputRecorder. A replay goes
 * the other way: LoadReplay reads and checks the file, ReplaySessionOptions turns the header into
 * session options, and RunReplay drives the engine frame by frame. Both sides hash the fight with
 * the same digest, so a changed digest makes older records diverge.
 */
#include "apps/sim/Replay.h"

#include <charconv>
#include <ostream>

#include "apps/sim/FreshDataDir.h"
#include "match/FightStateHash.h"
#include "platform/content/ContentHash.h"
#include "platform/core/Log.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/Clock.h"
#include "platform/services/DataFolder.h"

namespace aloft::sim {

namespace {

// Shared by the recorder and RunReplay, since hashes can only be compared when both come from the
// same function.
StateDigest FightDigest() {
  return [](Engine& e) { return FightStateHash(e); };
}

// The whole text must be one decimal integer: "12" gives 12, while "", "12x" and "+12" fail, and
// so does a number too large for int.
bool ParseIndex(const std::string& text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// The fight the record asked for; false with `error` naming the line otherwise.
bool FightOf(const InputRecord& record, FightChoice& fight, std::string& error) {
  // Starting from an empty choice leaves every key the record does not name unset. A key given
  // twice keeps its last value.
  fight = FightChoice{};
  for (const auto& s : record.setup) {
    const std::string where = std::to_string(s.line) + ": ";
    int index = 0;
    if (s.key == "hero" || s.key == "opponent" || s.key == "arena") {
      // Only the arena has a fixed range here, 0 to 9. A hero or opponent merely has to parse,
      // because the roster is not known until an engine exists; RunReplay checks the choice then.
      if (!ParseIndex(s.value, index) || (s.key == "arena" && (index < 0 || index > 9))) {
        error = where + s.key + " is not a valid index (\"" + s.value + "\")";
        return false;
      }
      (s.key == "hero" ? fight.hero : s.key == "opponent" ? fight.opponent : fight.arena) = index;
    } else if (s.key == "mode") {
      if (s.value != "story" && s.value != "tournament" && s.value != "versus" &&
          s.value != "practice") {
        error = where + "mode must be story, tournament, versus or practice";
        return false;
      }
      fight.mode = s.value;
    } else if (s.key == "difficulty") {
      if (s.value != "easy" && s.value != "normal" && s.value != "hell" &&
          s.value != "impossible") {
        error = where + "difficulty must be easy, normal, hell or impossible";
        return false;
      }
      fight.difficulty = s.value;
    } else {
      error = where + "unknown setup \"" + s.key + "\" (hero, opponent, arena, mode or difficulty)";
      return false;
    }
  }
  return true;
}

}  // namespace

ReplayRecorder::ReplayRecorder(Engine& engine, const SessionOptions& options,
                               const FightChoice& fight, bool freshData) {
  InputRecord header;
  header.content = HashContentFolder(engine.config().assetsDir);
  header.seed = options.seed;
  header.clock = options.clockStart;
  header.freshData = freshData;
  auto add = [&](const char* key, const std::string& value) {
    header.setup.push_back({key, value, 0});
  };
  // Choices left open are not written, so FightOf leaves them open again on replay instead of
  // fixing a default. A hero of 3 becomes the pair "hero", "3", which ParseIndex turns back into
  // 3.
  if (fight.hero) add("hero", std::to_string(*fight.hero));
  if (fight.opponent) add("opponent", std::to_string(*fight.opponent));
  if (fight.arena) add("arena", std::to_string(*fight.arena));
  if (!fight.mode.empty()) add("mode", fight.mode);
  if (!fight.difficulty.empty()) add("difficulty", fight.difficulty);
  recorder_ = std::make_unique<InputRecorder>(engine, std::move(header), FightDigest());
}

bool ReplayRecorder::write(const std::string& file) {
  if (WriteFileAtomically(file, WriteInputRecord(recorder_->finish()))) return true;
  Log::error("replay", "cannot write the replay " + file);
  return false;
}

int LoadReplay(const std::string& file, const std::string& assetsDir, InputRecord& record,
               FightChoice& fight, std::string& error) {
  std::string text;
  if (!ReadWholeFile(file, text)) {
    error = file + ": cannot read the replay";
    return kReplayRefused;
  }
  InputRecordError bad;
  if (!ReadInputRecord(text, record, bad)) {
    error = file + (bad.line > 0 ? ":" + std::to_string(bad.line) : "") + ": " + bad.message;
    return kReplayRefused;
  }
  // FightOf starts its message with the line number, so joining with ":" gives "file:12: ...".
  if (!FightOf(record, fight, error)) {
    error = file + ":" + error;
    return kReplayRefused;
  }
  // Compared before any session is created, because the same input over other content would not
  // give the same fight.
  const std::uint64_t here = HashContentFolder(ResolveAssetsFolder(assetsDir));
  if (here != record.content) {
    error = file + ": the replay was recorded with other content (content " +
            HashText(record.content) + ", this game's is " + HashText(here) +
            "): play it with the build and assets it was made with";
    return kReplayRefused;
  }
  return kReplayMatched;
}

// Seed and clock come from the record and override those of `base`; everything else, the assets
// folder included, stays as the caller set it.
SessionOptions ReplaySessionOptions(const InputRecord& record, const SessionOptions& base) {
  SessionOptions options = base;
  options.seed = record.seed;
  options.scriptedClock = true;
  options.clockStart = record.clock;
  return options;
}

int RunReplay(const std::string& file, const SessionOptions& base, std::ostream& out,
              std::ostream& err) {
  InputRecord record;
  FightChoice fight;
  std::string error;
  if (LoadReplay(file, base.assetsDir, record, fight, error) != kReplayMatched) {
    err << error << "\n";
    return kReplayRefused;
  }
  if (!record.freshData)
    err << file
        << ": recorded over a kept data folder; it is replayed over an empty one, so a "
           "save that changed the run shows as a divergence\n";
  // Declared before the session so that it is destroyed after it: the engine is gone before the
  // object that made its data folder.
  FreshDataDir fresh;
  SessionOptions options = ReplaySessionOptions(record, base);
  options.dataDir = fresh.create();
  GameSession session(options);
  Engine& engine = session.engine();
  // Needs the running engine, yet comes before the first frame, so a refused choice exits as
  // refused and not as a divergence.
  if (std::string refused = RefuseFightChoice(engine, fight); !refused.empty()) {
    err << file << ": " << refused << "\n";
    return kReplayRefused;
  }
  InputPlayback playback(engine, record);
  FightSetup setup(fight);
  const StateDigest digest = FightDigest();
  std::string problem;
  // Gives the message and the exit code together, so each check below can return it directly.
  auto diverged = [&](const std::string& what) {
    err << file << ": the replay diverges " << what << " (the frames up to "
        << playback.lastAgreedFrame() << " agreed)\n";
    return kReplayDiverged;
  };
  // Called for the input of the first frame; the frame length it returns is dropped because
  // startFirstScene takes none.
  playback.beforeFrame(problem);  // the first frame has the usual length everywhere
  session.startFirstScene();
  // Each pass handles a frame that has already run: setup steps, the hash is checked, then the
  // next frame's input is applied and that frame runs. Setup has to step before the hash, as its
  // changes are part of the state being compared.
  while (true) {
    if (!setup.done()) setup.step(engine);
    std::uint64_t expected = 0, actual = 0;
    if (!playback.afterFrame(digest, expected, actual))
      return diverged("at frame " + std::to_string(engine.time().frameCount) + ": hash " +
                      HashText(actual) + ", recorded " + HashText(expected));
    // `problem` was filled by the beforeFrame call ahead of this frame. It is looked at after the
    // hash, so a frame with both faults reports the hash mismatch.
    if (!problem.empty()) return diverged("at " + problem);
    if (playback.finished()) break;
    engine.runFrame(playback.beforeFrame(problem));
  }
  // Covers the frames after the last recorded check, which could otherwise differ unnoticed.
  const std::uint64_t end = digest(engine);
  if (end != record.endHash)
    return diverged("after the last check, by the end (frame " + std::to_string(record.endFrame) +
                    "): hash " + HashText(end) + ", recorded " + HashText(record.endHash));
  out << "replay matches: " << record.endFrame << " frames, end hash " << HashText(end) << "\n";
  return kReplayMatched;
}

}  // namespace aloft::sim
