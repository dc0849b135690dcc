#pragma once
// The two moves of a knock-down slide, in the x-y plane; the moved position gets depth 0.

#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace combat {

// Moves `who` along the line from `from` through it, by `distance`. Nothing moves when the two
// stand on the same point (there is no line).
inline void MoveAway(aloft::Transform& who, aloft::Vec3 from, float distance) {
  aloft::Vec3 p = who.position();
  aloft::Vec2 dir = (p.xy() - from.xy()).normalized();
  who.setPosition({p.x + dir.x * distance, p.y + dir.y * distance, 0});
}

// Moves `who` towards `to` by at most `distance`, stopping there.
inline void MoveToward(aloft::Transform& who, aloft::Vec3 to, float distance) {
  aloft::Vec3 p = who.position();
  aloft::Vec3 next = aloft::MoveTowards({p.x, p.y, 0}, {to.x, to.y, 0}, distance);
  who.setPosition({next.x, next.y, 0});
}

}  // namespace combat
