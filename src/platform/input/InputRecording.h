#pragma once
// Recording a run's input for a replay, and playing one back. The recorder listens to the
// engine's input phase, so it takes exactly what the frames took (keys, the joystick, touches,
// on-screen buttons, the UI's pointers and focus moves) whoever queued it; on-screen objects are
// kept by their path. Playback queues the same input before the same frames and gives each frame
// its recorded length. The state hash is passed in: the engine does not know what a fight is.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/input/Input.h"
#include "platform/input/InputRecordFormat.h"

namespace aloft {

class Engine;
class GameObject;

using StateDigest = std::function<std::uint64_t(Engine&)>;

// The record's path of an object: "Canvas/Buttons/Strike", "Effect#2" for the third top-level
// "Effect". Shown or hidden objects alike.
std::string RecordedPathOf(const GameObject& object, const Engine& engine);
// The object at a recorded path, or null.
GameObject* FindRecordedPath(const Engine& engine, const std::string& path);

class InputRecorder : public InputListener {
 public:
  static constexpr std::uint64_t kCheckEveryFrames = 60;

  // Starts listening; `header` is the record's header as the caller filled it in.
  InputRecorder(Engine& engine, InputRecord header, StateDigest digest);
  ~InputRecorder() override;
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // Call after every frame (calls for a frame already seen are ignored): adds a hash check
  // every kCheckEveryFrames frames.
  void frameEnded();
  // The record so far, ended at the current frame with its hash.
  InputRecord finish();

  void frameInput(float unscaledDt) override;
  void axisTaken(const std::string& axis, float raw) override;
  void primaryTouchTaken(bool down, Vec2 worldPoint) override;
  void uiInputTaken(const std::vector<UiPointerEvent>& pointers,
                    const std::vector<UiNavigation>& moves) override;
  void pointerTaken(GameObject& target, bool down) override;

 private:
  RecordedInput& add(RecordedInput::Kind kind);
  Engine& engine_;
  InputRecord record_;
  StateDigest digest_;
  std::uint64_t lastEnded_ = 0;
  float screenWidth_ = 0, screenHeight_ = 0;
};

class InputPlayback {
 public:
  InputPlayback(Engine& engine, const InputRecord& record);

  // Queues the input of the frame about to run and returns that frame's length. `problem` is
  // set when an input cannot be given (its object does not exist): the run has diverged.
  double beforeFrame(std::string& problem);
  // After a frame: false when the record has a check for it and the state differs (`expected`
  // and `actual` are then set). The digest runs only on frames with a check.
  bool afterFrame(const StateDigest& digest, std::uint64_t& expected, std::uint64_t& actual);
  // The frame count the record ends at has been reached.
  bool finished() const;
  // The last frame whose check held (0 when none has yet).
  std::uint64_t lastAgreedFrame() const { return lastAgreed_; }

 private:
  Engine& engine_;
  const InputRecord& record_;
  std::size_t nextInput_ = 0, nextCheck_ = 0;
  std::uint64_t lastAgreed_ = 0;
};

}  // namespace aloft
