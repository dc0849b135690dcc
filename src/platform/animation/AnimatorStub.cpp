// Placeholder state machine until controllers from content land: parameters are stored and
// play() switches the state name.
#include "platform/animation/Animator.h"
#include "platform/core/Registrar.h"

namespace aloft {

struct AnimatorTransition {};

// Each setter overwrites the kind along with the value, so the last one called for a name decides
// its kind.
void Animator::setBool(std::string_view n, bool v) { params_[std::string(n)] = {Param::Kind::Bool, v ? 1.f : 0.f}; }
bool Animator::getBool(std::string_view n) const {
  // An unset name reads as false. The stored kind is not looked at, so a float of 0.5 reads as
  // true.
  auto it = params_.find(n);
  return it != params_.end() && it->second.value != 0;
}
// Integers are held as floats, which are exact only up to 16777216 in size.
void Animator::setInteger(std::string_view n, int v) { params_[std::string(n)] = {Param::Kind::Int, static_cast<float>(v)}; }
int Animator::getInteger(std::string_view n) const {
  auto it = params_.find(n);
  // The cast drops the fraction: a float of 2.7 reads as 2.
  return it == params_.end() ? 0 : static_cast<int>(it->second.value);
}
void Animator::setFloat(std::string_view n, float v) { params_[std::string(n)] = {Param::Kind::Float, v}; }
float Animator::getFloat(std::string_view n) const {
  auto it = params_.find(n);
  return it == params_.end() ? 0 : it->second.value;
}
void Animator::setTrigger(std::string_view n) { params_[std::string(n)] = {Param::Kind::Trigger, 1}; }
void Animator::resetTrigger(std::string_view n) { params_[std::string(n)] = {Param::Kind::Trigger, 0}; }
void Animator::play(std::string_view s) {
  // The name is taken unchecked, and playing the current state again also restarts its time.
  state_ = std::string(s);
  stateTime_ = 0;
}
float Animator::normalizedTime() const { return 0; }
bool Animator::hasState(std::string_view) const { return false; }
// With speed 2, a dt of 0.1 adds 0.2.
void Animator::advance(float dt) { stateTime_ += dt * speed; }
void Animator::awake() {}

}  // namespace aloft

using aloft::Animator;

ALOFT_REFLECT(Animator) {
  ALOFT_MEMBER(controller);
  ALOFT_MEMBER(unscaledTime);
  ALOFT_MEMBER(speed);
  r.property("state", [](Animator& a) { return aloft::Value(a.currentState()); });
}
