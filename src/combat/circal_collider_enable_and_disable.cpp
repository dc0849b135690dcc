/*
 * Both animation events go through one lookup, which finds the circle collider on first need and
 * keeps it, so that either event does nothing when there is no collider.
 */
#include "combat/circal_collider_enable_and_disable.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registrar.h"

void circal_collider_enable_and_disable::start() { hitBox(); }

// An animation event may come before the first start phase; the lookup then happens here.
aloft::CircleCollider2D* circal_collider_enable_and_disable::hitBox() {
  // While the search finds nothing, circle stays empty and the next call searches again.
  if (!circle) circle = gameObject().getComponentInChildren<aloft::CircleCollider2D>();
  return circle.get();
}

void circal_collider_enable_and_disable::enable_circle_collider() {
  if (auto* c = hitBox()) c->setEnabled(true);
}

void circal_collider_enable_and_disable::disable_circle_collider() {
  if (auto* c = hitBox()) c->setEnabled(false);
}

ALOFT_REFLECT(circal_collider_enable_and_disable) {
  ALOFT_MEMBER(circle);
  ALOFT_MEMBER(enable_circle_collider);
  ALOFT_MEMBER(disable_circle_collider);
}
