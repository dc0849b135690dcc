// Reads animator controllers and reports every problem with the file, the JSON pointer and
// the reason.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorExtends.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentPaths.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Reflection.h"

namespace aloft {

using Json = nlohmann::json;

// Builds one controller from one JSON text. parse() walks down from the root, and the helpers
// either return a checked value or leave through fail(), which throws, so a half-built controller
// does not reach the caller. Order matters: parameters are read first because condition() turns
// their names into indices, and all state names are registered before any transition because
// stateByName() does the same for states. An instance serves a single parse, since out_ is filled
// in place and handed out without being reset.
class ControllerParser {
 public:
  ControllerParser(std::string file, std::string name) : file_(std::move(file)) {
    out_ = std::make_shared<AnimatorController>();
    out_->name = std::move(name);
  }

  std::shared_ptr<const AnimatorController> parse(const std::string& text);

 private:
  // The JSON pointer follows the parser down.
  class Scope {
   public:
    // The segment stays on the path for as long as this object lives, so it has to be a named
    // local; a temporary would be gone before the checks it is meant to cover.
    Scope(ControllerParser& p, std::string_view segment) : p_(p) {
      p_.path_.push_back(EscapePointerSegment(segment));
    }
    ~Scope() { p_.path_.pop_back(); }
    // A copy would pop a second segment on destruction and leave later errors with the wrong path.
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ControllerParser& p_;
  };

  // Call this while the Scope of the offending key is alive. With states, swing, clip and length
  // on the path the pointer reads /states/swing/clip/length; with an empty path, as for a root
  // that is not an object, it reads /. The string is built before the throw because unwinding pops
  // the segments again.
  [[noreturn]] void fail(const std::string& problem) const {
    std::string pointer;
    for (const auto& s : path_) pointer += "/" + s;
    throw ContentError(file_, pointer.empty() ? "/" : pointer, problem);
  }
  // Callers check that `j` is an object first, since it.key() is not usable on list elements.
  // Rejecting strangers keeps a misspelled optional key from silently falling back to its default.
  void onlyKeys(const Json& j, std::initializer_list<const char*> keys) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool known =
          std::any_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; });
      if (known) continue;
      std::string list;
      for (const char* k : keys) list += (list.empty() ? "" : ", ") + std::string(k);
      // Extends the path to the unknown key itself, so the error points there and not at its
      // parent.
      Scope s(*this, it.key());
      fail("unknown key (known here: " + list + ")");
    }
  }
  // Returns its argument so the check can be wrapped around an expression; the reference still
  // points into the caller's JSON and lives no longer than that.
  const Json& object(const Json& j) {
    if (!j.is_object()) fail("expected an object, got " + DescribeJson(j));
    return j;
  }
  const Json& array(const Json& j) {
    if (!j.is_array()) fail("expected a list, got " + DescribeJson(j));
    return j;
  }
  float number(const Json& j, const char* key, float fallback) {
    // This test has to precede j[key]: reading an absent key of a const object is undefined in
    // nlohmann::json. A present key of the wrong type is an error and does not fall back.
    if (!j.contains(key)) return fallback;
    Scope s(*this, key);
    if (!j[key].is_number()) fail("expected a number, got " + DescribeJson(j[key]));
    float v = j[key].get<float>();
    // Tested after narrowing to float, so a value such as 1e300, finite as a double, is still
    // refused.
    if (!std::isfinite(v)) fail("expected a finite number");
    return v;
  }
  bool boolean(const Json& j, const char* key, bool fallback) {
    if (!j.contains(key)) return fallback;
    Scope s(*this, key);
    if (!j[key].is_boolean()) fail("expected true or false, got " + DescribeJson(j[key]));
    return j[key].get<bool>();
  }
  // For required names: absent, not a string and empty all fail. The scope is opened before the
  // presence test, so a missing key is reported at the place where it belongs.
  std::string text(const Json& j, const char* key) {
    Scope s(*this, key);
    if (!j.contains(key)) fail("missing");
    if (!j[key].is_string() || j[key].get<std::string>().empty())
      fail("expected a name, got " + DescribeJson(j[key]));
    return j[key].get<std::string>();
  }

  void parameters(const Json& j);
  void clip(const Json& j, AnimationClip& c);
  void track(const Json& j, const AnimationClip& c, AnimationTrack& t);
  void event(const Json& j, const AnimationClip& c, AnimationEvent& e);
  void checkOperation(const std::string& name, const Value& argument);
  AnimatorTransition transition(const Json& j, bool fromAnyState);
  AnimatorCondition condition(const Json& j);
  int stateByName(const Json& j, const char* key);

  std::string file_;
  // Unescaped joining in fail() relies on Scope having escaped each segment when it was pushed.
  std::vector<std::string> path_;
  // Writable here while parsing; parse() hands it out as a pointer to const.
  std::shared_ptr<AnimatorController> out_;
};

