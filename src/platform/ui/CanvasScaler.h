#pragma once
// How big a canvas is. The screen is 720 reference pixels high and, on a wide window, wider than
// 1280 (up to 21:9); a canvas without a scaler spans it in reference pixels. With a scaler, the
// canvas is laid out at its reference resolution and scaled to the screen, matching the screen's
// width (match 0), its height (match 1) or a blend of both; anchored panels then stretch over
// what is left.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace aloft {

class GameObject;

// The part of the reference frame the player sees: centred on (640, 360), `width` x `height`.
struct UiScreen {
  float width = kReferenceWidth;
  float height = kReferenceHeight;
  static constexpr float kNarrowestAspect = 16.0f / 9.0f;
  static constexpr float kWidestAspect = 21.0f / 9.0f;
  // A screen of this width-to-height ratio (clamped to 16:9 .. 21:9), 720 pixels high.
  static UiScreen WithAspect(float aspect);
  Vec2 min() const {
    return {(kReferenceWidth - width) * 0.5f, (kReferenceHeight - height) * 0.5f};
  }
  Vec2 max() const {
    return {(kReferenceWidth + width) * 0.5f, (kReferenceHeight + height) * 0.5f};
  }
};

class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 1;  // 0: fit the width, 1: fit the height
};

// A canvas's rectangle in its own units (centred on its origin) and how many reference pixels
// one of those units covers.
struct CanvasSpace {
  Vec2 size{kReferenceWidth, kReferenceHeight};
  float factor = 1;
};
CanvasSpace CanvasSpaceOf(const GameObject& canvas, const UiScreen& screen);

}  // namespace aloft
