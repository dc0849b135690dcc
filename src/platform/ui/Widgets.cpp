/*
 * Resolves and runs what a button click calls, and registers the widgets for reflection. A tap
 * goes from onPointerDown through onPointerUp to click, which runs the bindings one by one; each
 * settles on a single component, through its target or by a search of the scene for a type name,
 * and passes the operation to Engine::callOperation. SceneBindingProblems walks the same kind of
 * object tree beforehand to report the bindings such a search could not satisfy.
 */
#include "platform/ui/Widgets.h"

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registrar.h"
#include "platform/ui/ButtonBindingTraits.h"
#include "platform/ui/PanelTransition.h"

namespace aloft {

// Both conditions must hold on one component: a component of the right type without the operation
// is passed over and the search goes on. With an empty `component`, the order of the object's
// components decides which one answers.
Component* BindingTarget(GameObject& object, const std::string& component,
                         const std::string& operation) {
  for (const auto& c : object.components()) {
    const TypeInfo& t = c->typeInfo();
    if (!component.empty() && t.name != component) continue;
    if (t.findOperation(operation)) return c.get();
  }
  return nullptr;
}

namespace {

// Depth first: an object's own components come before its children, and one child's whole subtree
// before the next child. With shownOnly, a hidden object ends the search of everything below it.
Component* FindOfType(GameObject& o, const std::string& type, bool shownOnly) {
  if (shownOnly && !o.isShown()) return nullptr;
  for (const auto& c : o.components())
    if (c->typeInfo().name == type) return c.get();
  for (const auto& ch : o.children())
    if (Component* c = FindOfType(*ch, type, shownOnly)) return c;
  return nullptr;
}

bool CarriesType(const GameObject& o, const std::string& type) {
  for (const auto& c : o.components())
    if (c->typeInfo().name == type) return true;
  for (const auto& ch : o.children())
    if (CarriesType(*ch, type)) return true;
  return false;
}

// Calls fn with the object's path from its root, such as "Canvas/Menu/Play", so that a report can
// name the button.
template <class Fn>
void ForEachTargetless(const GameObject& o, const std::string& path, Fn&& fn) {
  const std::string here = path.empty() ? o.name() : path + "/" + o.name();
  for (const auto& c : o.components())
    if (const auto* b = dynamic_cast<const Button*>(c.get()))
      for (const auto& binding : b->onClick)
        if (!binding.target.get() && !binding.component.empty()) fn(here, binding);
  for (const auto& ch : o.children()) ForEachTargetless(*ch, here, fn);
}

}  // namespace

// Two passes over all the roots, so a shown match under the last root wins over a hidden one under
// the first. Null also when there is no current engine.
Component* LiveComponentOfType(const std::string& type) {
  Engine* engine = Engine::current();
  if (!engine) return nullptr;
  for (bool shownOnly : {true, false})
    for (const auto& root : engine->roots())
      if (Component* c = FindOfType(*root, type, shownOnly)) return c;
  return nullptr;
}

// Hidden objects count as carriers, in line with the second pass of LiveComponentOfType. Only the
// type is looked for here, not the operation.
std::vector<std::string> SceneBindingProblems(const std::vector<GameObject*>& roots) {
  std::vector<std::string> problems;
  for (const GameObject* root : roots)
    ForEachTargetless(*root, "", [&](const std::string& where, const ButtonBinding& b) {
      for (const GameObject* r : roots)
        if (CarriesType(*r, b.component)) return;
      problems.push_back(where + ": the button calls " + b.component + "." + b.operation +
                         ", but the scene has no " + b.component);
    });
  return problems;
}

// A target that yields null counts as no target: with a component name the scene is searched,
// without one the call returns false and logs nothing.
bool ButtonBinding::call() const {
  GameObject* o = target.get();
  if (!o && !component.empty()) {
    Component* live = LiveComponentOfType(component);
    if (!live) {
      Log::warn("ui", "button binding: no " + component + " in the scene for '" + operation + "'");
      return false;
    }
    return Engine::callOperation(*live, operation, argument);
  }
  if (!o) return false;
  Component* c = BindingTarget(*o, component, operation);
  if (!c) {
    Log::warn("ui", "button binding: '" + o->name() + "' has no operation '" + operation + "'");
    return false;
  }
  return Engine::callOperation(*c, operation, argument);
}

void Button::click() {
  if (!interactable) return;
  // Copy first: a binding may change or destroy this button.
  std::vector<ButtonBinding> bindings = onClick;
  for (const auto& b : bindings) b.call();
}

// A panel still easing in takes no taps: neither a press begun nor one ended during it counts.
void Button::onPointerDown() {
  if (interactable && !PanelTransition::AnyRunning()) pressed = true;
}

// The flag is cleared before any binding runs, and also when a running transition swallows the
// tap, so no press is left over for a later release.
void Button::onPointerUp() {
  bool wasPressed = pressed;
  pressed = false;
  if (wasPressed && !PanelTransition::AnyRunning()) click();
}

}  // namespace aloft

using aloft::Button;
using aloft::Image;
using aloft::Slider;
using aloft::Text;
using aloft::Value;

ALOFT_REFLECT(Text) {
  ALOFT_MEMBER(text);
  ALOFT_MEMBER(color);
  ALOFT_MEMBER(fontSize);
  ALOFT_MEMBER(alignment);
}

ALOFT_REFLECT(Image) {
  ALOFT_MEMBER(sprite);
  ALOFT_MEMBER(color);
  ALOFT_MEMBER(fillAmount);
  ALOFT_MEMBER(raycastTarget);
}

ALOFT_REFLECT(Slider) {
  ALOFT_MEMBER(minValue);
  ALOFT_MEMBER(maxValue);
  ALOFT_MEMBER(value);
  r.property("normalizedValue", [](Slider& s) { return Value(s.normalizedValue()); });
}

ALOFT_REFLECT(Button) {
  ALOFT_MEMBER(interactable);
  ALOFT_MEMBER(onClick);
  ALOFT_MEMBER(pressed);
  ALOFT_MEMBER(click);
}