std::shared_ptr<const AnimatorController> ControllerParser::parse(const std::string& text) {
  // With exceptions switched off, bad syntax yields a discarded value, which lets the problem
  // surface as a ContentError naming the file.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) fail("not valid JSON");
  object(root);
  onlyKeys(root, {"parameters", "defaultState", "states", "anyState"});
  if (root.contains("parameters")) {
    Scope s(*this, "parameters");
    parameters(root["parameters"]);
  }
  {
    Scope s(*this, "states");
    if (!root.contains("states")) fail("a controller needs its \"states\"");
    const Json& states = object(root["states"]);
    if (states.empty()) fail("a controller needs at least one state");
    // Names first, so transitions may point at any state.
    for (auto it = states.begin(); it != states.end(); ++it) {
      // The index is the position the state is about to take, so it is read before push_back.
      // nlohmann::json keeps object keys sorted, so indices follow name order and not file order:
      // rest, stroll, swing become 0, 1, 2 however they are written.
      out_->stateIndex_[it.key()] = static_cast<int>(out_->states.size());
      out_->states.push_back({it.key(), {}, {}});
    }
    for (auto it = states.begin(); it != states.end(); ++it) {
      Scope state(*this, it.key());
      const Json& sj = object(it.value());
      onlyKeys(sj, {"clip", "transitions"});
      // The reference stays valid through this pass because the states vector stopped growing in
      // the loop above. A state without a "clip" keeps the defaults: length 1, not looping, speed
      // 1.
      AnimatorState& st = out_->states[out_->stateIndex_[it.key()]];
      if (sj.contains("clip")) {
        Scope c(*this, "clip");
        clip(object(sj["clip"]), st.clip);
      }
      if (sj.contains("transitions")) {
        Scope ts(*this, "transitions");
        const Json& list = array(sj["transitions"]);
        for (std::size_t i = 0; i < list.size(); ++i) {
          Scope t(*this, std::to_string(i));
          st.transitions.push_back(transition(list[i], false));
        }
      }
    }
  }
  if (root.contains("anyState")) {
    Scope ts(*this, "anyState");
    const Json& list = array(root["anyState"]);
    for (std::size_t i = 0; i < list.size(); ++i) {
      Scope t(*this, std::to_string(i));
      out_->anyState.push_back(transition(list[i], true));
    }
  }
  // Resolved last, once the state names are registered; it is required, so a controller without it
  // fails here.
  out_->defaultState = stateByName(root, "defaultState");
  return out_;
}

