#pragma once
// Wallet arithmetic. Coins and gems are int32 in the save file; a sum past the limit stops at
// it instead of wrapping round (which would also be undefined behaviour).

#include <cstdint>
#include <limits>

// `value` + `amount`, held within int32.
inline int SaturatingAdd(int value, std::int64_t amount) {
  const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

// `value` + `times` x `amount` (the tripled rewards), held within int32.
inline int SaturatingAddTimes(int value, int times, int amount) {
  return SaturatingAdd(value, static_cast<std::int64_t>(times) * amount);
}
