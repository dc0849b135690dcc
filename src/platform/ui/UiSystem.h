#pragma once
// The UI's part of the frame. In the render phase (headless runs included) it resolves every
// canvas's layout (anchors, layout groups, fitted texts, scroll views) and keeps the frame's
// rectangles for hit tests; in the input phase it turns pointer moves into scroll-view drags (a
// drag past the threshold takes the touch from the button under it) and key presses into focus
// moves. `screen` is the visible screen; the desktop sets it from the window's shape.

#include <map>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/input/Input.h"
#include "platform/render/SceneDrawer.h"
#include "platform/ui/CanvasScaler.h"

namespace aloft {

class FocusManager;
class ScrollRect;

// Resolves anchors, layout groups, fitted texts and scroll views of every shown canvas, parents
// before children.
void ResolveUiLayout(Engine& engine, const UiScreen& screen);

class UiSystem : public EngineSystem {
 public:
  explicit UiSystem(Engine& engine);
  ~UiSystem() override;

  UiScreen screen;
  // The rectangles of the last laid-out frame (gathered when first asked for after a layout).
  const FrameLayout& layout();
  // Lays out the UI now (the render phase does it every frame).
  void refresh();
  // The first shown, enabled focus manager of the scene, or null.
  FocusManager* focusManager() const;

  // The game asked to close (the main menu's quit); the desktop loop ends when it sees it.
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  void render() override;
  void sceneUnloading() override { pointers_.clear(); }

 private:
  struct Pointer {
    Ref<GameObject> hit;
    Ref<ScrollRect> scroll;
    Vec2 start;
    bool dragging = false;
  };
  void handle(const std::vector<UiPointerEvent>& pointers, const std::vector<UiNavigation>& moves);
  void pointer(const UiPointerEvent& e);
  void closeDropDownsAway(GameObject* hit);

  Engine& engine_;
  FrameLayout layout_;
  bool layoutStale_ = true;
  std::map<long, Pointer> pointers_;
  bool quitRequested_ = false;
};

}  // namespace aloft
