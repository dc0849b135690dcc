/*
 * Finds the free x range between the arena's two tagged walls and measures how far a body's
 * collider reaches from its centre, both in world units. The two results fit together in
 * ArenaWallsX::clamp, which takes the reach as its margin.
 */
#include "fighter/player/ArenaWalls.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"

namespace {

// Half the wall's width in world units; a wall without a box collider is a line at its centre.
float HalfWidth(aloft::GameObject& wall) {
  auto* box = wall.getComponent<aloft::BoxCollider2D>();
  if (!box) return 0;
  return 0.5f * box->size.x * std::fabs(wall.transform().lossyScale().x);
}

}  // namespace

std::optional<ArenaWallsX> FindArenaWalls(aloft::Engine& engine) {
  aloft::GameObject* left = engine.findWithTag("kam");
  aloft::GameObject* right = engine.findWithTag("kam2");
  if (!left || !right) return std::nullopt;
  ArenaWallsX walls;
  // A left wall centred at x = -50 with a box 4 wide at scale 1.5 has a half width of 3, so its
  // inner face is at -47.
  walls.left = left->transform().position().x + HalfWidth(*left);
  walls.right = right->transform().position().x - HalfWidth(*right);
  // Walls that touch or overlap count as missing, which keeps left < right in every returned
  // range.
  if (walls.left >= walls.right) return std::nullopt;
  return walls;
}

float BodyReach(aloft::GameObject& body) {
  const aloft::Vec3 scale = body.transform().lossyScale();
  const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
  if (auto* box = body.getComponent<aloft::BoxCollider2D>())
    return 0.5f * std::fmax(std::fabs(box->size.x) * sx, std::fabs(box->size.y) * sy);
  if (auto* circle = body.getComponent<aloft::CircleCollider2D>())
    return circle->radius * std::fmax(sx, sy);
  return 0;
}