// Fills the parameter list and its name index together, so that an index stored in a condition
// leads to the right entry. As with states, the order is by name: airborne, go, mix, pace become 0
// to 3.
void ControllerParser::parameters(const Json& j) {
  object(j);
  for (auto it = j.begin(); it != j.end(); ++it) {
    Scope s(*this, it.key());
    const Json& pj = object(it.value());
    onlyKeys(pj, {"type", "default"});
    AnimatorParameter p;
    p.name = it.key();
    const std::string type = text(pj, "type");
    if (type == "bool")
      p.kind = AnimatorParameter::Kind::Bool;
    else if (type == "int")
      p.kind = AnimatorParameter::Kind::Int;
    else if (type == "float")
      p.kind = AnimatorParameter::Kind::Float;
    else if (type == "trigger")
      p.kind = AnimatorParameter::Kind::Trigger;
    else {
      Scope t(*this, "type");
      fail("unknown parameter type '" + type + "' (bool, int, float or trigger)");
    }
    if (pj.contains("default")) {
      Scope d(*this, "default");
      const Json& v = pj["default"];
      switch (p.kind) {
        case AnimatorParameter::Kind::Bool:
        // Bools and triggers share one form, 0 or 1 in a float. A trigger may therefore be
        // declared with the default true.
        case AnimatorParameter::Kind::Trigger:
          if (!v.is_boolean()) fail("expected true or false, got " + DescribeJson(v));
          p.defaultValue = v.get<bool>() ? 1.0f : 0.0f;
          break;
        case AnimatorParameter::Kind::Int:
          // Judged by value and not by spelling: 2.0 passes as a whole number, 2.5 does not.
          if (!v.is_number() || std::floor(v.get<double>()) != v.get<double>())
            fail("expected a whole number, got " + DescribeJson(v));
          p.defaultValue = v.get<float>();
          break;
        case AnimatorParameter::Kind::Float:
          if (!v.is_number()) fail("expected a number, got " + DescribeJson(v));
          p.defaultValue = v.get<float>();
          break;
      }
    }
    // The index is taken before the push, and before `p` and its name are moved away.
    out_->parameterIndex_[p.name] = static_cast<int>(out_->parameters.size());
    out_->parameters.push_back(std::move(p));
  }
}

void ControllerParser::clip(const Json& j, AnimationClip& c) {
  onlyKeys(j, {"length", "loop", "speed", "tracks", "events"});
  // Read ahead of the tracks and events, because both check their times against this length.
  c.length = number(j, "length", 1);
  if (!(c.length > 0)) {
    Scope s(*this, "length");
    fail("a clip's length must be above 0 seconds");
  }
  c.loop = boolean(j, "loop", false);
  c.speed = number(j, "speed", 1);
  // Zero is accepted; only values below it are refused.
  if (c.speed < 0) {
    Scope s(*this, "speed");
    fail("a clip's speed cannot be negative");
  }
  if (j.contains("tracks")) {
    Scope s(*this, "tracks");
    const Json& list = array(j["tracks"]);
    for (std::size_t i = 0; i < list.size(); ++i) {
      Scope t(*this, std::to_string(i));
      AnimationTrack tr;
      track(object(list[i]), c, tr);
      // `tr` is not in the clip yet, so this compares it with the earlier tracks only. Names must
      // be unique because findTrack() stops at the first match. Object tracks take part under
      // their built name: a "track" called Reach.x clashes with object Reach, property x.
      if (c.findTrack(tr.name)) fail("a second track named '" + tr.name + "'");
      c.tracks.push_back(std::move(tr));
    }
  }
  if (j.contains("events")) {
    Scope s(*this, "events");
    const Json& list = array(j["events"]);
    for (std::size_t i = 0; i < list.size(); ++i) {
      Scope e(*this, std::to_string(i));
      AnimationEvent ev;
      event(object(list[i]), c, ev);
      c.events.push_back(std::move(ev));
    }
    // Events may be written in any order, unlike keys. The stable sort keeps file order among
    // equal times, so with "land" and then showing Reach both at 0.1, "land" stays first.
    std::stable_sort(
        c.events.begin(), c.events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }
}

// Fills `t` from one of two forms, told apart by the presence of "object". Both end with a name
// and at least one key, and the caller adds the track to the clip afterwards. `c` supplies the
// length that bounds the key times, so it must be set already.
void ControllerParser::track(const Json& j, const AnimationClip& c, AnimationTrack& t) {
  onlyKeys(j, {"track", "object", "property", "keys"});
  if (j.contains("object")) {
    if (j.contains("track")) {
      Scope s(*this, "track");
      fail("a track either has a \"track\" name or moves an \"object\", not both");
    }
    t.objectPath = text(j, "object");
    const std::string property = text(j, "property");
    static const std::pair<const char*, AnimationTrack::Property> kProperties[] = {
        {"x", AnimationTrack::Property::X},
        {"y", AnimationTrack::Property::Y},
        {"rotation", AnimationTrack::Property::Rotation},
        {"scaleX", AnimationTrack::Property::ScaleX},
        {"scaleY", AnimationTrack::Property::ScaleY}};
    for (const auto& [n, p] : kProperties)
      if (property == n) t.property = p;
    // None doubles as the sign that no table entry matched.
    if (t.property == AnimationTrack::Property::None) {
      Scope s(*this, "property");
      fail("unknown property '" + property + "' (x, y, rotation, scaleX or scaleY)");
    }
    // Gives object tracks a name that can be sampled too, for example Reach.x.
    t.name = t.objectPath + "." + property;
  } else {
    if (j.contains("property")) {
      Scope s(*this, "property");
      fail("\"property\" belongs to tracks that move an \"object\"");
    }
    t.name = text(j, "track");
  }
  Scope s(*this, "keys");
  if (!j.contains("keys")) fail("missing");
  const Json& keys = array(j["keys"]);
  // sample() would answer 0 for a track without keys, which could not be told from a real value of
  // 0.
  if (keys.empty()) fail("a track needs at least one key");
  for (std::size_t i = 0; i < keys.size(); ++i) {
    Scope k(*this, std::to_string(i));
    const Json& key = keys[i];
    // The list and size tests come first so that key[0] and key[1] are read only when they exist.
    if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number())
      fail("expected a key [time, value], got " + DescribeJson(key));
    const float time = key[0].get<float>(), value = key[1].get<float>();
    // The time needs no such test: an infinite one already fails the range check, as the clip's
    // length is finite.
    if (!std::isfinite(value)) fail("expected a finite value");
    if (time < 0 || time > c.length)
      fail("a key's time must lie within the clip (0 to its length)");
    // sample() searches by bisection and depends on this order. Equal times are allowed and make a
    // jump: with [0, 0], [0.2, 1], [0.2, 5], [0.4, 5] the value climbs towards 1 and is 5 at 0.2.
    if (!t.keys.empty() && time < t.keys.back().first) fail("keys must come in time order");
    t.keys.emplace_back(time, value);
  }
}

