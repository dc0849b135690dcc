/*
 * Renders a Value as readable text and names its kind in words.
 */
#include "platform/core/Value.h"

#include <cmath>
#include <cstdio>

namespace aloft {

std::string Value::toDisplay() const {
  if (isNull()) return "null";
  if (isBool()) return asBool() ? "true" : "false";
  if (isString()) return "\"" + asString() + "\"";
  double d = asNumber();
  char buf[64];
  // Whole numbers below 1e15 keep all their digits: 1234567890 prints as such, where %.9g would
  // give 1.23456789e+09.
  if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) {
    std::snprintf(buf, sizeof buf, "%.0f", d);
  } else {
    std::snprintf(buf, sizeof buf, "%.9g", d);
  }
  return buf;
}

const char* Value::kindName() const {
  if (isNull()) return "nothing";
  if (isBool()) return "a boolean";
  if (isNumber()) return "a number";
  return "a text";
}

}  // namespace aloft
