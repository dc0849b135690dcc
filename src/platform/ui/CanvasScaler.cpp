/*
 * Derives the size of the UI screen from an aspect ratio and fits a canvas to it. A canvas without
 * an enabled scaler or a positive reference resolution keeps the space as first set up, with the
 * full screen size.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Registrar.h"

namespace aloft {

UiScreen UiScreen::WithAspect(float aspect) {
  UiScreen s;
  // Written as a negation so that NaN is caught along with zero and negative values; clamp would
  // let it through.
  if (!(aspect > 0)) aspect = kNarrowestAspect;
  s.width = kReferenceHeight * std::clamp(aspect, kNarrowestAspect, kWidestAspect);
  return s;
}

CanvasSpace CanvasSpaceOf(const GameObject& canvas, const UiScreen& screen) {
  CanvasSpace space;
  space.size = {screen.width, screen.height};
  const CanvasScaler* scaler = canvas.getComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return space;
  const Vec2 ref = scaler->referenceResolution;
  if (ref.x <= 0 || ref.y <= 0) return space;
  // Blend in log space, so half-way between a 2x and a 0.5x fit is 1x.
  const float logW = std::log2(screen.width / ref.x), logH = std::log2(screen.height / ref.y);
  space.factor = std::exp2(Lerp(logW, logH, Clamp01(scaler->matchWidthOrHeight)));
  // A screen twice the reference in both directions gives a factor of 2 and a canvas of exactly
  // the reference size.
  space.size = {screen.width / space.factor, screen.height / space.factor};
  return space;
}

}  // namespace aloft

using aloft::CanvasScaler;

ALOFT_REFLECT(CanvasScaler) {
  r.noCallbacks();
  ALOFT_MEMBER(referenceResolution);
  ALOFT_MEMBER(matchWidthOrHeight);
}