void ControllerParser::event(const Json& j, const AnimationClip& c, AnimationEvent& e) {
  onlyKeys(j, {"time", "operation", "argument", "object", "active"});
  // Checked apart because number() would quietly turn a missing time into 0.
  if (!j.contains("time")) fail("an event needs its \"time\"");
  e.time = number(j, "time", 0);
  if (e.time < 0 || e.time > c.length) {
    Scope s(*this, "time");
    fail("an event's time must lie within the clip (0 to its length)");
  }
  const bool calls = j.contains("operation"), sets = j.contains("object");
  // Equal flags mean both keys or neither, and one test refuses both cases.
  if (calls == sets) fail("an event has either an \"operation\" or an \"object\" to show or hide");
  if (sets) {
    if (j.contains("argument")) {
      Scope s(*this, "argument");
      fail("an \"argument\" belongs to operation events");
    }
    e.objectPath = text(j, "object");
    // Must be spelled out, so that forgetting it does not hide the object through the fallback of
    // false.
    if (!j.contains("active")) fail("an \"object\" event needs \"active\": true or false");
    e.active = boolean(j, "active", false);
    return;
  }
  if (j.contains("active")) {
    Scope s(*this, "active");
    fail("\"active\" belongs to \"object\" events");
  }
  e.operation = text(j, "operation");
  if (j.contains("argument")) {
    Scope s(*this, "argument");
    const Json& a = j["argument"];
    // Numbers are all stored as double, whether written 2 or 2.0. A JSON null leaves the argument
    // untouched, the same as leaving the key out.
    if (a.is_boolean())
      e.argument = a.get<bool>();
    else if (a.is_number())
      e.argument = a.get<double>();
    else if (a.is_string())
      e.argument = a.get<std::string>();
    else if (!a.is_null())
      fail("expected a number, a text or a boolean, got " + DescribeJson(a));
  }
  // Comes after the argument has been read, because the check needs both. A wrong argument is
  // therefore reported at "operation", not at "argument".
  Scope s(*this, "operation");
  checkOperation(e.operation, e.argument);
}

