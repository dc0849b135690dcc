/*
 * Registers the shape component's nine fields for reflection and marks it as having no callbacks,
 * since it only holds data.
 */
#include "platform/render/ShapeRenderer.h"

#include "platform/core/Registrar.h"

using aloft::ShapeRenderer;

ALOFT_REFLECT(ShapeRenderer) {
  r.noCallbacks();
  ALOFT_MEMBER(shape);
  ALOFT_MEMBER(size);
  ALOFT_MEMBER(points);
  ALOFT_MEMBER(color);
  ALOFT_MEMBER(color2);
  ALOFT_MEMBER(gradient);
  ALOFT_MEMBER(cornerRadius);
  ALOFT_MEMBER(thickness);
  ALOFT_MEMBER(sortingOrder);
}
