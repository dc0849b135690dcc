#include "platform/ui/Widgets.h"

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registrar.h"
#include "platform/ui/ButtonBindingTraits.h"

namespace aloft {

Component* BindingTarget(GameObject& object, const std::string& component,
                         const std::string& operation) {
  for (const auto& c : object.components()) {
    const TypeInfo& t = c->typeInfo();
    if (!component.empty() && t.name != component) continue;
    if (t.findOperation(operation)) return c.get();
  }
  return nullptr;
}

bool ButtonBinding::call() const {
  GameObject* o = target.get();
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

void Button::onPointerDown() {
  if (interactable) pressed = true;
}

void Button::onPointerUp() {
  bool wasPressed = pressed;
  pressed = false;
  if (wasPressed) click();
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
