/*
 * Builds descriptions of what game code does to animators and keeps them in one list for the
 * start-up check. The chained calls each append to the same AnimatorUse and return it, so repeated
 * calls add up.
 */
#include "platform/animation/AnimatorUse.h"

namespace aloft {

namespace {
std::vector<DeclaredAnimatorUse>& Declared() {
  // A local static is built on first use, so declarations made while other files' globals
  // initialise find the list ready.
  static std::vector<DeclaredAnimatorUse> list;
  return list;
}

void Add(AnimatorUse& use, std::initializer_list<const char*> names, AnimatorParameter::Kind kind) {
  for (const char* n : names) use.parameters.emplace_back(n, kind);
}
}  // namespace

// The default target is already Own.
AnimatorUse AnimatorUse::Own() { return AnimatorUse{}; }

AnimatorUse AnimatorUse::Tagged(std::string tag) {
  AnimatorUse use;
  use.target = Target::Tagged;
  use.tag = std::move(tag);
  return use;
}

AnimatorUse& AnimatorUse::bools(std::initializer_list<const char*> names) {
  Add(*this, names, AnimatorParameter::Kind::Bool);
  return *this;
}
AnimatorUse& AnimatorUse::ints(std::initializer_list<const char*> names) {
  Add(*this, names, AnimatorParameter::Kind::Int);
  return *this;
}
AnimatorUse& AnimatorUse::floats(std::initializer_list<const char*> names) {
  Add(*this, names, AnimatorParameter::Kind::Float);
  return *this;
}
AnimatorUse& AnimatorUse::triggers(std::initializer_list<const char*> names) {
  Add(*this, names, AnimatorParameter::Kind::Trigger);
  return *this;
}
AnimatorUse& AnimatorUse::plays(std::initializer_list<const char*> names) {
  for (const char* n : names) states.emplace_back(n);
  return *this;
}
AnimatorUse& AnimatorUse::plays(const std::vector<std::string>& names) {
  states.insert(states.end(), names.begin(), names.end());
  return *this;
}

void DeclareAnimatorUse(std::type_index type, AnimatorUse use) {
  Declared().push_back({type, std::move(use)});
}

// The reference is to the live list: a later declaration may move its elements, so iterators must
// not be held across one.
const std::vector<DeclaredAnimatorUse>& DeclaredAnimatorUses() { return Declared(); }

}  // namespace aloft
