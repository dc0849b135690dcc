#pragma once
// Diagnostic logging with a module tag. It carries no behaviour: nothing reads it back.

#include <functional>
#include <string>
#include <string_view>

namespace aloft {

struct Log {
  enum class Level { Debug, Info, Warn, Error };
  static void debug(std::string_view module, std::string_view message);
  static void info(std::string_view module, std::string_view message);
  static void warn(std::string_view module, std::string_view message);
  static void error(std::string_view module, std::string_view message);
  static void setMinimumLevel(Level level);
  // Tests capture what is logged; pass nothing to restore standard error.
  static void setSink(std::function<void(Level, std::string_view, std::string_view)> sink);
  // The sink in place (empty: standard error), so that a temporary one can restore it.
  static std::function<void(Level, std::string_view, std::string_view)> sink();
};

}  // namespace aloft
