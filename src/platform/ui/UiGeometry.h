#pragma once
// Where a UI object sits on the screen: the one formula the drawing, the hit tests, the focus
// moves and the scroll views share.

#include "platform/core/Math.h"

namespace aloft {

class GameObject;
class Transform;

struct UiBox {
  Vec2 min, max;  // reference pixels, y down
  Vec2 centre() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
  bool empty() const { return max.x - min.x <= 0 || max.y - min.y <= 0; }
  bool contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
};

// The object's rectangle from its position under the canvas, its UIRect (size, pivot; 100 x 100
// centred without one) and its scale relative to the canvas; `factor` reference pixels a canvas
// unit. `scaleOut` gets that relative scale (texts grow with it).
UiBox ScreenBoxOf(const GameObject& object, const Transform& canvas, float factor,
                  Vec2* scaleOut = nullptr);

// A rectangle in an object's own space (y up, around its position), as UIRect gives it.
struct LocalRect {
  Vec2 min, max;
  Vec2 size() const { return max - min; }
};
LocalRect LocalRectOf(const GameObject& object);

}  // namespace aloft
