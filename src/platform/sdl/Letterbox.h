#pragma once
// Where the 1280 x 720 reference screen sits in the window: scaled to fit, centred, with bars.
// A window wider than 16:9 shows more on both sides, up to `widestAspect` (the UI's anchored
// panels reach out to the visible edges); beyond that come bars.

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace aloft {

struct Letterbox {
  float scale = 1, offsetX = 0, offsetY = 0;
  int windowWidth = 1280, windowHeight = 720;
  // The visible part of the reference frame, from x = viewMinX, viewWidth wide (720 high).
  float viewMinX = 0, viewWidth = kReferenceWidth;

  static Letterbox Fit(int width, int height, float widestAspect = 16.0f / 9.0f) {
    Letterbox b;
    b.windowWidth = width;
    b.windowHeight = height;
    b.scale = std::fmin(width / kReferenceWidth, height / kReferenceHeight);
    if (b.scale <= 0) b.scale = 1;
    b.offsetX = (width - kReferenceWidth * b.scale) * 0.5f;
    b.offsetY = (height - kReferenceHeight * b.scale) * 0.5f;
    const float seen = std::fmin(width / b.scale, kReferenceHeight * widestAspect);
    b.viewWidth = std::fmax(kReferenceWidth, seen);
    b.viewMinX = (kReferenceWidth - b.viewWidth) * 0.5f;
    return b;
  }
  Vec2 toWindow(Vec2 r) const { return {r.x * scale + offsetX, r.y * scale + offsetY}; }
  Vec2 toReference(Vec2 w) const { return {(w.x - offsetX) / scale, (w.y - offsetY) / scale}; }
  // The window's x of the visible area's left edge, and its width in window pixels.
  float viewLeft() const { return offsetX + viewMinX * scale; }
  float viewPixels() const { return viewWidth * scale; }
};

}  // namespace aloft
