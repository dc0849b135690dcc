/*
 * Runs one animator as a state machine over clips. ensureController fetches the controller on
 * first need, and parameter setters store values that transitions test. Each advance takes at most
 * one transition, moves the state's time on, fires the events passed and then writes the object
 * tracks into child transforms. Until a controller is there, state names and parameters are still
 * accepted and are carried over when it loads. stateIndex_, stateTime_, fresh_ and entries_
 * describe the current state and change together in enterState.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Registrar.h"
#include "platform/core/Transform.h"

namespace aloft {

namespace {
// Frame times add up in floating point: an event this close ahead counts as reached, so an
// event at 0.5 s fires on the 30th frame at 60 fps, not the 31st.
constexpr double kTimeTolerance = 1e-5;
// A tiny looping clip under a long frame fires its events this many passes at most.
constexpr long kMostPassesPerUpdate = 1000;

using Kind = AnimatorParameter::Kind;

// The article is part of the text because set puts it straight into a warning sentence.
const char* kindName(Kind k) {
  switch (k) {
    case Kind::Bool:
      return "a bool";
    case Kind::Int:
      return "an int";
    case Kind::Float:
      return "a float";
    case Kind::Trigger:
      return "a trigger";
  }
  return "?";
}
}  // namespace

// --- Controller and state -------------------------------------------------------------------

bool Animator::ensureController() {
  if (data_) return true;
  // With no controller name or no engine yet, the attempt is not used up and a later call tries
  // again. Past this point there is one attempt, so a failed load is logged once and not repeated
  // every frame.
  if (loadTried_ || controller.empty() || !gameObject().engine()) return false;
  loadTried_ = true;
  Engine& e = engine();
  try {
    AnimationSystem* system = AnimationSystem::of(e);
    data_ =
        system ? system->controller(controller) : LoadAnimatorController(e.content(), controller);
  } catch (const ContentError& err) {
    Log::error("animation", "'" + gameObject().name() + "': " + err.what());
    return false;
  }
  // values_ runs parallel to the controller's parameters, and indexById_ caches positions in that
  // list, so both start again with the new controller.
  values_.clear();
  indexById_.clear();
  for (const auto& p : data_->parameters) {
    // What was set before the controller was there carries over.
    auto it = loose_.find(p.name);
    values_.push_back(it != loose_.end() ? it->second.value : p.defaultValue);
    if (it != loose_.end()) loose_.erase(it);
  }
  // state_ may hold a name given to play before the controller was there. If the controller lacks
  // that state, the default one is entered without a warning.
  const int named = state_.empty() ? -1 : data_->findState(state_);
  enterState(named >= 0 ? named : data_->defaultState);
  return true;
}

void Animator::awake() {
  // Joining does not depend on the controller having loaded: if its name is filled in later,
  // advance picks it up.
  if (AnimationSystem* system = AnimationSystem::of(engine())) system->add(*this);
  ensureController();
}

void Animator::onDestroyed() {
  if (AnimationSystem* system = AnimationSystem::of(engine())) system->remove(*this);
}

// Every state change with a controller goes through here. fresh_ lets the next advance include
// events at time 0, and entries_ grows even when the same state is entered again, which is how
// fireEvents notices a restart.
void Animator::enterState(int index) {
  stateIndex_ = index;
  state_ = data_->states[index].name;
  stateTime_ = 0;
  fresh_ = true;
  ++entries_;
}

void Animator::play(std::string_view state) {
  if (!ensureController()) {
    // No controller: only the name is kept, for whoever reads it back.
    state_ = std::string(state);
    stateTime_ = 0;
    fresh_ = true;
    ++entries_;
    return;
  }
  // Playing the state that is already current restarts it from 0. An unknown name leaves the
  // current state running.
  const int index = data_->findState(state);
  if (index < 0) {
    warnOnce("state " + std::string(state),
             "controller '" + controller + "' has no state '" + std::string(state) + "'");
    return;
  }
  enterState(index);
}

bool Animator::hasState(std::string_view state) const {
  return data_ && data_->findState(state) >= 0;
}

float Animator::normalizedTime() const {
  if (!data_ || stateIndex_ < 0) return 0;
  // Counts passes and is neither wrapped nor capped: 5 seconds into a clip of length 2 gives 2.5,
  // looping or not.
  return static_cast<float>(stateTime_ / data_->states[stateIndex_].clip.length);
}

float Animator::clipTime() const {
  if (!data_ || stateIndex_ < 0) return static_cast<float>(stateTime_);
  const AnimationClip& clip = data_->states[stateIndex_].clip;
  // The position inside the clip. At 5 seconds with length 2, a clip that does not loop stays at
  // its end, 2, and a looping one is at 1.
  if (!clip.loop) return static_cast<float>(std::min<double>(stateTime_, clip.length));
  return static_cast<float>(std::fmod(stateTime_, static_cast<double>(clip.length)));
}

float Animator::sample(std::string_view track) const {
  if (!data_ || stateIndex_ < 0) return 0;
  const AnimationTrack* t = data_->states[stateIndex_].clip.findTrack(track);
  return t ? t->sample(clipTime()) : 0;
}

bool Animator::hasTrack(std::string_view track) const {
  return data_ && stateIndex_ >= 0 && data_->states[stateIndex_].clip.findTrack(track);
}

// --- Parameters -----------------------------------------------------------------------------

void Animator::warnOnce(const std::string& key, const std::string& message) {
  // insert reports whether the key was new, so each key warns once per animator however often the
  // cause recurs.
  if (warned_.insert(key).second)
    Log::warn("animation", "'" + gameObject().name() + "': " + message);
}

// A value ends in one of three ways: stored when the kind matches, refused with a warning when it
// does not, or kept in loose_ when there is no controller or no such parameter. get can still read
// it from loose_.
void Animator::set(std::string_view name, Param::Kind kind, float value) {
  if (ensureController()) {
    const int i = data_->findParameter(name);
    if (i >= 0) {
      const Kind declared = data_->parameters[i].kind;
      // Two separate enums are compared by number, so their members must keep matching values.
      if (static_cast<int>(declared) != static_cast<int>(kind)) {
        warnOnce("kind " + std::string(name), "parameter '" + std::string(name) + "' is " +
                                                  kindName(declared) + ", not " +
                                                  kindName(static_cast<Kind>(kind)));
        return;
      }
      values_[i] = value;
      return;
    }
    warnOnce("parameter " + std::string(name),
             "controller '" + controller + "' has no parameter '" + std::string(name) + "'");
  }
  loose_[std::string(name)] = {kind, value};
}

float Animator::get(std::string_view name) const {
  // Declared parameters come first, then loose ones; a name never set reads as 0.
  if (data_) {
    const int i = data_->findParameter(name);
    if (i >= 0) return values_[i];
  }
  auto it = loose_.find(name);
  return it == loose_.end() ? 0 : it->second.value;
}

// --- Parameters by id ------------------------------------------------------------------------

namespace {
struct ParameterNames {
  std::vector<std::string> byId;
  std::map<std::string, int, std::less<>> ids;
};
ParameterNames& parameterNames() {
  static ParameterNames names;
  return names;
}
}  // namespace

// Ids are shared by all animators and count up from 0 in order of first use. Names are never
// removed, so an id stays valid for the rest of the run and can be kept by callers.
int Animator::parameterId(std::string_view name) {
  ParameterNames& names = parameterNames();
  auto it = names.ids.find(name);
  if (it != names.ids.end()) return it->second;
  const int id = static_cast<int>(names.byId.size());
  names.byId.emplace_back(name);
  names.ids.emplace(std::string(name), id);
  return id;
}

const std::string& Animator::parameterName(int id) {
  static const std::string none;
  const ParameterNames& names = parameterNames();
  return id >= 0 && id < static_cast<int>(names.byId.size()) ? names.byId[id] : none;
}

// Turns a shared id into this controller's parameter index, or -1. Slots hold the index plus one
// so that 0 can mean not found yet: parameter 3 is stored as 4 and returned as 3. A name the
// controller lacks leaves 0 and is searched for again on the next call.
int Animator::indexOf(int id) const {
  if (!data_ || id < 0) return -1;
  if (static_cast<std::size_t>(id) >= indexById_.size()) indexById_.resize(id + 1, 0);
  int& slot = indexById_[id];
  if (slot == 0) slot = data_->findParameter(parameterName(id)) + 1;
  return slot - 1;
}

void Animator::set(int id, Param::Kind kind, float value) {
  if (ensureController()) {
    const int i = indexOf(id);
    // Only a declared parameter of the right kind takes this short path; everything else goes to
    // the setter by name below.
    if (i >= 0 && static_cast<int>(data_->parameters[i].kind) == static_cast<int>(kind)) {
      values_[i] = value;
      return;
    }
  }
  set(parameterName(id), kind, value);  // warns and keeps it as the string setter does
}

float Animator::get(int id) const {
  const int i = indexOf(id);
  return i >= 0 ? values_[i] : get(parameterName(id));
}

void Animator::setBool(int id, bool v) { set(id, Param::Kind::Bool, v ? 1.f : 0.f); }
bool Animator::getBool(int id) const { return get(id) != 0; }
// All kinds share one float store, which holds whole numbers exactly up to 16,777,216 in size.
void Animator::setInteger(int id, int v) { set(id, Param::Kind::Int, static_cast<float>(v)); }
int Animator::getInteger(int id) const { return static_cast<int>(get(id)); }
void Animator::setFloat(int id, float v) { set(id, Param::Kind::Float, v); }
float Animator::getFloat(int id) const { return get(id); }
void Animator::setTrigger(int id) { set(id, Param::Kind::Trigger, 1); }
void Animator::resetTrigger(int id) { set(id, Param::Kind::Trigger, 0); }

void Animator::setBool(std::string_view n, bool v) { set(n, Param::Kind::Bool, v ? 1.f : 0.f); }
bool Animator::getBool(std::string_view n) const { return get(n) != 0; }
void Animator::setInteger(std::string_view n, int v) {
  set(n, Param::Kind::Int, static_cast<float>(v));
}
int Animator::getInteger(std::string_view n) const { return static_cast<int>(get(n)); }
void Animator::setFloat(std::string_view n, float v) { set(n, Param::Kind::Float, v); }
float Animator::getFloat(std::string_view n) const { return get(n); }
void Animator::setTrigger(std::string_view n) { set(n, Param::Kind::Trigger, 1); }
void Animator::resetTrigger(std::string_view n) { set(n, Param::Kind::Trigger, 0); }

// --- Updating -------------------------------------------------------------------------------

bool Animator::conditionsHold(const AnimatorTransition& t) const {
  // Exit time is measured in passes since the state was entered. With 0.9 the test fails until 90%
  // of the first pass and then holds from there on, in later passes too.
  if (t.hasExitTime && normalizedTime() + kTimeTolerance < t.exitTime) return false;
  // All conditions must hold, so a transition without conditions is free to go as soon as its exit
  // time allows.
  for (const AnimatorCondition& c : t.conditions) {
    const float v = values_[c.parameter];
    bool holds = false;
    switch (c.test) {
      case AnimatorCondition::Test::Equal:
        holds = v == c.value;
        break;
      case AnimatorCondition::Test::NotEqual:
        holds = v != c.value;
        break;
      case AnimatorCondition::Test::Greater:
        holds = v > c.value;
        break;
      case AnimatorCondition::Test::Less:
        holds = v < c.value;
        break;
      case AnimatorCondition::Test::Trigger:
        holds = v != 0;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

// Called only for a transition being taken. A trigger whose transition is still blocked, say by
// exit time, stays set and can fire it in a later frame.
void Animator::consumeTriggers(const AnimatorTransition& t) {
  for (const AnimatorCondition& c : t.conditions)
    if (c.test == AnimatorCondition::Test::Trigger) values_[c.parameter] = 0;
}

bool Animator::takeTransition() {
  auto tryOne = [&](const AnimatorTransition& t, bool fromAnyState) {
    // Without this check an any-state transition whose conditions stay true would restart its own
    // target every frame.
    if (fromAnyState && t.target == stateIndex_ && !t.canTransitionToSelf) return false;
    if (!conditionsHold(t)) return false;
    consumeTriggers(t);
    enterState(t.target);
    return true;
  };
  // Any-state transitions go before the state's own, and within each list the first that holds
  // wins. Returning at once keeps it to one change per call, as stateIndex_ has moved by then.
  for (const auto& t : data_->anyState)
    if (tryOne(t, true)) return true;
  for (const auto& t : data_->states[stateIndex_].transitions)
    if (tryOne(t, false)) return true;
  return false;
}

void Animator::advance(float dt) {
  // Written as a negation so that a NaN step is turned away along with zero and negative ones.
  if (!(dt > 0) || !ensureController() || stateIndex_ < 0) return;
  // The transition comes before the time step, so a newly entered state receives the whole of this
  // frame's dt.
  takeTransition();
  const AnimationClip& clip = data_->states[stateIndex_].clip;
  const double from = stateTime_;
  const bool fromStart = fresh_;
  // A negative speed on the animator counts as 0 and holds the clip still.
  stateTime_ += static_cast<double>(dt) * std::max(0.0f, speed) * clip.speed;
  fresh_ = false;
  fireEvents(from, stateTime_, fromStart);
  // Events may have changed the state, so this looks the clip up afresh; a state entered by an
  // event is then applied at its time 0.
  applyObjectTracks();
}

// Fires, in time order, every event whose time lies in (from, to] — [0, to] on the first
// update of a state — once per pass of a looping clip.
void Animator::fireEvents(double from, double to, bool fromStart) {
  const AnimationClip& clip = data_->states[stateIndex_].clip;
  if (clip.events.empty()) return;
  const std::uint64_t entry = entries_;
  // Both ends are shifted by the same tolerance, so consecutive updates meet without a gap or
  // overlap. An event at 0.5 fires in the update that ends at 0.5 and is excluded from the one
  // that starts there. A first update begins just below 0 to let in events at time 0.
  const double lo = fromStart ? -kTimeTolerance : from + kTimeTolerance;  // exclusive
  const double hi = to + kTimeTolerance;                                  // inclusive
  const double length = clip.length;
  long firstPass = 0, lastPass = 0;
  if (clip.loop) {
    // For a length of 1 and a step from 0.9 to 2.1, passes 0 to 2 are visited. An event at 0.5 is
    // then tried at 0.5, 1.5 and 2.5, and only 1.5 lies in the window.
    firstPass = static_cast<long>(std::floor(std::max(lo, 0.0) / length));
    lastPass = static_cast<long>(std::floor(hi / length));
    // When the cap applies, the oldest passes are skipped and the latest are kept.
    firstPass = std::max(firstPass, lastPass - kMostPassesPerUpdate);
  }
  for (long pass = firstPass; pass <= lastPass; ++pass) {
    const double base = static_cast<double>(pass) * length;
    for (const AnimationEvent& e : clip.events) {
      const double at = base + e.time;
      if (at <= lo || at > hi) continue;
      fireEvent(e);
      // An event that changed state, hid the object or switched the animator ends the run.
      if (entries_ != entry || !isActiveAndEnabled()) return;
    }
  }
}

void Animator::fireEvent(const AnimationEvent& e) {
  // Events are of two sorts: one shows or hides a child object, the other calls a named operation
  // on this object's components.
  if (e.isSet()) {
    if (GameObject* child = gameObject().findChild(e.objectPath))
      child->setActive(e.active);
    else
      warnOnce("object " + e.objectPath, "no child object '" + e.objectPath + "' to show or hide");
    return;
  }
  // Targets are gathered before any is called, because an operation may add or destroy components.
  // Every component that has the operation is called, and each reference is checked again just
  // before its call.
  std::vector<Ref<Component>> targets;
  for (const auto& c : gameObject().components())
    if (c->typeInfo().findOperation(e.operation)) targets.emplace_back(c.get());
  if (targets.empty()) {
    warnOnce("operation " + e.operation, "no component here has the operation '" + e.operation +
                                             "' (animation event of state '" + state_ + "')");
    return;
  }
  for (const auto& ref : targets)
    if (Component* c = ref.get()) Engine::callOperation(*c, e.operation, e.argument);
}

void Animator::applyObjectTracks() {
  if (stateIndex_ < 0) return;
  const AnimationClip& clip = data_->states[stateIndex_].clip;
  const float t = clipTime();
  for (const AnimationTrack& track : clip.tracks) {
    // Tracks without an object path move nothing here; their values are read through sample.
    if (track.objectPath.empty()) continue;
    GameObject* child = gameObject().findChild(track.objectPath);
    if (!child) {
      warnOnce("object " + track.objectPath, "no child object '" + track.objectPath + "' to move");
      continue;
    }
    // Values are written over the child's local transform on each advance. A property that the
    // current clip has no track for keeps what was last written to it.
    Transform& tr = child->transform();
    const float v = track.sample(t);
    switch (track.property) {
      case AnimationTrack::Property::X:
        tr.localPosition.x = v;
        break;
      case AnimationTrack::Property::Y:
        tr.localPosition.y = v;
        break;
      case AnimationTrack::Property::Rotation:
        tr.localRotation = v;
        break;
      case AnimationTrack::Property::ScaleX:
        tr.localScale.x = v;
        break;
      case AnimationTrack::Property::ScaleY:
        tr.localScale.y = v;
        break;
      case AnimationTrack::Property::None:
        break;
    }
  }
}

}  // namespace aloft

using aloft::Animator;

ALOFT_REFLECT(Animator) {
  r.noCallbacks();
  ALOFT_MEMBER(controller);
  ALOFT_MEMBER(unscaledTime);
  ALOFT_MEMBER(speed);
  // state and normalizedTime are registered with a getter alone, while controller, unscaledTime
  // and speed are bound as members.
  r.property("state", [](Animator& a) { return aloft::Value(a.currentState()); });
  r.property("normalizedTime", [](Animator& a) { return aloft::Value(a.normalizedTime()); });
  ALOFT_MEMBER(play);
  // By name: events and scripts name the trigger.
  using ByName = void (Animator::*)(std::string_view);
  // The setters are overloaded on name and id, so the cast is needed to pick one.
  r.add("setTrigger", static_cast<ByName>(&Animator::setTrigger));
  r.add("resetTrigger", static_cast<ByName>(&Animator::resetTrigger));
}
