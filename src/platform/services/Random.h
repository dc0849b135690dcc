#pragma once
// Uniform random numbers from a seeded generator, the same on every platform.

#include <cstdint>

namespace aloft {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 1) { seed_(seed); }
  void seed(std::uint64_t s) { seed_(s); }
  // A whole number from lo to hi, both ends included (lo when hi < lo).
  int range(int lo, int hiInclusive);
  // A number in [lo, hi].
  float range(float lo, float hi);
  float value01();
  std::uint64_t next();
  // The generator's whole state (the fight's state hash reads it).
  const std::uint64_t (&state() const)[4] { return state_; }

 private:
  void seed_(std::uint64_t s);
  std::uint64_t state_[4] = {};
};

// The running engine's source, for component code.
struct Random {
  static int Range(int lo, int hiInclusive);
  static float Range(float lo, float hi);
};

}  // namespace aloft
