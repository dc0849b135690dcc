// Floats in the game's texts read as they always have: the shortest digits that give the same
// float back, E notation only for very large or very small numbers, whatever the locale.

#include "state/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(DefaultFloatText, ShowsTheShortestDigitsThatReadBackAsTheSameFloat) {
  const struct {
    float value;
    const char* text;
  } kCases[] = {
      {0.0f, "0"},
      {-0.0f, "-0"},
      {90.0f, "90"},
      {0.3f * 100, "30.000002"},  // the loading line's second frame
      {0.6f * 100, "60.000004"},
      {0.1f, "0.1"},
      {-2.5f, "-2.5"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {1234567.0f, "1234567"},
      {12345678.0f, "12345678"},
      {100000000.0f, "1E+08"},
      {123456789.0f, "1.2345679E+08"},
      {std::numeric_limits<float>::max(), "3.4028235E+38"},
      {std::numeric_limits<float>::denorm_min(), "1E-45"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
      {std::nanf(""), "NaN"},
  };
  for (const auto& c : kCases) EXPECT_EQ(DefaultFloatText(c.value), c.text) << c.text;
}

}  // namespace
