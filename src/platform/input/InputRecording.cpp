/*
 * Records the input an engine takes and feeds a record back into an engine. The recorder listens
 * to the engine's input, and its callbacks append entries stamped with the current frame count.
 * Playback moves two cursors forward through the record: beforeFrame queues the inputs of the
 * coming frame, and afterFrame compares the state hash when that frame has a check. The caller
 * therefore has to wrap each engine frame in that pair of calls. Pressed objects are kept as
 * paths, so RecordedPathOf and FindRecordedPath must count siblings of the same name alike.
 */
#include "platform/input/InputRecording.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiSystem.h"

namespace aloft {

namespace {

// A top-level object has no parent, so its siblings are the engine's roots.
const std::vector<std::unique_ptr<GameObject>>& SiblingsOf(const GameObject& object,
                                                           const Engine& engine) {
  return object.parent() ? object.parent()->children() : engine.roots();
}

}  // namespace

std::string RecordedPathOf(const GameObject& object, const Engine& engine) {
  std::vector<std::string> segments;
  // Climbs from the object to its root, so the segments come out deepest first and are reversed
  // below.
  for (const GameObject* o = &object; o; o = o->parent()) {
    int sameNameBefore = 0;
    for (const auto& sibling : SiblingsOf(*o, engine)) {
      if (sibling.get() == o) break;
      // Counts only earlier siblings of the same name: the third "Effect" finds two before it and
      // becomes "Effect#2".
      if (sibling->name() == o->name()) ++sameNameBefore;
    }
    segments.push_back(EncodePathSegment(o->name(), sameNameBefore));
  }
  std::reverse(segments.begin(), segments.end());
  std::string path;
  for (const std::string& segment : segments) path += (path.empty() ? "" : "/") + segment;
  return path;
}

// Walks down one level per segment. A malformed segment, or a name with too few siblings, gives
// null.
GameObject* FindRecordedPath(const Engine& engine, const std::string& path) {
  const std::vector<std::unique_ptr<GameObject>>* level = &engine.roots();
  GameObject* found = nullptr;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = path.find('/', start);
    std::string name;
    int index = 0;
    // On the last segment `slash` is npos; npos - start is still larger than what is left, so
    // substr takes the rest of the path.
    if (!DecodePathSegment(std::string_view(path).substr(start, slash - start), name, index))
      return nullptr;
    found = nullptr;
    // The index counts down only on a matching name. For "Effect#2" the matches see 2, 1 and 0,
    // and the third is taken.
    for (const auto& o : *level)
      if (o->name() == name && index-- == 0) {
        found = o.get();
        break;
      }
    if (!found || slash == std::string::npos) return found;
    level = &found->children();
    start = slash + 1;
  }
}

// --- Recording --------------------------------------------------------------------------------

InputRecorder::InputRecorder(Engine& engine, InputRecord header, StateDigest digest)
    : engine_(engine), record_(std::move(header)), digest_(std::move(digest)) {
  // The caller's header may come from an earlier record; its inputs and checks must not run into
  // this one.
  record_.inputs.clear();
  record_.checks.clear();
  engine_.input().addListener(this);
}

// The input holds a pointer to this recorder, so the engine has to outlive it.
InputRecorder::~InputRecorder() { engine_.input().removeListener(this); }

// The reference is good only until the next add, which may move the vector's storage.
RecordedInput& InputRecorder::add(RecordedInput::Kind kind) {
  RecordedInput& in = record_.inputs.emplace_back();
  in.frame = engine_.time().frameCount;
  in.kind = kind;
  return in;
}

void InputRecorder::frameInput(float unscaledDt) {
  // Compared exactly, so even the smallest difference from the usual length is recorded and
  // playback can repeat it.
  if (unscaledDt != record_.frameSeconds) add(RecordedInput::Kind::FrameTime).value = unscaledDt;
  // The screen is recorded only when it changes. The remembered size starts at 0 by 0, so the
  // first real size is written too.
  if (const UiSystem* ui = engine_.system<UiSystem>())
    if (ui->screen.width != screenWidth_ || ui->screen.height != screenHeight_) {
      screenWidth_ = ui->screen.width;
      screenHeight_ = ui->screen.height;
      RecordedInput& in = add(RecordedInput::Kind::Screen);
      in.x = screenWidth_;
      in.y = screenHeight_;
    }
}

void InputRecorder::axisTaken(const std::string& axis, float raw) {
  RecordedInput& in = add(RecordedInput::Kind::Axis);
  in.name = axis;
  in.value = raw;
}

void InputRecorder::primaryTouchTaken(bool down, Vec2 worldPoint) {
  RecordedInput& in = add(RecordedInput::Kind::Touch);
  in.down = down;
  in.x = worldPoint.x;
  in.y = worldPoint.y;
}

