#pragma once
// An animation state machine driven by a controller from content
// (assets/animators/<controller>.json): parameters (bool, int, float, trigger), states with
// clips, transitions with conditions (a trigger is consumed by the transition that uses it),
// any-state transitions. Clips have a length, a loop flag, pose keys and events at times that
// call operations by name on every component of the animator's object.

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace aloft {

struct AnimatorController;

class Animator : public Component {
 public:
  std::string controller;      // name of the controller file
  bool unscaledTime = false;   // update on real time instead of game time
  float speed = 1;

  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  // Jumps to a state at once, from its start.
  void play(std::string_view state);

  const std::string& currentState() const { return state_; }
  float stateTime() const { return stateTime_; }  // seconds into the current state's clip
  float normalizedTime() const;                     // stateTime / clip length
  bool hasState(std::string_view state) const;
  const AnimatorController* controllerData() const { return data_; }

  // Advances by dt (the animation system calls this each frame with scaled or real time).
  void advance(float dt);

  void awake() override;

 private:
  struct Param {
    enum class Kind { Bool, Int, Float, Trigger } kind = Kind::Bool;
    float value = 0;
  };
  void enterState(const std::string& state);
  void fireEvents(float from, float to);
  bool conditionsHold(const struct AnimatorTransition& t) const;
  void consumeTriggers(const struct AnimatorTransition& t);

  const AnimatorController* data_ = nullptr;
  std::map<std::string, Param, std::less<>> params_;
  std::string state_;
  float stateTime_ = 0;
};

}  // namespace aloft
