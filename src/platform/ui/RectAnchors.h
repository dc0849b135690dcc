#pragma once
// Anchored placement of a UI object inside its parent's rectangle (the canvas for a top-level
// panel). The anchors are points of the parent rectangle (0,0 lower left, 1,1 upper right); when
// the two anchors differ on an axis the object stretches with the parent on that axis. The pivot
// is the point of the object that sits `anchoredPosition` away from the anchors' reference
// point, and `sizeDelta` is added to the stretched size (or is the size, with equal anchors).
// Resolved every frame before drawing; it writes the object's position and UIRect, so game code
// keeps reading positions from the transform. Children of a layout group are placed by the
// group instead.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/UiGeometry.h"
#include "platform/ui/UiLayoutPart.h"

namespace aloft {

class RectAnchors : public UiLayoutPart {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  // Places the object inside `parent` (the parent's rectangle in its own space).
  void resolve(const LocalRect& parent);
  // The size and local position `resolve` gives for that parent rectangle.
  Vec2 sizeIn(const LocalRect& parent) const;
  Vec2 positionIn(const LocalRect& parent) const;
};

}  // namespace aloft
