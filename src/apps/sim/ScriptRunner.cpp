/*
 * Runs a text script against a live engine, one command per line, to drive a game and check its
 * state. Each line loses its comment, gives up its first word as the command and passes the rest
 * to that command's branch, where paths go through PathResolver and literals through
 * ParseScriptValue. Two kinds of failure are kept apart: a failed expectation is counted and the
 * script goes on, while a line that cannot be carried out stops it at once. The engine can be
 * replaced midway by `restart`, so the engine pointer and the resolver must change together.
 */
#include "apps/sim/ScriptRunner.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <sstream>
#include <vector>

#include "apps/sim/PathResolver.h"
#include "menu/Roster.h"
#include "platform/ads/ScriptedAdsService.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/services/Clock.h"
#include "platform/services/Network.h"
#include "platform/services/Random.h"

namespace aloft::sim {

namespace {

// The carriage return is among the trimmed characters so that scripts with Windows line ends parse
// the same.
std::string trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Drops a '#' comment that is not inside a quoted text.
std::string stripComment(const std::string& line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Inside quotes a backslash takes the next character with it, so \" does not end the text. In
    // `expect a.b == "x#1" # note` the first # is kept and the second starts the comment.
    if (line[i] == '\\' && quoted) {
      ++i;
      continue;
    }
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == '#' && !quoted) return line.substr(0, i);
  }
  return line;
}

// Splits off the first word.
std::string firstWord(std::string& rest) {
  // Changes `rest` in place to what follows the word, trimmed, so repeated calls walk along the
  // line. On an empty line both the word and `rest` come out empty.
  rest = trim(rest);
  auto sp = rest.find_first_of(" \t");
  std::string w = rest.substr(0, sp);
  rest = sp == std::string::npos ? "" : trim(rest.substr(sp));
  return w;
}

// A path may hold spaces (object names): it ends where the operator or value begins. For
// `expect` and `set` the value is the last word (or quoted text) of the line.
bool splitTrailingValue(const std::string& rest, std::string& head, std::string& value) {
  // Works from the end, because only the value's extent is certain when the path may hold spaces.
  // `name:Big Door.active == true` gives the head `name:Big Door.active ==` and the value `true`.
  std::string r = trim(rest);
  if (r.empty()) return false;
  std::size_t start;
  if (r.back() == '"') {
    // Find the opening quote of the trailing text.
    std::size_t i = r.size() - 1;
    bool found = false;
    while (i > 0) {
      --i;
      if (r[i] == '"') {
        // A quote is escaped when an odd number of backslashes stands before it. For `"say
        // \"hi\""` the search passes both inner quotes, one backslash each, and stops at the first
        // character, which has none.
        std::size_t backslashes = 0;
        for (std::size_t k = i; k > 0 && r[k - 1] == '\\'; --k) ++backslashes;
        if (backslashes % 2 == 0) {
          found = true;
          break;
        }
      }
    }
    if (!found) return false;
    start = i;
  } else {
    // A single word has no head, so it is refused instead of being taken as a value without a
    // path.
    auto sp = r.find_last_of(" \t");
    if (sp == std::string::npos) return false;
    start = sp + 1;
  }
  head = trim(r.substr(0, start));
  value = r.substr(start);
  return !head.empty();
}

// The selection members that hold a roster index: a script may only put heroes the roster
// holds there.
bool HoldsHeroIndex(const std::string& path) {
  // Compares the full spelling of the path, so it matches just these two ways of writing it.
  return path == "GameManager.instance.CharacterSelectedIndexPlayer" ||
         path == "GameManager.instance.EnemySelectedIndex";
}

// Numbers are equal within 0.0001, so a float member set to 0.1 still equals the script's double
// 0.1. Other kinds must match exactly, and a number never gets the tolerance against a non-number.
bool valuesEqual(const Value& a, const Value& b) {
  if (a.isNumber() && b.isNumber()) return std::fabs(a.asNumber() - b.asNumber()) <= 1e-4;
  return a == b;
}

}  // namespace

