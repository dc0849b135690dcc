#pragma once
// Draws a shape centred on its object, in world units (or reference pixels under a Canvas):
//   "rect" (size), "roundedRect" (size, cornerRadius), "circle" / "ellipse" (size is the
//   diameter), "ring" (size.x the diameter, thickness), "glow" (a disc fading from `color` at
//   the centre to `color2` at the rim), "polygon" (points, local), "line" (points, thickness).
// `gradient` "vertical" runs from `color` at the bottom to `color2` at the top, "horizontal"
// from left to right; "none" fills with `color`.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace aloft {

class ShapeRenderer : public Component {
 public:
  std::string shape = "rect";
  Vec2 size{1, 1};
  std::vector<Vec2> points;
  Color color = Color::White();
  Color color2 = Color::White();
  std::string gradient = "none";
  float cornerRadius = 0;
  float thickness = 0.1f;
  int sortingOrder = 0;
};

}  // namespace aloft
