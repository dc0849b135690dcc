#include "platform/ui/Widgets.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registrar.h"

namespace aloft {

namespace {
Component* bindingTarget(GameObject& object, const std::string& component,
                         const std::string& operation) {
  for (const auto& c : object.components()) {
    const TypeInfo& t = c->typeInfo();
    if (!component.empty() && t.name != component) continue;
    if (t.findOperation(operation)) return c.get();
  }
  return nullptr;
}
}  // namespace

bool ButtonBinding::call() const {
  GameObject* o = target.get();
  if (!o) return false;
  Component* c = bindingTarget(*o, component, operation);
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

template <>
struct FieldTraits<ButtonBinding> {
  static std::string name() { return "button binding"; }
  static void fromJson(ButtonBinding& b, const nlohmann::json& j, ContentReader& r) {
    if (!j.is_object() || !j.contains("target") || !j.contains("operation") ||
        !j["operation"].is_string())
      r.fail("a binding needs \"target\" and \"operation\"");
    for (auto it = j.begin(); it != j.end(); ++it)
      if (it.key() != "target" && it.key() != "component" && it.key() != "operation" &&
          it.key() != "argument") {
        ReaderScope scope(r, it.key());
        r.fail("unknown key of a binding (known: target, component, operation, argument)");
      }
    b.operation = j["operation"].get<std::string>();
    b.component = j.value("component", "");
    b.argument = Value();
    if (j.contains("argument")) {
      const auto& a = j["argument"];
      if (a.is_boolean())
        b.argument = a.get<bool>();
      else if (a.is_number())
        b.argument = a.get<double>();
      else if (a.is_string())
        b.argument = a.get<std::string>();
      else
        r.fail("an argument is a number, a boolean or a text");
    }
    {
      ReaderScope scope(r, "target");
      FieldTraits<Ref<GameObject>>::fromJson(b.target, j["target"], r);
    }
    r.deferCheck([&b]() -> std::string {
      GameObject* o = b.target.get();
      if (!o) return "";
      Component* c = bindingTarget(*o, b.component, b.operation);
      if (!c)
        return "'" + o->name() + "' has no " + (b.component.empty() ? "component" : b.component) +
               " with an operation '" + b.operation + "'";
      const OperationInfo* op = c->typeInfo().findOperation(b.operation);
      if (!op->accepts(b.argument))
        return c->typeInfo().name + "." + b.operation + " takes " + ArgKindName(op->arg) +
               ", not " + b.argument.kindName();
      return "";
    });
  }
  static void copy(ButtonBinding& d, const ButtonBinding& s, const CopyContext& ctx) {
    d = s;
    d.target.reset(s.target.get() ? ctx.mapObject(s.target.get()) : nullptr);
  }
};

}  // namespace aloft

using aloft::Button;
using aloft::Image;
using aloft::ScrollRect;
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

ALOFT_REFLECT(ScrollRect) {
  ALOFT_MEMBER(content);
  ALOFT_MEMBER(horizontalNormalizedPosition);
  ALOFT_MEMBER(verticalNormalizedPosition);
}
