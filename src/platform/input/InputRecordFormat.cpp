/*
 * Converts an InputRecord to replay text and back. Writing prints the magic word and version, the
 * header lines, an "inputs" line, then the inputs merged with the hash checks by frame, and closes
 * with an end line. Reading goes through one Reader, which takes a line at a time, cuts words off
 * its front and fills the caller's record in place. Its first problem stops the read and is
 * reported with the current line number. Both directions share the name tables and the number
 * helpers, so a change to one side's spelling has to be matched on the other.
 */
#include "platform/input/InputRecordFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace aloft {

namespace {

// The position in this table is the number kept in `id`, for reading and writing alike, so
// reordering it changes what existing replays mean.
constexpr const char* kNavigationNames[] = {"up", "down", "left", "right", "submit"};
constexpr const char* kPhaseNames[] = {"down", "move", "up"};
// A run of more frames than this is not one a player made (18 days at 60 frames a second).
constexpr std::uint64_t kMostFrames = 100'000'000;

// Floats go through printf and strtof rather than std::to_chars / from_chars, which the
// browser build's standard library lacks for floating point.
std::string Real(float v) {
  // Nine digits with sign, point and exponent, such as "-1.23456789e-38", take 15 characters plus
  // the terminator, so 32 is ample.
  char buf[32];
  // The shortest text that reads back as the same float (nine significant digits always do).
  for (int digits = 1; digits <= 9; ++digits) {
    // 0.5 stops at one digit, while 1/60 goes on to eight, "0.016666668", because "0.01666667"
    // reads back as a neighbouring float.
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
    if (std::strtof(buf, nullptr) == v) break;
  }
  return buf;
}

bool ParseReal(std::string_view s, float& out) {
  // Plain decimal text only: no sign "+", spaces, hexadecimal, "inf" or "nan".
  constexpr std::size_t kLongest = 48;
  // A '+' is refused in front but allowed inside, since %g prints exponents such as "1e+10". The
  // set alone still lets "1-2" through, which the end check below catches.
  if (s.empty() || s.size() > kLongest || s.front() == '+' ||
      s.find_first_not_of("0123456789-.eE+") != std::string_view::npos)
    return false;
  // strtof needs a terminated string and a string_view has no terminator, hence the copy. The
  // length test above guarantees that it fits.
  char buf[kLongest + 1];
  s.copy(buf, s.size());
  buf[s.size()] = '\0';
  char* end = nullptr;
  out = std::strtof(buf, &end);
  // The whole text must have been used, and a number too large for a float, such as "1e999", comes
  // back infinite and is refused.
  return end == buf + s.size() && std::isfinite(out);
}

// Succeeds only if the entire text is one number that fits Int. from_chars skips no spaces, takes
// no '+', and reports overflow through `ec`.
template <class Int>
bool ParseInt(std::string_view s, Int& out, int base = 10) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, base);
  return ec == std::errc() && end == s.data() + s.size();
}

// Length and alphabet are tested first because from_chars would also take shorter text and capital
// digits. Sixteen hex digits are exactly 64 bits, so the value cannot overflow.
bool ParseHash(std::string_view s, std::uint64_t& out) {
  return s.size() == 16 && s.find_first_not_of("0123456789abcdef") == std::string_view::npos &&
         ParseInt(s, out, 16);
}

// Splits off the next word (up to a space); `rest` keeps what follows the space.
std::string_view Word(std::string_view& rest) {
  // Without a space, substr(0, npos) takes everything and `rest` becomes empty. Two spaces in a
  // row yield an empty word, which the callers' checks then refuse.
  const std::size_t space = rest.find(' ');
  std::string_view word = rest.substr(0, space);
  rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
  return word;
}