// Tries the fixed words first, then quoted text, then a number; anything else is refused,
// including an unquoted word. `out` is only assigned on success.
bool ParseScriptValue(const std::string& text, Value& out) {
  std::string t = trim(text);
  if (t == "true" || t == "false") {
    out = (t == "true");
    return true;
  }
  if (t == "null") {
    out = Value();
    return true;
  }
  if (!t.empty() && t.front() == '"') {
    if (t.size() < 2 || t.back() != '"') return false;
    std::string s;
    for (std::size_t i = 1; i + 1 < t.size(); ++i) {
      if (t[i] == '\\' && i + 2 < t.size()) {
        char n = t[++i];
        s += n == 'n' ? '\n' : n == 't' ? '\t' : n;
      } else if (t[i] == '"') {
        // A bare quote before the end means the text closed early, as in `"a" "b"`, so this is not
        // one value.
        return false;
      } else {
        s += t[i];
      }
    }
    out = s;
    return true;
  }
  if (t.empty()) return false;
  char* end = nullptr;
  double d = std::strtod(t.c_str(), &end);
  // The number must use up the whole text, which refuses `3px`. Infinity and NaN are refused too,
  // including a literal such as 1e999 that overflows to infinity.
  if (*end || !std::isfinite(d)) return false;
  out = d;
  return true;
}

// The engine is held as a pointer, not a reference, because `restart` points it at a new one.
ScriptRunner::ScriptRunner(Engine& engine, std::ostream& out, std::ostream& err)
    : engine_(&engine), out_(out), err_(err) {}

namespace {

// While a script runs with logFails, what is logged is checked against its `expect-log` lines.
class LogWatch {
 public:
  // `line` is where the expectation was written, kept for the report at the end; `seen` counts the
  // messages credited to it.
  struct Expected {
    std::string text;
    int line = 0;
    int seen = 0;
  };
  // Keeps references to the runner's line number and failure count, so a message is reported
  // against the line running when it was logged. Both, and the name, must outlive this object. The
  // sink captures `this`, so the object must stay where it was built.
  LogWatch(bool on, const std::string& name, const int& lineNo, int& failures, std::ostream& err)
      : on_(on), name_(name), lineNo_(lineNo), failures_(failures), err_(err) {
    if (!on_) return;
    previous_ = Log::sink();
    Log::setSink([this](Log::Level level, std::string_view module, std::string_view message) {
      heard(level, module, message);
    });
  }
  // Puts the former sink back on every way out of the script, early error returns and exceptions
  // included; otherwise the log would call into a destroyed object.
  ~LogWatch() {
    if (on_) Log::setSink(previous_);
  }
  // An expectation covers only messages logged after it, so `expect-log` has to stand before the
  // command that causes the message.
  void expect(std::string text) { expected_.push_back({std::move(text), lineNo_, 0}); }
  // Expectations that never matched, once the script is over.
  void finish() {
    for (const Expected& e : expected_)
      if (e.seen == 0) {
        ++failures_;
        err_ << name_ << ":" << e.line << ": expect-log failed: no warning or error containing \""
             << e.text << "\" was logged\n";
      }
  }

 private:
  void heard(Log::Level level, std::string_view module, std::string_view message) {
    // Indexed by the numeric value of the level, so the order must stay that of Log::Level.
    static const char* names[] = {"debug", "info", "warning", "error"};
    // Expectations are searched for in this joined form, so their text may include the module, as
    // in "replay: cannot write".
    const std::string logged = std::string(module) + ": " + std::string(message);
    err_ << "[" << names[static_cast<int>(level)] << "] " << logged << "\n";
    // Lower levels are echoed above but can neither fail the script nor meet an expectation.
    if (level < Log::Level::Warn) return;
    // One expectation can take any number of messages, but each message counts for the first match
    // only. With "cannot" listed before "cannot write", a message holding both texts is credited
    // to "cannot".
    for (Expected& e : expected_)
      if (logged.find(e.text) != std::string::npos) {
        ++e.seen;
        return;
      }
    ++failures_;
    err_ << name_ << ":" << lineNo_ << ": unexpected " << names[static_cast<int>(level)] << ": "
         << logged << "\n";
  }

