#pragma once
// Input delivered at the start of each frame: the virtual joystick's axes ("Horizontal",
// "Vertical"; raw, and smoothed toward raw) and touches on on-screen objects (pointer down and
// up). Backends (desktop, scripts) queue events; the engine dispatches them in the input phase.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace aloft {

class GameObject;

// A pointer (a finger or the mouse) on the screen, in reference pixels (y down), for the UI's
// drags; presses of on-screen objects still come as pointer down / up on the object.
struct UiPointerEvent {
  enum class Phase { Down, Move, Up } phase = Phase::Down;
  long id = 0;
  Vec2 point;
};

// Keys, the d-pad and the stick moving the UI's focus, and the key that presses the focused
// control (Enter, Space, the gamepad's A).
enum class UiNavigation { Up, Down, Left, Right, Submit };

// Sees what each input phase takes, in the order it takes it (a replay recorder).
class InputListener {
 public:
  virtual ~InputListener() = default;
  virtual void frameInput(float unscaledDt) {}
  virtual void axisTaken(const std::string& axis, float raw) {}  // only when it changed
  virtual void primaryTouchTaken(bool down, Vec2 worldPoint) {}  // only when it changed
  virtual void uiInputTaken(const std::vector<UiPointerEvent>& pointers,
                            const std::vector<UiNavigation>& moves) {}
  virtual void pointerTaken(GameObject& target, bool down) {}  // before it is delivered
};

class Input {
 public:
  // Joystick: the raw value is used from the next input phase on.
  void setAxisRaw(std::string_view axis, float value);
  float axisRaw(std::string_view axis) const;
  float axis(std::string_view axis) const;  // smoothed, moves toward raw at `sensitivity`/s
  float sensitivity = 3.0f;

  // Touches on scene objects (on-screen buttons).
  void queuePointerDown(GameObject& target);
  void queuePointerUp(GameObject& target);
  bool isHeld(const GameObject& target) const;

  // A primary touch in world coordinates (drag joysticks); `down` while it is held.
  void setPrimaryTouch(bool down, Vec2 worldPoint);
  bool primaryTouchDown() const { return touchDown_; }
  bool primaryTouchBegan() const { return touchBegan_; }
  Vec2 primaryTouchPoint() const { return touchPoint_; }

  // UI pointers and focus moves, handed to the UI at the start of the next input phase.
  void queueUiPointer(UiPointerEvent event) { uiPointers_.push_back(event); }
  void queueNavigation(UiNavigation move) { navigation_.push_back(move); }
  // The UI system takes them before on-screen objects get their pointer down / up.
  using UiHandler =
      std::function<void(const std::vector<UiPointerEvent>&, const std::vector<UiNavigation>&)>;
  void setUiHandler(UiHandler handler) { uiHandler_ = std::move(handler); }

  // Called by the engine at the start of each frame.
  void dispatch(float unscaledDt);
  // At most one; null to stop.
  // Listeners see every input phase (a replay recorder, a training room's input display).
  void addListener(InputListener* listener);
  void removeListener(InputListener* listener);

 private:
  struct AxisState {
    float pendingRaw = 0, raw = 0, smoothed = 0;
  };
  struct PointerEvent {
    Ref<GameObject> target;
    bool down;
  };
  std::map<std::string, AxisState, std::less<>> axes_;
  std::vector<PointerEvent> events_;
  std::vector<UiPointerEvent> uiPointers_;
  std::vector<UiNavigation> navigation_;
  UiHandler uiHandler_;
  std::vector<InputListener*> listeners_;
  std::vector<Ref<GameObject>> held_;
  bool pendingTouchDown_ = false, touchDown_ = false, touchBegan_ = false;
  Vec2 pendingTouchPoint_, touchPoint_;
};

}  // namespace aloft
