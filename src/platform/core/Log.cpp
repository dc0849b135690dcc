/*
 * Sends each message that reaches the minimum level to one place: the installed sink or, without
 * one, standard error. The level and the sink are shared by the whole process, and the public
 * calls all go through write().
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace aloft {

namespace {
Log::Level g_minimum = Log::Level::Info;
std::function<void(Log::Level, std::string_view, std::string_view)> g_sink;

void write(Log::Level level, std::string_view module, std::string_view message) {
  // The level is tested first, so a sink doesn't see filtered messages either.
  if (level < g_minimum) return;
  if (g_sink) {
    g_sink(level, module, message);
    return;
  }
  // Indexed by the level's value, so the order must match Log::Level.
  static const char* names[] = {"debug", "info", "warning", "error"};
  std::fprintf(stderr, "[%s] %.*s: %.*s\n", names[static_cast<int>(level)],
               static_cast<int>(module.size()), module.data(), static_cast<int>(message.size()),
               message.data());
}
}  // namespace

void Log::debug(std::string_view m, std::string_view s) { write(Level::Debug, m, s); }
void Log::info(std::string_view m, std::string_view s) { write(Level::Info, m, s); }
void Log::warn(std::string_view m, std::string_view s) { write(Level::Warn, m, s); }
void Log::error(std::string_view m, std::string_view s) { write(Level::Error, m, s); }
void Log::setMinimumLevel(Level level) { g_minimum = level; }
std::function<void(Log::Level, std::string_view, std::string_view)> Log::sink() { return g_sink; }
void Log::setSink(std::function<void(Level, std::string_view, std::string_view)> sink) {
  g_sink = std::move(sink);
}

}  // namespace aloft