void InputRecorder::uiInputTaken(const std::vector<UiPointerEvent>& pointers,
                                 const std::vector<UiNavigation>& moves) {
  for (const UiPointerEvent& p : pointers) {
    RecordedInput& in = add(RecordedInput::Kind::UiPointer);
    // Stored as the enum's number, which playback casts back and the text format uses as an index
    // into its phase names.
    in.phase = static_cast<int>(p.phase);
    in.id = p.id;
    in.x = p.point.x;
    in.y = p.point.y;
  }
  for (UiNavigation move : moves) add(RecordedInput::Kind::Navigation).id = static_cast<int>(move);
}

void InputRecorder::pointerTaken(GameObject& target, bool down) {
  RecordedInput& in = add(RecordedInput::Kind::Pointer);
  in.down = down;
  // The path is worked out now, while the object is where it was pressed; the tree may look
  // different later.
  in.name = RecordedPathOf(target, engine_);
}

void InputRecorder::frameEnded() {
  const std::uint64_t frame = engine_.time().frameCount;
  // Starts at 0, so a repeated call for one frame adds no second check, and frame 0 gets none.
  if (frame == lastEnded_) return;
  lastEnded_ = frame;
  if (frame % kCheckEveryFrames == 0 && digest_)
    record_.checks.push_back({frame, digest_(engine_)});
}

InputRecord InputRecorder::finish() {
  // Works on a copy, so recording can go on and finish can be called again later.
  InputRecord done = record_;
  done.endFrame = engine_.time().frameCount;
  done.endHash = digest_ ? digest_(engine_) : 0;
  return done;
}

// --- Playback ---------------------------------------------------------------------------------

InputPlayback::InputPlayback(Engine& engine, const InputRecord& record)
    : engine_(engine), record_(record) {}

double InputPlayback::beforeFrame(std::string& problem) {
  // Called before the engine advances, so the coming frame is one past the current count; its
  // inputs were recorded under that number.
  const std::uint64_t frame = engine_.time().frameCount + 1;
  double seconds = record_.frameSeconds;
  Input& input = engine_.input();
  for (; nextInput_ < record_.inputs.size() && record_.inputs[nextInput_].frame <= frame;
       ++nextInput_) {
    const RecordedInput& in = record_.inputs[nextInput_];
    // Passed over without being queued, so an old input cannot slip into a later frame.
    if (in.frame < frame) continue;  // a frame that never ran here
    switch (in.kind) {
      case RecordedInput::Kind::FrameTime:
        seconds = in.value;
        break;
      case RecordedInput::Kind::Axis:
        input.setAxisRaw(in.name, in.value);
        break;
      case RecordedInput::Kind::Touch:
        input.setPrimaryTouch(in.down, {in.x, in.y});
        break;
      case RecordedInput::Kind::Pointer:
        // Looked up at queue time, against the tree as the previous frame left it. A missing
        // object is reported only if `problem` is still empty, and the frame's other inputs are
        // queued all the same.
        if (GameObject* target = FindRecordedPath(engine_, in.name)) {
          if (in.down)
            input.queuePointerDown(*target);
          else
            input.queuePointerUp(*target);
        } else if (problem.empty()) {
          problem = "frame " + std::to_string(frame) + ": no object at " + in.name;
        }
        break;
      case RecordedInput::Kind::UiPointer:
        input.queueUiPointer({static_cast<UiPointerEvent::Phase>(in.phase), in.id, {in.x, in.y}});
        break;
      case RecordedInput::Kind::Navigation:
        input.queueNavigation(static_cast<UiNavigation>(in.id));
        break;
      case RecordedInput::Kind::Screen:
        if (UiSystem* ui = engine_.system<UiSystem>()) {
          ui->screen.width = in.x;
          ui->screen.height = in.y;
        }
        break;
    }
  }
  return seconds;
}

bool InputPlayback::afterFrame(const StateDigest& digest, std::uint64_t& expected,
                               std::uint64_t& actual) {
  const std::uint64_t frame = engine_.time().frameCount;
  // Drops checks for frames already gone by, so the cursor cannot get stuck on one.
  while (nextCheck_ < record_.checks.size() && record_.checks[nextCheck_].frame < frame)
    ++nextCheck_;
  // With no check for this frame, `expected` and `actual` keep their old values and the digest is
  // not run.
  if (nextCheck_ >= record_.checks.size() || record_.checks[nextCheck_].frame != frame) return true;
  expected = record_.checks[nextCheck_++].hash;
  actual = digest(engine_);
  if (expected != actual) return false;
  // Moves only on a match: if the check at 60 holds and the one at 120 fails, this stays at 60 and
  // brackets where the runs parted.
  lastAgreed_ = frame;
  return true;
}

bool InputPlayback::finished() const { return engine_.time().frameCount >= record_.endFrame; }

}  // namespace aloft
