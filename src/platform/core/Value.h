#pragma once
// A loosely typed value crossing the boundary between text (scripts, bindings, content) and
// typed component members: nothing, a boolean, a number or a text.

#include <string>
#include <variant>

namespace aloft {

class Value {
 public:
  Value() = default;
  Value(bool b) : v_(b) {}                            // NOLINT: implicit by design
  Value(int i) : v_(static_cast<double>(i)) {}        // NOLINT
  Value(long long i) : v_(static_cast<double>(i)) {}  // NOLINT
  Value(float f) : v_(static_cast<double>(f)) {}      // NOLINT
  Value(double d) : v_(d) {}                          // NOLINT
  Value(std::string s) : v_(std::move(s)) {}          // NOLINT
  Value(const char* s) : v_(std::string(s)) {}        // NOLINT

  bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
  bool isBool() const { return std::holds_alternative<bool>(v_); }
  bool isNumber() const { return std::holds_alternative<double>(v_); }
  bool isString() const { return std::holds_alternative<std::string>(v_); }

  bool asBool() const { return std::get<bool>(v_); }
  double asNumber() const { return std::get<double>(v_); }
  const std::string& asString() const { return std::get<std::string>(v_); }

  // The value as a script would write it: numbers plainly, texts in double quotes.
  std::string toDisplay() const;
  const char* kindName() const;

  bool operator==(const Value&) const = default;

 private:
  std::variant<std::monostate, bool, double, std::string> v_;
};

}  // namespace aloft