// The operation must exist on some component type and take this argument there.
void ControllerParser::checkOperation(const std::string& name, const Value& argument) {
  // The distinct argument kinds of the operations that have this name but refused the argument;
  // used for the error text.
  std::vector<ArgKind> takes;
  // One accepting type is enough, even when others with the same operation name refuse. The result
  // depends on which types are registered at this moment, so registration has to come before
  // loading.
  for (const TypeInfo* type : Registry::get().all()) {
    const OperationInfo* op = type->findOperation(name);
    if (!op) continue;
    if (op->accepts(argument)) return;
    if (std::find(takes.begin(), takes.end(), op->arg) == takes.end()) takes.push_back(op->arg);
  }
  if (takes.empty()) fail("no component type has an operation '" + name + "'");
  std::string kinds;
  // Joins the kinds as a phrase: one stands alone, two become "A or B", three become "A, B or C".
  for (std::size_t i = 0; i < takes.size(); ++i)
    kinds += (i == 0                  ? ""
              : i + 1 == takes.size() ? " or "
                                      : ", ") +
             std::string(ArgKindName(takes[i]));
  fail("operation '" + name + "' takes " + kinds + ", not " +
       (argument.isNull() ? std::string("no argument") : std::string(argument.kindName())));
}

// Builds a transition for a state's own list or for the any-state list; `fromAnyState` decides
// whether "canTransitionToSelf" may appear. The target must be a registered state name.
AnimatorTransition ControllerParser::transition(const Json& j, bool fromAnyState) {
  object(j);
  onlyKeys(j, {"to", "conditions", "hasExitTime", "exitTime", "canTransitionToSelf"});
  AnimatorTransition t;
  t.target = stateByName(j, "to");
  t.hasExitTime = boolean(j, "hasExitTime", false);
  // An exit time that would have no effect is refused instead of dropped, also when "hasExitTime"
  // is written as false.
  if (j.contains("exitTime") && !t.hasExitTime) {
    Scope s(*this, "exitTime");
    fail("an exit time needs \"hasExitTime\": true");
  }
  t.exitTime = number(j, "exitTime", 1);
  // There is no upper bound: 2.5 means halfway through the third pass of a looping clip.
  if (t.exitTime < 0) {
    Scope s(*this, "exitTime");
    fail("an exit time cannot be negative");
  }
  // Looks at presence, not value, so even an explicit false is refused on a state's own
  // transition.
  if (j.contains("canTransitionToSelf") && !fromAnyState) {
    Scope s(*this, "canTransitionToSelf");
    fail("only any-state transitions choose whether they restart their own state");
  }
  t.canTransitionToSelf = boolean(j, "canTransitionToSelf", false);
  if (j.contains("conditions")) {
    Scope s(*this, "conditions");
    const Json& list = array(j["conditions"]);
    for (std::size_t i = 0; i < list.size(); ++i) {
      Scope c(*this, std::to_string(i));
      t.conditions.push_back(condition(list[i]));
    }
  }
  // An empty "conditions" list counts as none.
  if (t.conditions.empty() && !t.hasExitTime)
    fail("a transition needs conditions or an exit time (it would fire on every update)");
  return t;
}

