#pragma once
// The replay file: a line-based text holding how a run started (content hash, seed, clock,
// data folder, the fight asked for), every input its frames took and hash checks along the way,
// described in docs/replays.md. Reading never trusts the text: a malformed, truncated or newer
// file is refused with the line and the problem. No engine types here, so the reader builds on
// its own (the fuzz target).

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace aloft {

inline constexpr int kInputRecordVersion = 1;
inline constexpr const char* kInputRecordMagic = "aloft-replay";

// One input, as the input phase of frame `frame` (the engine's frame count) took it.
struct RecordedInput {
  enum class Kind {
    FrameTime,   // the frame lasted `value` seconds instead of the record's usual length
    Axis,        // joystick axis `name` took the raw value `value`
    Touch,       // the primary touch went `down` (or up) at (x, y) in the world
    Pointer,     // the on-screen object at path `name` was pressed (`down`) or let go
    UiPointer,   // a UI pointer: phase (0 down, 1 move, 2 up), `id`, (x, y) reference pixels
    Navigation,  // a focus move: `id` is 0 up, 1 down, 2 left, 3 right, 4 submit
    Screen,      // the UI's visible screen became x by y reference pixels
  };
  std::uint64_t frame = 0;
  Kind kind = Kind::Axis;
  std::string name;
  bool down = false;
  float value = 0;
  float x = 0, y = 0;
  int phase = 0;
  long id = 0;
};

struct InputRecordCheck {
  std::uint64_t frame = 0;
  std::uint64_t hash = 0;  // the state hash after that frame
};

struct InputRecord {
  int version = kInputRecordVersion;
  std::uint64_t content = 0;  // hash of the content folder the run used
  std::uint64_t seed = 1;
  std::string clock = "2026-01-01 12:00:00";  // the local clock at the start
  bool freshData = true;                      // started with an empty data folder
  float frameSeconds = 1.0f / 60.0f;          // the usual frame length
  // The fight asked for at start-up ("hero" "2", "mode" "versus"), in file order, with the
  // line each came from.
  struct Setting {
    std::string key, value;
    int line = 0;
  };
  std::vector<Setting> setup;
  std::vector<RecordedInput> inputs;  // by frame
  std::vector<InputRecordCheck> checks;
  std::uint64_t endFrame = 0;
  std::uint64_t endHash = 0;
};

std::string WriteInputRecord(const InputRecord& record);

struct InputRecordError {
  int line = 0;  // 1-based; 0 for the file as a whole
  std::string message;
};

// False with `error` set when the text is not a whole, well-formed record this game can read.
bool ReadInputRecord(std::string_view text, InputRecord& record, InputRecordError& error);

// Object paths in the record: names from the top-level object down, joined by '/'; the k-th
// (k >= 1) later sibling of the same name is "name#k". '%', '/', '#', control characters and
// spaces at either end of a name are written as %XX.
std::string EncodePathSegment(std::string_view name, int sameNameIndex);
// False when the segment is malformed (a bad %XX, a bad #k).
bool DecodePathSegment(std::string_view segment, std::string& name, int& sameNameIndex);

std::string HashText(std::uint64_t hash);  // 16 lowercase hex digits

}  // namespace aloft
