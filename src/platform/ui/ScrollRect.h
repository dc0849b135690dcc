#pragma once
// A scroll view: its object is the viewport, `content` (a child of it, usually sized by a layout
// group's fitContent) moves inside. Touch or mouse drags move the content (past a small
// threshold, so a tap on a button inside still presses it); on release it flings on and slows
// down, or with `snap` settles on the nearest page (one viewport, or `snapStep`) or the next one
// when flicked. Edges are elastic (pulled content springs back) or clamped. Children are clipped
// to the viewport when drawn and when touched. Time is the unscaled frame time, so a paused game
// still scrolls.
//
// The normalised positions (0 left / bottom, 1 right / top) can be read and written by scripts
// and content; the content's own position (transform) is the truth, so game code may move it.
// `onValueChanged` bindings run in the late update of every frame the content moved.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiGeometry.h"
#include "platform/ui/UiLayoutPart.h"
#include "platform/ui/Widgets.h"

namespace aloft {

class ScrollRect : public UiLayoutPart {
 public:
  Ref<GameObject> content;
  bool horizontal = true;
  bool vertical = true;
  bool elastic = true;      // false: clamped at the edges
  float elasticity = 0.1f;  // seconds an over-pulled edge takes to come (mostly) back
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the fling speed left after a second
  float dragThreshold = 10;         // reference pixels a touch moves before it drags
  bool snap = false;
  Vec2 snapStep;             // page size per axis; 0: the viewport's size
  float snapSeconds = 0.2f;  // time to settle on a page (most of the way)
  float flickSpeed = 400;    // a release faster than this (pixels/s) turns the page
  float horizontalNormalizedPosition = 0;
  float verticalNormalizedPosition = 1;
  std::vector<ButtonBinding> onValueChanged;
  Vec2 velocity;  // of the content, local units per second
  bool dragging = false;

  // A drag in screen reference pixels (y down); `pixelsPerUnit` converts them to local units.
  void beginDrag(Vec2 point, float pixelsPerUnit);
  void drag(Vec2 point);
  void endDrag();

  Vec2 contentPosition() const;
  void setContentPosition(Vec2 local);
  // Axis 0 horizontal, 1 vertical.
  float normalizedPosition(int axis) const;
  void setNormalizedPosition(int axis, float value);
  void setHorizontalPosition(float value) { setNormalizedPosition(0, value); }
  void setVerticalPosition(float value) { setNormalizedPosition(1, value); }
  // Pages along the scrolling axis (horizontal when both scroll).
  int page() const;
  int pageCount() const;
  void goToPage(int page);
  void nextPage() { goToPage(page() + 1); }
  void previousPage() { goToPage(page() - 1); }
  // A mouse wheel turned by `notches` (positive: up, away from the player) over the view:
  // scrolls a notch's worth of reference pixels, or a page when it snaps.
  void wheel(float notches, float pixelsPerUnit);
  // Scrolls so that `box` (screen pixels) is inside the viewport `viewport`.
  void scrollToShow(const UiBox& box, const UiBox& viewport, float pixelsPerUnit);

  void update() override;
  void lateUpdate() override;
  // Run by the layout pass once the content's size is known.
  void afterLayout();

 private:
  struct Range {
    Vec2 min, max;  // of the content's position
  };
  Range range() const;
  int scrollAxis() const { return horizontal || !vertical ? 0 : 1; }
  float step(int axis) const;
  float offset(int axis, Vec2 pos, const Range& r) const;  // 0 at the start, grows as it scrolls
  float positionAt(int axis, float offset, const Range& r) const;
  int pageAt(int axis, float offset, const Range& r) const;
  void syncFields();

  Vec2 dragStartContent_, dragStartPointer_;
  float pixelsPerUnit_ = 1;
  Vec2 moves_[3];
  int moveCount_ = 0;
  Vec2 lastFramePosition_;
  bool snapping_ = false;
  Vec2 snapTarget_;
  int pageAtDragStart_ = 0;
  bool placed_ = false;
  float lastH_ = 0, lastV_ = 1;
  Vec2 lastNotified_;
};

}  // namespace aloft