// Spaces inside a name may stay because a press line takes all its remaining text as the path. The
// unsigned conversion keeps UTF-8 bytes from 0x80 up from comparing as negative and being escaped
// as control characters.
bool NeedsEscape(char c, bool atEdge) {
  const auto u = static_cast<unsigned char>(c);
  return c == '%' || c == '/' || c == '#' || u < 0x20 || u == 0x7f || (atEdge && c == ' ');
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A name as one word: spaces anywhere are escaped too.
std::string EncodeWord(std::string_view name) {
  std::string out;
  // Index 0 adds no "#k" suffix, and spaces at the edges are already "%20", so only inner ones are
  // left to replace: "move x" becomes "move%20x".
  for (char c : EncodePathSegment(name, 0))
    out += c == ' ' ? std::string("%20") : std::string(1, c);
  return out;
}

// One pass over the text. run checks the first line, header reads up to "inputs", and body carries
// on from there to the end line; they share the position and line count that nextLine advances.
// The text, record and error must outlive the reader, which only refers to them.
class Reader {
 public:
  Reader(std::string_view text, InputRecord& record, InputRecordError& error)
      : text_(text), record_(record), error_(error) {}
  bool run();

 private:
  // Returns false so that a caller can report and leave in one statement. The line reported is the
  // last one nextLine handed out, or 0 if there was none.
  bool fail(std::string message) {
    error_.line = line_;
    error_.message = std::move(message);
    return false;
  }
  bool nextLine(std::string_view& out);
  bool header();
  bool body();
  bool input(std::uint64_t frame, std::string_view what, std::string_view rest);

  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 0;
  InputRecord& record_;
  InputRecordError& error_;
};

// Hands out the next line without its ending. A last line with no newline still counts, and a
// newline at the very end adds no empty line after it.
bool Reader::nextLine(std::string_view& out) {
  if (at_ >= text_.size()) return false;
  const std::size_t nl = text_.find('\n', at_);
  out = text_.substr(at_, nl == std::string_view::npos ? std::string_view::npos : nl - at_);
  at_ = nl == std::string_view::npos ? text_.size() : nl + 1;
  // Files with CRLF endings would otherwise keep a '\r' on the last word, and comparisons such as
  // the one with "inputs" would fail.
  if (!out.empty() && out.back() == '\r') out.remove_suffix(1);
  ++line_;
  return true;
}

bool Reader::run() {
  // Clears whatever the caller's record held. It is filled as lines are read, so after a failure
  // it holds the part read so far.
  record_ = InputRecord{};
  std::string_view line;
  if (!nextLine(line)) return fail("the file is empty");
  std::string_view rest = line;
  if (Word(rest) != kInputRecordMagic)
    return fail("not a replay (it does not start with \"aloft-replay\")");
  int version = 0;
  if (!ParseInt(rest, version) || version < 1) return fail("the format version is not a number");
  // Refused before the header is read, so a newer format gets this message and not a complaint
  // about a line this build does not know.
  if (version > kInputRecordVersion)
    return fail("the replay is in format " + std::to_string(version) +
                ", newer than this game reads (" + std::to_string(kInputRecordVersion) +
                "): play it with a newer build");
  record_.version = version;
  return header() && body();
}

bool Reader::header() {
  // Tracks the five lines that must appear exactly once, in any order. "setup" is not among them,
  // so it may be absent or repeated.
  bool seen[5] = {};
  const char* required[5] = {"content", "seed", "clock", "data", "frame-seconds"};
  std::string_view line;
  while (nextLine(line)) {
    if (line.empty() || line.front() == '#') continue;
    if (line == "inputs") {
      for (int i = 0; i < 5; ++i)
        if (!seen[i]) return fail(std::string("the header has no \"") + required[i] + "\" line");
      return true;
    }
    std::string_view rest = line;
    const std::string_view key = Word(rest);
    // Stays -1 for "setup" and for unknown keys; the chain below tells those two apart.
    int index = -1;
    for (int i = 0; i < 5; ++i)
      if (key == required[i]) index = i;
    if (index >= 0) {
      if (seen[index]) return fail("\"" + std::string(key) + "\" is given twice");
      seen[index] = true;
    }
    if (key == "content") {
      if (!ParseHash(rest, record_.content)) return fail("the content hash is not 16 hex digits");
    } else if (key == "seed") {
      if (!ParseInt(rest, record_.seed)) return fail("the seed is not a whole number");
    } else if (key == "clock") {
      if (rest.size() != 19) return fail("the clock is not YYYY-MM-DD HH:MM:SS");
      record_.clock = std::string(rest);
    } else if (key == "data") {
      if (rest != "fresh" && rest != "kept") return fail("data is neither \"fresh\" nor \"kept\"");
      record_.freshData = rest == "fresh";
    } else if (key == "frame-seconds") {
      if (!ParseReal(rest, record_.frameSeconds) || !(record_.frameSeconds > 0) ||
          record_.frameSeconds > 1)
        return fail("frame-seconds is not a length between 0 and 1");
    } else if (key == "setup") {
      // Only the name is cut off, so the value keeps its spaces: "setup mode a b" gives "mode" and
      // "a b".
      const std::string_view name = Word(rest);
      if (name.empty() || rest.empty()) return fail("a setup line needs a name and a value");
      record_.setup.push_back({std::string(name), std::string(rest), line_});
    } else {
      return fail("unknown header line \"" + std::string(key) + "\"");
    }
  }
  return fail("the file ends inside its header (truncated?)");
}

bool Reader::body() {
  // Shared by inputs and checks: frames may repeat, as one frame can take several inputs, but may
  // not go back. Playback walks the lists forward and relies on this order.
  std::uint64_t lastFrame = 0;
  std::string_view line;
  while (nextLine(line)) {
    if (line.empty() || line.front() == '#') continue;
    std::string_view rest = line;
    const std::string_view first = Word(rest);
    if (first == "end") {
      const std::string_view frameText = Word(rest);
      if (!ParseInt(frameText, record_.endFrame) || record_.endFrame > kMostFrames)
        return fail("the end line's frame is not a frame number");
      if (record_.endFrame < lastFrame)
        return fail("the end frame comes before the last input's frame");
      if (!ParseHash(rest, record_.endHash)) return fail("the end hash is not 16 hex digits");
      // Blank lines and '#' lines may still follow the end line; other text is refused.
      while (nextLine(line))
        if (!line.empty() && line.front() != '#') return fail("text after the end line");
      return true;
    }
    std::uint64_t frame = 0;
    // Quotes at most 40 characters of the word, so a long run of garbage does not fill the
    // message.
    if (!ParseInt(first, frame) || frame > kMostFrames)
      return fail("expected a frame number or \"end\", got \"" + std::string(first.substr(0, 40)) +
                  "\"");
    if (frame < lastFrame)
      return fail("frame " + std::to_string(frame) + " comes after frame " +
                  std::to_string(lastFrame));
    lastFrame = frame;
    const std::string_view what = Word(rest);
    if (!input(frame, what, rest)) return false;
  }
  return fail("the file ends without its end line (truncated?)");
}

// Parses what follows the frame number. Leading words are split off and the last value takes all
// the remaining text, so a surplus word is caught: in "touch down 1 2 3" the y would be "2 3", and
// ParseReal refuses the space.
bool Reader::input(std::uint64_t frame, std::string_view what, std::string_view rest) {
  RecordedInput in;
  in.frame = frame;
  // Checks have the shape of an input line but go to their own list, so this returns before the
  // push at the bottom.
  if (what == "check") {
    InputRecordCheck check{frame, 0};
    if (!ParseHash(rest, check.hash)) return fail("the check's hash is not 16 hex digits");
    record_.checks.push_back(check);
    return true;
  }
  if (what == "dt") {
    in.kind = RecordedInput::Kind::FrameTime;
    // Zero is accepted here, unlike in frame-seconds: a single frame may last no time.
    if (!ParseReal(rest, in.value) || !(in.value >= 0) || in.value > 1)
      return fail("dt is not a length between 0 and 1");
  } else if (what == "axis") {
    in.kind = RecordedInput::Kind::Axis;
    int index = 0;
    // An axis is a plain name and not a path, so a "#k" suffix is refused. The tests run left to
    // right, which lets Word take the name off `rest` before ParseReal reads the value.
    if (!DecodePathSegment(Word(rest), in.name, index) || in.name.empty() || index != 0 ||
        !ParseReal(rest, in.value) || std::fabs(in.value) > 1)
      return fail("an axis line is \"axis NAME VALUE\" with a value from -1 to 1");
  } else if (what == "down" || what == "up") {
    in.kind = RecordedInput::Kind::Pointer;
    in.down = what == "down";
    if (rest.empty()) return fail("a press needs the path of the object");
    std::string_view path = rest;
    // Decodes each segment only to check it; an empty one, as in "A//B", is refused.
    while (true) {
      const std::size_t slash = path.find('/');
      std::string name;
      int index = 0;
      if (!DecodePathSegment(path.substr(0, slash), name, index) || name.empty())
        return fail("the object path is malformed");
      if (slash == std::string_view::npos) break;
      path = path.substr(slash + 1);
    }
    // Kept encoded, because FindRecordedPath decodes it again. In decoded form, a '/' within a
    // name would look like a separator.
    in.name = std::string(rest);
  } else if (what == "touch") {
    in.kind = RecordedInput::Kind::Touch;
    const std::string_view state = Word(rest);
    const std::string_view xs = Word(rest);
    if ((state != "down" && state != "up") || !ParseReal(xs, in.x) || !ParseReal(rest, in.y))
      return fail("a touch line is \"touch down|up X Y\"");
    in.down = state == "down";
  } else if (what == "ui") {
    in.kind = RecordedInput::Kind::UiPointer;
    const std::string_view phase = Word(rest);
    // -1 marks a word that matches no phase and is refused below.
    in.phase = -1;
    for (int i = 0; i < 3; ++i)
      if (phase == kPhaseNames[i]) in.phase = i;
    const std::string_view id = Word(rest);
    const std::string_view xs = Word(rest);
    if (in.phase < 0 || !ParseInt(id, in.id) || !ParseReal(xs, in.x) || !ParseReal(rest, in.y))
      return fail("a UI pointer line is \"ui down|move|up ID X Y\"");
  } else if (what == "nav") {
    in.kind = RecordedInput::Kind::Navigation;
    in.id = -1;
    for (int i = 0; i < 5; ++i)
      if (rest == kNavigationNames[i]) in.id = i;
    if (in.id < 0) return fail("a focus move is \"nav up|down|left|right|submit\"");
  } else if (what == "screen") {
    in.kind = RecordedInput::Kind::Screen;
    const std::string_view ws = Word(rest);
    if (!ParseReal(ws, in.x) || !ParseReal(rest, in.y) || !(in.x > 0) || !(in.y > 0) ||
        in.x > 100000 || in.y > 100000)
      return fail("a screen line is \"screen WIDTH HEIGHT\"");
  } else {
    return fail("unknown input \"" + std::string(what.substr(0, 40)) + "\"");
  }
  // Reached only when the line parsed completely, so a refused line leaves no half-filled input in
  // the list.
  record_.inputs.push_back(std::move(in));
  return true;
}

}  // namespace

