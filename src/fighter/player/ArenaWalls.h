#pragma once
// The arena's side walls as the player's moves see them: the x range between the inner faces
// of the edge colliders tagged "kam" (left) and "kam2" (right).

#include <optional>

namespace aloft {
class Engine;
class GameObject;
}  // namespace aloft

struct ArenaWallsX {
  float left = 0, right = 0;  // inner faces, left < right

  // x kept so that a body reaching `reach` either side of its centre stays clear of both walls.
  float clamp(float x, float reach = 0) const {
    const float lo = left + reach, hi = right - reach;
    if (lo > hi) return 0.5f * (left + right);
    return x < lo ? lo : x > hi ? hi : x;
  }
};

// Empty when the scene lacks either wall (a test scene, a menu).
std::optional<ArenaWallsX> FindArenaWalls(aloft::Engine& engine);

// How far the object's own collider reaches from its centre whichever way it is turned (half
// its longest side, or its radius); 0 without a collider.
float BodyReach(aloft::GameObject& body);
