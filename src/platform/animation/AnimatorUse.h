#pragma once
// What a component type's code does to animators: the parameters it sets (of which kind) and
// the states it plays, and on whose animator. Game code declares it once, beside the type's
// reflection description:
//
//   const bool kAnimatorUse = aloft::DeclareAnimatorUse<Walker>(
//       aloft::AnimatorUse::Own().ints({"Pace"}).bools({"Airborne"}).plays({"wave"}));
//
// At start-up every object carrying the type is checked against the controller of each animator
// the declaration names (ValidateAnimators): a parameter or state the controller lacks, or a
// parameter of another kind, is a content error naming the object's file and place.

#include <functional>
#include <initializer_list>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/animation/AnimatorController.h"

namespace aloft {

class Animator;
class Component;

struct AnimatorUse {
  enum class Target {
    Own,     // the animator of the component's object, or of its nearest ancestor with one
             // (a component on a child drives the animator of the object it belongs to)
    Tagged,  // the animators of every object with `tag` (scene objects and templates)
    Picked,  // the animators `pick` returns from the component (fields naming them)
  };
  Target target = Target::Own;
  std::string tag;
  std::function<std::vector<const Animator*>(const Component&)> pick;
  std::vector<std::pair<std::string, AnimatorParameter::Kind>> parameters;
  std::vector<std::string> states;

  static AnimatorUse Own();
  static AnimatorUse Tagged(std::string tag);
  // The animators that fields of the component name, e.g. [](const X& x) { return {x.a.get()}; }
  template <class T, class Pick>
  static AnimatorUse Fields(Pick pick) {
    AnimatorUse use;
    use.target = Target::Picked;
    use.pick = [pick](const Component& c) -> std::vector<const Animator*> {
      return pick(static_cast<const T&>(c));
    };
    return use;
  }

  AnimatorUse& bools(std::initializer_list<const char*> names);
  AnimatorUse& ints(std::initializer_list<const char*> names);
  AnimatorUse& floats(std::initializer_list<const char*> names);
  AnimatorUse& triggers(std::initializer_list<const char*> names);
  AnimatorUse& plays(std::initializer_list<const char*> names);
  AnimatorUse& plays(const std::vector<std::string>& names);
};

struct DeclaredAnimatorUse {
  std::type_index type;
  AnimatorUse use;
};

void DeclareAnimatorUse(std::type_index type, AnimatorUse use);
template <class T>
bool DeclareAnimatorUse(AnimatorUse use) {
  DeclareAnimatorUse(std::type_index(typeid(T)), std::move(use));
  return true;
}
const std::vector<DeclaredAnimatorUse>& DeclaredAnimatorUses();

}  // namespace aloft