std::string HashText(std::uint64_t hash) {
  char buf[17];
  static const char* digits = "0123456789abcdef";
  // Fills from the last digit backwards and keeps leading zeros, so 1 gives fifteen zeros and a 1.
  // ParseHash insists on this fixed width.
  for (int i = 15; i >= 0; --i, hash >>= 4) buf[i] = digits[hash & 15];
  // The buffer has no terminator, so the length is passed.
  return std::string(buf, 16);
}

// A '#' within the name is escaped, which leaves a bare '#' free to mark the index: "A/B" with
// index 2 becomes "A%2FB#2". Index 0 gets no suffix.
std::string EncodePathSegment(std::string_view name, int sameNameIndex) {
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (NeedsEscape(c, i == 0 || i + 1 == name.size())) {
      static const char* digits = "0123456789ABCDEF";
      const auto u = static_cast<unsigned char>(c);
      out += '%';
      out += digits[u >> 4];
      out += digits[u & 15];
    } else {
      out += c;
    }
  }
  if (sameNameIndex > 0) out += "#" + std::to_string(sameNameIndex);
  return out;
}

// Undoes EncodePathSegment. An empty segment succeeds with an empty name, which the reader tests
// for itself. On failure `name` may hold the part decoded so far.
bool DecodePathSegment(std::string_view segment, std::string& name, int& sameNameIndex) {
  name.clear();
  sameNameIndex = 0;
  const std::size_t hash = segment.find('#');
  if (hash != std::string_view::npos) {
    // "#0" is refused, since the first object of a name is written without a suffix.
    if (!ParseInt(segment.substr(hash + 1), sameNameIndex) || sameNameIndex < 1) return false;
    segment = segment.substr(0, hash);
  }
  for (std::size_t i = 0; i < segment.size(); ++i) {
    if (segment[i] != '%') {
      name += segment[i];
      continue;
    }
    // Both hex digits must be inside the segment, so a trailing "%4" is malformed.
    if (i + 2 >= segment.size()) return false;
    const int hi = HexDigit(segment[i + 1]), lo = HexDigit(segment[i + 2]);
    if (hi < 0 || lo < 0) return false;
    // "%2F" gives 2 * 16 + 15 = 47, which is '/'.
    name += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return true;
}

// Stamps the version this build writes, whatever r.version says. Inputs and checks must each be in
// frame order, or ReadInputRecord will refuse the text.
std::string WriteInputRecord(const InputRecord& r) {
  std::string out;
  out += std::string(kInputRecordMagic) + " " + std::to_string(kInputRecordVersion) + "\n";
  out += "content " + HashText(r.content) + "\n";
  out += "seed " + std::to_string(r.seed) + "\n";
  out += "clock " + r.clock + "\n";
  out += std::string("data ") + (r.freshData ? "fresh" : "kept") + "\n";
  out += "frame-seconds " + Real(r.frameSeconds) + "\n";
  for (const auto& s : r.setup) out += "setup " + s.key + " " + s.value + "\n";
  out += "inputs\n";
  std::size_t check = 0;
  // Writes the pending checks from frames before `frame`. As the comparison is strict, a check for
  // frame 60 lands after the inputs of frame 60 and before those of 61, matching a hash taken once
  // the frame has run.
  auto checksUpTo = [&](std::uint64_t frame) {
    for (; check < r.checks.size() && r.checks[check].frame < frame; ++check)
      out +=
          std::to_string(r.checks[check].frame) + " check " + HashText(r.checks[check].hash) + "\n";
  };
  for (const RecordedInput& in : r.inputs) {
    checksUpTo(in.frame);
    out += std::to_string(in.frame) + " ";
    switch (in.kind) {
      case RecordedInput::Kind::FrameTime:
        out += "dt " + Real(in.value);
        break;
      case RecordedInput::Kind::Axis:
        out += "axis " + EncodeWord(in.name) + " " + Real(in.value);
        break;
      case RecordedInput::Kind::Touch:
        out += std::string("touch ") + (in.down ? "down " : "up ") + Real(in.x) + " " + Real(in.y);
        break;
      case RecordedInput::Kind::Pointer:
        // The path is already encoded segment by segment; encoding it again would escape its
        // slashes and percent signs.
        out += std::string(in.down ? "down " : "up ") + in.name;
        break;
      case RecordedInput::Kind::UiPointer:
        // A phase outside the table is written as its first name, which keeps the lookup in
        // bounds.
        out += std::string("ui ") + kPhaseNames[in.phase < 0 || in.phase > 2 ? 0 : in.phase] + " " +
               std::to_string(in.id) + " " + Real(in.x) + " " + Real(in.y);
        break;
      case RecordedInput::Kind::Navigation:
        out += std::string("nav ") + kNavigationNames[in.id < 0 || in.id > 4 ? 0 : in.id];
        break;
      case RecordedInput::Kind::Screen:
        out += "screen " + Real(in.x) + " " + Real(in.y);
        break;
    }
    out += "\n";
  }
  // The + 1 lets a check on the end frame itself through the strict comparison. Checks after the
  // end frame are not written.
  checksUpTo(r.endFrame + 1);
  out += "end " + std::to_string(r.endFrame) + " " + HashText(r.endHash) + "\n";
  return out;
}

}  // namespace aloft

namespace aloft {

bool ReadInputRecord(std::string_view text, InputRecord& record, InputRecordError& error) {
  error = {};
  Reader reader(text, record, error);
  return reader.run();
}

}  // namespace aloft
