#pragma once
// A 64-bit digest of the fight as it stands after a frame: both fighters (pose, velocity,
// health, chakra, timers, animator state and parameters), the match clock, the engine's times,
// the random source's state and every physics body (so live projectiles count). Two runs with
// the same content, seed and inputs give the same digest frame by frame, on any machine and in
// any build: floats enter as their exact bits (with -0 taken as 0 and every NaN as one NaN) and
// everything is visited in creation order. Outside a fight it covers what exists (times,
// randomness, bodies).

#include <cstdint>

namespace aloft {

class Engine;

std::uint64_t FightStateHash(Engine& engine);

}  // namespace aloft
