#pragma once
// Tests that call every operation of a component by name need some argument of the right kind.

#include <string>

#include "platform/core/Reflection.h"

namespace aloft::test {

// Any argument the operation takes, so every operation can be called by name.
inline Value ArgumentFor(ArgKind kind) {
  switch (kind) {
    case ArgKind::None:
      return Value();
    case ArgKind::Bool:
      return Value(true);
    case ArgKind::String:
      return Value(std::string("x"));
    default:
      return Value(1.0);
  }
}

}  // namespace aloft::test
