#pragma once
// Runs scenario scripts: one command per line, '#' starts a comment. See docs/scenarios.md.
// Exit codes: 0 every expect held, 1 an expect failed, 2 a script error (unknown command or
// path, bad value) or a content error.

#include <functional>
#include <iosfwd>
#include <string>

#include "platform/core/Value.h"

namespace aloft {
class Engine;
struct DateTime;
}  // namespace aloft

namespace aloft::sim {

class ScriptRunner {
 public:
  ScriptRunner(Engine& engine, std::ostream& out, std::ostream& err);
  // `name` is shown in messages (usually the file path).
  int run(const std::string& text, const std::string& name);
  double frameSeconds = 1.0 / 60.0;
  // A scenario is a test: every warning or error logged during the run is a failure (exit 1)
  // unless an `expect-log "text"` line before it declares a message containing that text.
  bool logFails = false;
  // Closes the game and starts it again on the same data folder, its clock at `now`; returns
  // the new engine. Unset: scripts cannot restart.
  std::function<Engine&(const DateTime& now)> restart;

 private:
  Engine* engine_;
  std::ostream& out_;
  std::ostream& err_;
};

// "true", "false", "null", a number, or a double-quoted text with \" \\ \n escapes.
bool ParseScriptValue(const std::string& text, Value& out);

}  // namespace aloft::sim
