#pragma once
// Turns SDL events into the engine's input: touches and the mouse press the topmost on-screen
// control under them (or drive a floating joystick on the left half), several at once; the
// keyboard moves the joystick axes (WASD, arrows) and presses bound on-screen buttons; a game
// controller's left stick and face buttons do the same.

#include <SDL.h>

#include <map>
#include <vector>

#include "platform/camera/CameraBrain.h"
#include "platform/core/Ref.h"
#include "platform/render/SceneDrawer.h"
#include "platform/render/VirtualJoystick.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/Letterbox.h"

namespace aloft {

class Engine;
class GameObject;
class DrawList;

class SdlInput {
 public:
  SdlInput(Engine& engine, std::vector<KeyBinding>& bindings);
  ~SdlInput();

  // Handles one event; returns true when the game should quit.
  bool handle(const SDL_Event& e, const Letterbox& box, const FrameLayout& layout,
              const CameraView& view);
  // Sends the joystick axes for this frame (call once per frame, before the engine's frame).
  void sendAxes();
  bool fullscreenToggleRequested();
  // The floating joystick and the keys of the shown buttons, over the frame; the key list in the
  // panel named `controlsPanel` while it is shown.
  void drawOverlay(DrawList& list, const FrameLayout& layout, const std::string& controlsPanel);

  static constexpr float kJoystickRadius = 90;  // reference pixels for a full deflection

 private:
  struct Pointer {
    Ref<GameObject> target;
    bool joystick = false;
    Vec2 origin, current;
    Ref<VirtualJoystick> stick;  // the scene's joystick it drives, if it has one
    Vec3 restore;                // where a floating joystick goes back to
    bool moved = false;
  };
  float radiusOf(const Pointer& p) const;
  void pointerDown(long id, Vec2 ref, const FrameLayout& layout, const CameraView& view);
  void pointerMove(long id, Vec2 ref, const CameraView& view);
  void pointerUp(long id, const CameraView& view);
  // False when the binding finds nothing to press now.
  bool press(KeyBinding& binding, int source);
  void release(int source);
  void updatePrimaryTouch(const CameraView& view);

  Engine& engine_;
  std::vector<KeyBinding>& bindings_;
  std::map<long, Pointer> pointers_;
  std::map<int, Ref<GameObject>> heldButtons_;  // key code or gamepad button -> pressed object
  bool left_ = false, right_ = false, up_ = false, down_ = false;
  Vec2 stick_;
  std::vector<SDL_GameController*> pads_;
  bool toggleFullscreen_ = false;
};

}  // namespace aloft
