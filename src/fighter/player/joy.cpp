/*
 * Turns the primary touch into movement: update records where the touch began and where it is now,
 * and fixedUpdate moves the object and the knob from those two points.
 */
#include "fighter/player/joy.h"

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/input/Input.h"

namespace {

void Place(const aloft::Ref<aloft::SpriteRenderer>& sprite, aloft::Vec2 at) {
  if (sprite) sprite->transform().setPosition({at.x, at.y, 0});
}

void Show(const aloft::Ref<aloft::SpriteRenderer>& sprite) {
  if (sprite) sprite->setEnabled(true);
}

}  // namespace

void joy::update() {
  const aloft::Input& input = engine().input();
  if (input.primaryTouchBegan()) {
    pointA = input.primaryTouchPoint();
    Place(circle, -pointA);
    Place(outerCircle, -pointA);
    Show(circle);
    Show(outerCircle);
  }
  touchStart = input.primaryTouchDown();
  if (touchStart) pointB = input.primaryTouchPoint();
}

void joy::fixedUpdate() {
  if (!touchStart) return;
  aloft::Vec2 offset = pointB - pointA;
  // Shorter drags keep their length: (0.3, 0.4) gives half speed, 2.5 units per second at the
  // default 5, while (3, 4) is cut to (0.6, 0.8) for full speed.
  if (offset.length() > 1) offset = offset.normalized();
  if (player) {
    // Along the moved object's own axes (its turn, not its mirroring).
    aloft::Vec2 step =
        aloft::Rotate(offset * (speed * aloft::Time::deltaTime()), player->rotation());
    player->translate({step.x, step.y, 0});
  }
  Place(circle, -(pointA + offset));
}

ALOFT_REFLECT(joy) {
  ALOFT_MEMBER(player);
  ALOFT_MEMBER(speed);
  ALOFT_MEMBER(touchStart);
  ALOFT_MEMBER(pointA);
  ALOFT_MEMBER(pointB);
  ALOFT_MEMBER(circle);
  ALOFT_MEMBER(outerCircle);
}
