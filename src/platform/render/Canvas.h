#pragma once
// Screen-space UI. The descendants of an object with a Canvas draw over the world at the
// reference resolution of 1280 x 720: transform positions are reference pixels from the screen's
// centre (y up), sizes come from each object's UIRect. Canvases draw by sortingOrder, and inside
// one canvas parents draw before their children, in child order.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace aloft {

class Canvas : public Component {
 public:
  int sortingOrder = 0;
};

// The size of a UI object in reference pixels, and the point of it that sits on its position
// (0,0 lower left, 0.5,0.5 centre, 1,1 upper right). Objects without one are 100 x 100, centred.
class UIRect : public Component {
 public:
  Vec2 size{100, 100};
  Vec2 pivot{0.5f, 0.5f};
};

}  // namespace aloft
