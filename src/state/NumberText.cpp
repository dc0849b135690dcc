#include "state/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// A float's general format shows up to this many integer digits before it turns to E notation.
constexpr int kFloatPrecision = 7;

// The shortest digits that read back as the same float, in scientific form ("d.ddde+XX").
std::string ShortestScientific(float value) {
  char buffer[32];
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
  // The browser build's C++ library has no floating-point to_chars: try more digits until the
  // text reads back as the same float, which gives the same digits as to_chars.
  for (int precision = 0; precision < 9; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*e", precision, static_cast<double>(value));
    if (std::strtof(buffer, nullptr) == value) break;
  }
  return buffer;
#else
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  return std::string(buffer, result.ptr);
#endif
}

}  // namespace

std::string DefaultFloatText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

  // The shortest round-trip digits, as "d.ddde+XX".
  std::string scientific = ShortestScientific(value);

  std::string out;
  std::size_t pos = 0;
  if (scientific[0] == '-') {
    out = "-";
    pos = 1;
  }
  const std::size_t e = scientific.find('e');
  std::string digits;
  for (std::size_t i = pos; i < e; ++i)
    if (scientific[i] != '.') digits += scientific[i];
  const int exponent = std::atoi(scientific.c_str() + e + 1);

  if (digits == "0") return out + "0";  // zero (and negative zero) has no exponent

  const int integerDigits = exponent + 1;  // digits before the decimal point
  const int maxDigits = std::max(static_cast<int>(digits.size()), kFloatPrecision);
  if (integerDigits > maxDigits || integerDigits < -3) {
    out += digits[0];
    if (digits.size() > 1) out += "." + digits.substr(1);
    const int magnitude = std::abs(exponent);
    out += exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) out += '0';
    return out + std::to_string(magnitude);
  }
  if (integerDigits <= 0) return out + "0." + std::string(-integerDigits, '0') + digits;
  if (static_cast<std::size_t>(integerDigits) >= digits.size())
    return out + digits + std::string(integerDigits - digits.size(), '0');
  return out + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}
