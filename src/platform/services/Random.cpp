/*
 * Turns one 256-bit state into whole and fractional numbers; Random forwards component code to the
 * running engine's source. Both kinds of draw go through next(), so they share one sequence and
 * the order of calls decides the results.
 */
#include "platform/services/Random.h"

#include "platform/core/Engine.h"

namespace aloft {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

// splitmix advances s on every call, so the four words differ and even seed 0 avoids the all-zero
// state, which next() could never leave.
void RandomSource::seed_(std::uint64_t s) {
  for (auto& word : state_) word = splitmix(s);
}

// xoshiro256**: fast, and the same sequence everywhere.
std::uint64_t RandomSource::next() {
  const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  return result;
}

int RandomSource::range(int lo, int hiInclusive) {
  if (hiInclusive <= lo) return lo;
  // Widened first because hi - lo can overflow an int. For 1 to 6 the span is 6 and limit a
  // multiple of 6, so r % 6 favours no value.
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(hiInclusive) - lo) + 1;
  // Rejection sampling keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t r;
  do {
    r = next();
  } while (r >= limit);
  return static_cast<int>(lo + static_cast<std::int64_t>(r % span));
}

// The top 24 bits give 0 to 16777215, so both 0 and 1 can come out.
float RandomSource::value01() { return static_cast<float>((next() >> 40) * (1.0 / 16777215.0)); }

float RandomSource::range(float lo, float hi) { return lo + (hi - lo) * value01(); }

int Random::Range(int lo, int hiInclusive) {
  return Engine::require().random().range(lo, hiInclusive);
}
float Random::Range(float lo, float hi) { return Engine::require().random().range(lo, hi); }

}  // namespace aloft
