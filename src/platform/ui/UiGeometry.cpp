/*
 * Computes a UI object's rectangle, on the screen or in its own space, from its UIRect or a
 * default one. Screen boxes are measured from the middle of the reference screen, with y turned
 * downwards.
 */
#include "platform/ui/UiGeometry.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Canvas.h"
#include "platform/render/DrawList.h"

namespace aloft {

UiBox ScreenBoxOf(const GameObject& o, const Transform& canvas, float factor, Vec2* scaleOut) {
  const Transform& t = o.transform();
  Vec3 local = canvas.inverseTransformPoint(t.position());
  Vec3 cs = canvas.lossyScale(), os = t.lossyScale();
  // A canvas flattened to zero on an axis counts as relative scale 1, which avoids a division by
  // zero.
  Vec2 scale{cs.x != 0 ? os.x / cs.x : 1, cs.y != 0 ? os.y / cs.y : 1};
  if (scaleOut) *scaleOut = scale;
  const UIRect* rect = o.getComponent<UIRect>();
  Vec2 size = rect ? rect->size : Vec2{100, 100};
  Vec2 pivot = rect ? rect->pivot : Vec2{0.5f, 0.5f};
  // A mirrored object still gets a box with min below max.
  size = {size.x * std::fabs(scale.x) * factor, size.y * std::fabs(scale.y) * factor};
  UiBox b;
  // At factor 2, a 100-unit-tall centred object 50 units up has its top 100 + 100 = 200 pixels
  // above the middle.
  b.min = {kReferenceWidth * 0.5f + local.x * factor - pivot.x * size.x,
           kReferenceHeight * 0.5f - (local.y * factor + (1 - pivot.y) * size.y)};
  b.max = b.min + size;
  return b;
}

LocalRect LocalRectOf(const GameObject& o) {
  const UIRect* rect = o.getComponent<UIRect>();
  Vec2 size = rect ? rect->size : Vec2{100, 100};
  Vec2 pivot = rect ? rect->pivot : Vec2{0.5f, 0.5f};
  return {{-pivot.x * size.x, -pivot.y * size.y}, {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y}};
}

}  // namespace aloft
