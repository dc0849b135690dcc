#pragma once
// Draws a named picture (see Pictures.h), or a plain rectangle when the name is empty, centred
// on its object in world units, tinted by `color`.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Assets.h"

namespace aloft {

class SpriteRenderer : public Component {
 public:
  Sprite sprite;
  Color color = Color::White();
  Vec2 size{1, 1};  // world units before the object's scale
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;  // higher draws later (in front)
};

}  // namespace aloft
