#pragma once
// Moving between controls without touching them. Arrow keys, the d-pad and the stick move the
// focus to the nearest selectable control in that direction among the shown, interactable
// buttons and drop-downs under this component's object (put it on the canvas or on a panel);
// Enter, Space or the gamepad's A press the focused one. A control inside a scroll view is
// scrolled into view when it takes the focus. The renderer outlines the focused control while
// the keys are in use; a touch or click hides the outline (and focuses what it pressed).

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/input/Input.h"

namespace aloft {

class GameObject;
struct FrameLayout;
struct UiElement;

class FocusManager : public Component {
 public:
  Ref<GameObject> firstSelected;  // focused by the first move; else the upper-left control
  Ref<GameObject> focused;
  Color outlineColor{1, 0.82f, 0.2f, 1};
  float outlineWidth = 4;
  bool outlineVisible = false;

  // One key press: moves (or presses) using the rectangles of the last laid-out frame.
  void navigate(UiNavigation move, const FrameLayout& layout);
  // Presses the focused control.
  void submit();
  // The same moves for scripts and bindings, on the UI's current layout.
  void moveUp() { navigateNow(UiNavigation::Up); }
  void moveDown() { navigateNow(UiNavigation::Down); }
  void moveLeft() { navigateNow(UiNavigation::Left); }
  void moveRight() { navigateNow(UiNavigation::Right); }
  // Whether `object` can take the focus (shown, interactable, under this manager).
  bool isSelectable(const GameObject& object) const;
  // A touch pressed `object`: it takes the focus quietly.
  void pointerPressed(GameObject& object);
  // A panel giving the focus to one of its controls (or handing it back when it goes).
  void focus(GameObject* object);
  // A control given the focus before it was first laid out (a panel easing in) is remembered
  // where it is drawn, so that a move after it went starts there.
  void lateUpdate() override;

 private:
  void navigateNow(UiNavigation move);
  std::vector<const UiElement*> candidates(const FrameLayout& layout) const;
  void reveal(const UiElement& element, const FrameLayout& layout);
  void remember(const UiElement& element);
  // Where the focused control last stood: a move after it went (its panel closed, it hid)
  // lands on the control nearest to that spot.
  Vec2 lastCentre_;
  bool haveLast_ = false;
  bool rememberFocused_ = false;
};

}  // namespace aloft
