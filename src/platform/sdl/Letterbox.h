#pragma once
// Where the 1280 x 720 reference screen sits in the window: scaled to fit, centred, with bars.

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace aloft {

struct Letterbox {
  float scale = 1, offsetX = 0, offsetY = 0;
  int windowWidth = 1280, windowHeight = 720;

  static Letterbox Fit(int width, int height) {
    Letterbox b;
    b.windowWidth = width;
    b.windowHeight = height;
    b.scale = std::fmin(width / kReferenceWidth, height / kReferenceHeight);
    if (b.scale <= 0) b.scale = 1;
    b.offsetX = (width - kReferenceWidth * b.scale) * 0.5f;
    b.offsetY = (height - kReferenceHeight * b.scale) * 0.5f;
    return b;
  }
  Vec2 toWindow(Vec2 r) const { return {r.x * scale + offsetX, r.y * scale + offsetY}; }
  Vec2 toReference(Vec2 w) const { return {(w.x - offsetX) / scale, (w.y - offsetY) / scale}; }
};

}  // namespace aloft