  bool on_;
  const std::string& name_;
  const int& lineNo_;
  int& failures_;
  std::ostream& err_;
  std::vector<Expected> expected_;
  std::function<void(Log::Level, std::string_view, std::string_view)> previous_;
};

}  // namespace

// Returns 0 when everything held, 1 when expectations failed or unexpected warnings were logged,
// and 2 when a line could not be carried out.
int ScriptRunner::run(const std::string& text, const std::string& name) {
  auto resolver = std::make_unique<PathResolver>(*engine_);
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  int failures = 0;
  // Declared after `lineNo` and `failures`, which it refers to, so it is destroyed before them.
  LogWatch logs(logFails, name, lineNo, failures, err_);
  // Used as `return scriptError(...)`: it prints the place and gives the code that ends the run.
  // This way out skips the final tally of expectations.
  auto scriptError = [&](const std::string& why) {
    err_ << name << ":" << lineNo << ": error: " << why << "\n";
    return 2;
  };

  while (std::getline(in, raw)) {
    ++lineNo;
    std::string line = trim(stripComment(raw));
    if (line.empty()) continue;
    std::string rest = line;
    const std::string cmd = firstWord(rest);
    try {
      if (cmd == "load") {
        if (rest.empty()) return scriptError("load needs a scene name or build index");
        char* end = nullptr;
        long index = std::strtol(rest.c_str(), &end, 10);
        std::string scene = rest;
        // Text that is a number to its end is a build index; anything else is a scene name. So
        // `load 2` takes the third entry of the list, while `load 2nd Hall` looks for a scene of
        // that name.
        if (*end == '\0') {
          const auto& list = engine_->buildList();
          if (index < 0 || index >= static_cast<long>(list.size()))
            return scriptError("no scene with build index " + rest);
          scene = list[static_cast<std::size_t>(index)];
        } else if (engine_->buildIndexOf(scene) < 0) {
          return scriptError("no scene '" + scene + "' in the build list");
        }
        engine_->loadSceneNow(scene);
        // One frame runs with the new scene, so the next line never sees it before its first
        // frame.
        engine_->runFrame(frameSeconds);
      } else if (cmd == "step" || cmd == "wait") {
        char* end = nullptr;
        double amount = std::strtod(rest.c_str(), &end);
        // The checks on the end and on finiteness refuse `5x`, `inf` and `nan`, which would not
        // give a usable frame count.
        if (rest.empty() || *end || amount < 0 || !std::isfinite(amount))
          return scriptError(cmd + " needs a number that is not negative");
        if (cmd == "step" && std::floor(amount) != amount)
          return scriptError("step needs a whole number of frames");
        // A wait is rounded to the nearest whole frame. With frames of 0.02 seconds, `wait 0.5`
        // runs 25 frames and `wait 0.005` runs none.
        long frames =
            cmd == "step" ? static_cast<long>(amount) : std::lround(amount / frameSeconds);
        for (long f = 0; f < frames; ++f) engine_->runFrame(frameSeconds);
      } else if (cmd == "set" || cmd == "expect") {
        std::string head, valueText;
        if (!splitTrailingValue(rest, head, valueText))
          return scriptError(cmd + " needs a path and a value");
        Value expected;
        if (!ParseScriptValue(valueText, expected))
          return scriptError("'" + valueText +
                             "' is not a value (number, true, false, null or \"text\")");
        // For `set` the head is the path itself. For `expect` its last word is the operator, so
        // `a.b >=` splits into `a.b` and `>=`, and spaces inside the path survive.
        std::string op = "==";
        std::string path = head;
        if (cmd == "expect") {
          auto sp = head.find_last_of(" \t");
          if (sp == std::string::npos) return scriptError("expect needs <path> <op> <value>");
          op = head.substr(sp + 1);
          path = trim(head.substr(0, sp));
          if (op != "==" && op != "!=" && op != "<" && op != "<=" && op != ">" && op != ">=")
            return scriptError("unknown comparison '" + op + "' (use == != < <= > >=)");
        }
        Target target;
        std::string why;
        if (!resolver->resolve(path, target, why))
          return scriptError("path '" + path + "': " + why);
        if (cmd == "set") {
          if (!target.set) return scriptError("path '" + path + "' cannot be written");
          // Checked before writing, so an index the roster refuses never reaches the game state.
          if (HoldsHeroIndex(path) && expected.isNumber())
            if (std::string why =
                    GameRoster(*engine_).refusal(static_cast<int>(expected.asNumber()));
                !why.empty())
              return scriptError(path + " " + expected.toDisplay() + ": " + why);
          if (!target.set(expected))
            return scriptError("path '" + path + "' does not take " + expected.kindName());
          continue;
        }
        // An empty getter means the path can never be read; a getter that returns false means it
        // has no value at this moment. Both are script errors, not failed expectations.
        if (!target.get) return scriptError("path '" + path + "' cannot be read");
        Value actual;
        if (!target.get(actual)) return scriptError("path '" + path + "' cannot be read now");
        bool holds;
        if (op == "==" || op == "!=") {
          // The comparison is turned round for `!=`: equal values give true == false, so `!=` does
          // not hold. It therefore shares the tolerance of `==`.
          holds = valuesEqual(actual, expected) == (op == "==");
        } else {
          if (!actual.isNumber() || !expected.isNumber())
            return scriptError("'" + op + "' compares numbers; '" + path + "' is " +
                               actual.kindName());
          double a = actual.asNumber(), b = expected.asNumber();
          // The tolerance keeps the orderings in step with `==`: values within 0.0001 do not count
          // as less or greater, but do satisfy <= and >=. With 5 expected, an actual 5.00005 fails
          // `>` and passes `<=`.
          holds = op == "<"    ? a < b - 1e-4
                  : op == "<=" ? a <= b + 1e-4
                  : op == ">"  ? a > b + 1e-4
                               : a >= b - 1e-4;
        }
        if (!holds) {
          // Counted and reported without stopping, so one run can show several failed
          // expectations.
          ++failures;
          err_ << name << ":" << lineNo << ": expect failed: " << path << " " << op << " "
               << expected.toDisplay() << " (actual: " << actual.toDisplay() << ")\n";
        }
      } else if (cmd == "expect-log") {
        Value text;
        // Empty text is refused because it would be found in every message and so excuse all of
        // them.
        if (!ParseScriptValue(rest, text) || !text.isString() || text.asString().empty())
          return scriptError("expect-log needs the quoted text of the warning or error");
        logs.expect(text.asString());
      } else if (cmd == "hero" || cmd == "opponent") {
        // Picks a hero as the menu does: the index and the name the fight shows.
        char* end = nullptr;
        const long index = std::strtol(rest.c_str(), &end, 10);
        if (rest.empty() || *end) return scriptError(cmd + " needs a roster index");
        const Roster roster = GameRoster(*engine_);
        // Asked before the hero is looked up below, so the name is read only for an index the
        // roster accepts.
        if (std::string why = roster.refusal(static_cast<int>(index)); !why.empty())
          return scriptError(cmd + " " + rest + ": " + why);
        const bool player = cmd == "hero";
        const std::string base = "GameManager.instance.";
        Target indexTarget, nameTarget;
        std::string why;
        // Both members are resolved before either is written, so a failure here cannot leave a new
        // index beside an old name.
        if (!resolver->resolve(
                base + (player ? "CharacterSelectedIndexPlayer" : "EnemySelectedIndex"),
                indexTarget, why) ||
            !resolver->resolve(base + (player ? "PlayerDisplayName" : "EnemyDisPlayName"),
                               nameTarget, why))
          return scriptError(cmd + ": " + why + " (load a scene with the game state first)");
        indexTarget.set(Value(static_cast<double>(index)));
        nameTarget.set(Value(roster.hero(static_cast<int>(index))->name));
      } else if (cmd == "call") {
        // The argument, if any, is the last word or quoted text; object names may hold spaces,
        // so a path is tried whole first.
        Target target;
        std::string why;
        Value arg;
        std::string path = rest;
        // For `call name:Big Door/Door.open 3` the whole text names no operation, so the last word
        // is split off and `name:Big Door/Door.open` is tried with the argument 3. The split
        // counts only if the head is an operation and the word parses as a value.
        if (!resolver->resolve(path, target, why) || !target.operation) {
          std::string head, valueText;
          Value parsed;
          if (splitTrailingValue(rest, head, valueText) && ParseScriptValue(valueText, parsed)) {
            std::string why2;
            Target t2;
            if (resolver->resolve(head, t2, why2) && t2.operation) {
              target = t2;
              arg = parsed;
              path = head;
              why.clear();
            }
          }
        }
        if (!target.operation) {
          // `why` is empty when the whole path did resolve, but to something that cannot be
          // called. Otherwise it is the reason for the whole path, not for the shortened one.
          return scriptError("path '" + rest +
                             "': " + (why.empty() ? std::string("is not an operation") : why));
        }
        // Whole-number arguments suit float operations too.
        if (!target.operation->accepts(arg))
          return scriptError(target.operation->name + " takes " +
                             ArgKindName(target.operation->arg) + ", not " + arg.kindName());
        Value result = target.operation->invoke(*target.operationOwner, arg);
        if (target.operation->returnsValue) out_ << path << " -> " << result.toDisplay() << "\n";
      } else if (cmd == "press" || cmd == "release") {
        if (rest.empty()) return scriptError(cmd + " needs the name of an on-screen object");
        // The whole rest of the line is the name, so it may hold spaces and needs no quotes.
        GameObject* o = engine_->findAnyByName(rest);
        if (!o) return scriptError("no object named '" + rest + "'");
        if (cmd == "press")
          engine_->input().queuePointerDown(*o);
        else
          engine_->input().queuePointerUp(*o);
      } else if (cmd == "axis") {
        std::string h = firstWord(rest);
        std::string v = firstWord(rest);
        Value hv, vv;
        // Anything left after two words is an error. The number checks are needed because
        // ParseScriptValue also accepts words such as `true` and `null`.
        if (!rest.empty() || !ParseScriptValue(h, hv) || !ParseScriptValue(v, vv) ||
            !hv.isNumber() || !vv.isNumber())
          return scriptError("axis needs two numbers: <horizontal> <vertical>");
        engine_->input().setAxisRaw("Horizontal", static_cast<float>(hv.asNumber()));
        engine_->input().setAxisRaw("Vertical", static_cast<float>(vv.asNumber()));
      } else if (cmd == "clock") {
        auto when = DateTime::ParseIso(rest);
        if (!when) return scriptError("clock needs YYYY-MM-DD HH:MM:SS");
        // The clock gets its start and a function that reads unscaled time, so it follows the
        // engine's frames and not the machine's clock, whatever the time scale.
        engine_->setClock(
            std::make_unique<ScriptedClock>(*when, [] { return Time::unscaledTime(); }));
      } else if (cmd == "seed") {
        char* end = nullptr;
        unsigned long long s = std::strtoull(rest.c_str(), &end, 10);
        if (rest.empty() || *end) return scriptError("seed needs a whole number");
        engine_->random().seed(s);
      } else if (cmd == "online") {
        if (rest != "yes" && rest != "no") return scriptError("online needs yes or no");
        engine_->network().setReachable(rest == "yes");
      } else if (cmd == "spawn") {
        // spawn "<template>" <x> <y>: a copy of a resource template, as a game part creates one.
        const auto close =
            rest.size() > 1 && rest[0] == '"' ? rest.find('"', 1) : std::string::npos;
        // The path runs to the very next quote; escapes are not read here. In `"Fx/Spark" 1 2.5`
        // that leaves ` 1 2.5` for the coordinates.
        if (close == std::string::npos)
          return scriptError("spawn needs a quoted template path, then x and y");
        const std::string path = rest.substr(1, close - 1);
        std::string coords = rest.substr(close + 1);
        const std::string xs = firstWord(coords);
        const std::string ys = firstWord(coords);
        Value xv, yv;
        if (!coords.empty() || !ParseScriptValue(xs, xv) || !ParseScriptValue(ys, yv) ||
            !xv.isNumber() || !yv.isNumber())
          return scriptError("spawn needs a quoted template path, then x and y");
        GameObject* source = engine_->content().tryResource(path);
        if (!source) return scriptError("no template '" + path + "'");
        engine_->instantiate(
            *source, {static_cast<float>(xv.asNumber()), static_cast<float>(yv.asNumber()), 0}, 0);
      } else if (cmd == "ads") {
        // ads init <outcome> | ads load <placement> <outcome> | ads show <placement> <outcome>
        auto* scripted = dynamic_cast<ScriptedAdsService*>(&engine_->ads());
        // The cast gives null when the engine runs with another advert service, which has no
        // outcomes to set.
        if (!scripted) return scriptError("ads needs the scripted advert service");
        const std::string what = firstWord(rest);
        // `init` has no placement, so its next word is already the outcome; the other steps read
        // the placement first.
        std::string placement = what == "init" ? "" : firstWord(rest);
        const std::string outcomeText = firstWord(rest);
        ScriptedAdsService::Outcome outcome;
        if (!rest.empty() || !ScriptedAdsService::ParseOutcome(outcomeText, outcome))
          return scriptError(
              "ads needs: init ok|fail|hold, load <placement> ok|fail|hold, or show <placement> "
              "completed|skipped|unknown|fail|hold");
        using O = ScriptedAdsService::Outcome;
        // The parser accepts outcomes of every step, so each step is matched here with those it
        // can have: `ads init completed` and `ads show <placement> ok` both parse and are then
        // refused.
        const bool initOrLoad = outcome == O::Ok || outcome == O::Fail || outcome == O::Hold;
        const bool showing = outcome != O::Ok;
        if (what == "init" && initOrLoad) {
          scripted->setInitOutcome(outcome);
        } else if (what == "load" && !placement.empty() && initOrLoad) {
          scripted->setLoadOutcome(placement, outcome);
        } else if (what == "show" && !placement.empty() && showing) {
          scripted->setShowOutcome(placement, outcome);
        } else {
          return scriptError("ads " + what + ": not an advert step and outcome it takes ('" +
                             outcomeText + "')");
        }
      } else if (cmd == "restart") {
        // The game closes (its engine goes with everything in it) and starts again on the same
        // data folder; the local clock goes on from where it was.
        if (!restart) return scriptError("restart is not available here");
        if (!rest.empty()) return scriptError("restart takes nothing");
        // The order matters: the time is read while the old engine exists, and the resolver, which
        // holds a reference to that engine, is dropped before the restart replaces it. A new
        // resolver is then bound to the new engine.
        const DateTime now = engine_->clock().now();
        resolver.reset();
        engine_ = &restart(now);
        resolver = std::make_unique<PathResolver>(*engine_);
      } else if (cmd == "print") {
        Target target;
        std::string why;
        if (!resolver->resolve(rest, target, why))
          return scriptError("path '" + rest + "': " + why);
        if (!target.get) return scriptError("path '" + rest + "' cannot be read");
        Value v;
        target.get(v);
        out_ << rest << " = " << v.toDisplay() << "\n";
      } else {
        return scriptError("unknown command '" + cmd + "'");
      }
    } catch (const ContentError& e) {
      // Content problems thrown by any command are reported with the script's line and end the run
      // like other script errors.
      return scriptError(std::string("content error: ") + e.what());
    }
  }
  // Must come before the count is tested, since expectations that never matched are added to it
  // here.
  logs.finish();
  if (failures > 0) {
    err_ << name << ": " << failures << " expectation" << (failures == 1 ? "" : "s") << " failed\n";
    return 1;
  }
  return 0;
}

}  // namespace aloft::sim