// Turns a parameter name into an index and checks that the test and value suit its declared kind.
// All values end up as floats, with booleans as 0 or 1, the same form parameters() uses for
// defaults.
AnimatorCondition ControllerParser::condition(const Json& j) {
  object(j);
  onlyKeys(j, {"parameter", "is", "value"});
  AnimatorCondition c;
  const std::string name = text(j, "parameter");
  c.parameter = out_->findParameter(name);
  if (c.parameter < 0) {
    Scope s(*this, "parameter");
    fail("no parameter '" + name + "' (declare it under \"parameters\")");
  }
  const AnimatorParameter::Kind kind = out_->parameters[c.parameter].kind;
  // Returns before the test and value are read, since a trigger has neither.
  if (kind == AnimatorParameter::Kind::Trigger) {
    if (j.contains("is") || j.contains("value"))
      fail("a trigger condition only names its parameter");
    c.test = AnimatorCondition::Test::Trigger;
    return c;
  }
  std::string is = "==";
  if (j.contains("is")) is = text(j, "is");
  {
    // Opened even when the key is absent. A float condition without "is" falls back to == and is
    // refused below, so floats must state > or <, and the error points at the key to add.
    Scope s(*this, "is");
    if (is == "==")
      c.test = AnimatorCondition::Test::Equal;
    else if (is == "!=")
      c.test = AnimatorCondition::Test::NotEqual;
    else if (is == ">")
      c.test = AnimatorCondition::Test::Greater;
    else if (is == "<")
      c.test = AnimatorCondition::Test::Less;
    else
      fail("unknown test '" + is + "' (==, !=, > or <)");
    const bool ordered =
        c.test == AnimatorCondition::Test::Greater || c.test == AnimatorCondition::Test::Less;
    if (kind == AnimatorParameter::Kind::Bool && ordered) fail("a bool is compared with == or !=");
    if (kind == AnimatorParameter::Kind::Float && !ordered) fail("a float is compared with > or <");
  }
  // Required for every kind that gets here: a bool condition needs its true or false written out.
  Scope s(*this, "value");
  if (!j.contains("value")) fail("missing");
  const Json& v = j["value"];
  switch (kind) {
    case AnimatorParameter::Kind::Bool:
      if (!v.is_boolean()) fail("expected true or false, got " + DescribeJson(v));
      c.value = v.get<bool>() ? 1.0f : 0.0f;
      break;
    case AnimatorParameter::Kind::Int:
      if (!v.is_number() || std::floor(v.get<double>()) != v.get<double>())
        fail("expected a whole number, got " + DescribeJson(v));
      c.value = v.get<float>();
      break;
    // Reached by Float alone, as triggers returned earlier.
    default:
      if (!v.is_number()) fail("expected a number, got " + DescribeJson(v));
      c.value = v.get<float>();
      break;
  }
  return c;
}

// Usable only once parse() has registered the names; an unknown or missing state fails, so callers
// can use the result as an index unchecked.
int ControllerParser::stateByName(const Json& j, const char* key) {
  const std::string name = text(j, key);
  int i = out_->findState(name);
  if (i < 0) {
    Scope s(*this, key);
    fail("no state '" + name + "'");
  }
  return i;
}

std::shared_ptr<const AnimatorController> ParseAnimatorController(const std::string& text,
                                                                  const std::string& name,
                                                                  const std::string& file) {
  // The constructor takes the file before the name, the reverse of this function's order, and as
  // both are strings the compiler would not notice a swap. The shared pointer keeps the controller
  // alive after the temporary parser is gone.
  return ControllerParser(file, name).parse(text);
}

std::shared_ptr<const AnimatorController> LoadAnimatorController(ContentLibrary& content,
                                                                 std::string_view name) {
  const std::string file = "animators/" + std::string(name) + ".json";
  // Refused before any reading, so an empty name does not turn into a request for animators/.json.
  if (name.empty()) throw ContentError(file, "/", "an animator controller needs a name");
  std::string text = content.readText(file);
  // A first parse, just to look for "extends". Broken JSON is not an object, so it skips the
  // branch and is reported by ParseAnimatorController below.
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_object() && root.contains("extends")) {
    auto readBase = [&](const std::string& base) {
      return content.readText("animators/" + base + ".json");
    };
    // The resolved document goes back to text so that it passes through the same checks as a plain
    // file. Errors found there carry this file's name and a pointer into the resolved document,
    // even for content that came from a base. "extends" is not a known root key, so text given
    // straight to ParseAnimatorController cannot use it.
    text = ResolveControllerExtends(std::move(root), file, readBase).dump();
  }
  return ParseAnimatorController(text, std::string(name), file);
}

}  // namespace aloft
