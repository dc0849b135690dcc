#pragma once
// An animation state machine driven by a controller from content
// (assets/animators/<controller>.json, described in AnimatorController.h): parameters (bool,
// int, float, trigger), states with clips, transitions with conditions (a trigger is consumed
// by the transition that uses it), any-state transitions. Clips have a length, a loop flag,
// pose keys and events at times that call operations by name on every component of the
// animator's object.
//
// Each update (the animation system's, once per frame, on game time or on real time when
// `unscaledTime` is set) first takes at most one transition, then advances the state's clip,
// firing the events it passes in time order, then writes the tracks that move child objects.
// Nothing moves while the update's time is 0.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace aloft {

class ContentLibrary;
struct AnimatorController;
struct AnimatorTransition;
struct AnimationEvent;

class Animator : public Component {
 public:
  std::string controller;     // name of the controller file
  bool unscaledTime = false;  // update on real time instead of game time
  float speed = 1;

  // Parameters the controller does not declare are kept (and read back) but steer nothing;
  // a parameter set as the wrong kind is left as it was. Both are logged once.
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);

  // A parameter name resolved once to an id (the same id for the same name in every animator),
  // for code that sets parameters every step:
  //   static const int kFlySpeed = Animator::parameterId("flySpeed");
  //   anim->setInteger(kFlySpeed, toward);
  // The id setters find the parameter without a name lookup and otherwise behave like the
  // string ones (which scripts, events and one-off calls keep using).
  static int parameterId(std::string_view name);
  static const std::string& parameterName(int id);
  void setBool(int id, bool value);
  bool getBool(int id) const;
  void setInteger(int id, int value);
  int getInteger(int id) const;
  void setFloat(int id, float value);
  float getFloat(int id) const;
  void setTrigger(int id);
  void resetTrigger(int id);
  // Jumps to a state at once, from its start (also when it is the current state).
  void play(std::string_view state);

  const std::string& currentState() const { return state_; }
  // The current state's index in the controller (-1 before the first), and the declared
  // parameters' values in the controller's order: cheap to read every frame (state hashes).
  int currentStateIndex() const { return stateIndex_; }
  const std::vector<float>& parameterValues() const { return values_; }
  // Seconds into the current state, counting every pass of a looping clip.
  float stateTime() const { return static_cast<float>(stateTime_); }
  float normalizedTime() const;  // stateTime / clip length
  // Where the clip is: the time within the current pass, held at the end when not looping.
  float clipTime() const;
  bool hasState(std::string_view state) const;
  const AnimatorController* controllerData() const { return data_.get(); }

  // A pose track of the current clip at the current time; 0 when the clip has no such track.
  float sample(std::string_view track) const;
  bool hasTrack(std::string_view track) const;

  // Advances by dt (the animation system calls this each frame with scaled or real time).
  void advance(float dt);

  // Logs an error when the controller named here cannot be loaded.
  void awake() override;
  void onDestroyed() override;

 private:
  struct Param {
    enum class Kind { Bool, Int, Float, Trigger } kind = Kind::Bool;
    float value = 0;
  };
  bool ensureController();
  void enterState(int index);
  bool takeTransition();
  bool conditionsHold(const AnimatorTransition& t) const;
  void consumeTriggers(const AnimatorTransition& t);
  void fireEvents(double from, double to, bool fromStart);
  void fireEvent(const AnimationEvent& e);
  void applyObjectTracks();
  void set(std::string_view name, Param::Kind kind, float value);
  float get(std::string_view name) const;
  void set(int id, Param::Kind kind, float value);
  float get(int id) const;
  int indexOf(int id) const;  // the controller's parameter index, -1 when it has none
  void warnOnce(const std::string& key, const std::string& message);

  std::shared_ptr<const AnimatorController> data_;
  bool loadTried_ = false;
  std::vector<float> values_;                        // per controller parameter
  std::map<std::string, Param, std::less<>> loose_;  // parameters the controller lacks
  std::set<std::string> warned_;
  mutable std::vector<int> indexById_;  // parameter index + 1 by id; 0: not looked up yet
  int stateIndex_ = -1;
  std::string state_;
  double stateTime_ = 0;
  bool fresh_ = true;          // no update yet in this state: events at time 0 are still ahead
  std::uint64_t entries_ = 0;  // counts state entries, so events stop when one changes state
};

// Loads every controller under assets/animators, and checks that every Animator in the build
// list's scenes and in the templates under assets/resources names one that exists. Throws
// ContentError on the first problem.
void ValidateAnimators(ContentLibrary& content);

}  // namespace aloft
