/*
 * Exposes the order of canvases and the size and pivot of UI rectangles to reflection.
 */
#include "platform/render/Canvas.h"

#include "platform/core/Registrar.h"

using aloft::Canvas;
using aloft::UIRect;

ALOFT_REFLECT(Canvas) {
  r.noCallbacks();
  ALOFT_MEMBER(sortingOrder);
}

ALOFT_REFLECT(UIRect) {
  r.noCallbacks();
  ALOFT_MEMBER(size);
  ALOFT_MEMBER(pivot);
}
