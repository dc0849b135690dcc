/*
 * Registers the sprite component's six fields for reflection and marks it as having no callbacks.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Registrar.h"

using aloft::SpriteRenderer;

ALOFT_REFLECT(SpriteRenderer) {
  r.noCallbacks();
  ALOFT_MEMBER(sprite);
  ALOFT_MEMBER(color);
  ALOFT_MEMBER(size);
  ALOFT_MEMBER(flipX);
  ALOFT_MEMBER(flipY);
  ALOFT_MEMBER(sortingOrder);
}
