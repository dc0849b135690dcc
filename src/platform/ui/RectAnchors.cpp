/*
 * Turns anchors, pivot and offsets into a size and a local position, which resolve() writes to the
 * object's UIRect and transform. The parent's rectangle must already be final, because both
 * results are computed from it.
 */
#include "platform/ui/RectAnchors.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registrar.h"
#include "platform/core/Transform.h"
#include "platform/render/Canvas.h"

namespace aloft {

Vec2 RectAnchors::sizeIn(const LocalRect& parent) const {
  const Vec2 p = parent.size();
  return {(anchorMax.x - anchorMin.x) * p.x + sizeDelta.x,
          (anchorMax.y - anchorMin.y) * p.y + sizeDelta.y};
}

Vec2 RectAnchors::positionIn(const LocalRect& parent) const {
  const Vec2 p = parent.size();
  // The pivot picks the point between the anchors: anchors 0 and 1 with pivot 0.5, in a parent
  // from -200 to 200, give -200 + 0.5 * 400 = 0.
  const Vec2 ref{parent.min.x + Lerp(anchorMin.x, anchorMax.x, pivot.x) * p.x,
                 parent.min.y + Lerp(anchorMin.y, anchorMax.y, pivot.y) * p.y};
  return ref + anchoredPosition;
}

void RectAnchors::resolve(const LocalRect& parent) {
  UIRect* rect = getComponent<UIRect>();
  if (!rect) rect = &gameObject().addComponent<UIRect>();
  rect->size = sizeIn(parent);
  rect->pivot = pivot;
  const Vec2 at = positionIn(parent);
  // z keeps its value.
  Vec3& local = transform().localPosition;
  local.x = at.x;
  local.y = at.y;
}

}  // namespace aloft

using aloft::RectAnchors;

ALOFT_REFLECT(RectAnchors) {
  r.noCallbacks();
  ALOFT_MEMBER(anchorMin);
  ALOFT_MEMBER(anchorMax);
  ALOFT_MEMBER(pivot);
  ALOFT_MEMBER(anchoredPosition);
  ALOFT_MEMBER(sizeDelta);
}
