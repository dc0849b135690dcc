#pragma once
// The parts of reading and copying a binding (target object, component, operation) that every
// kind of binding shares; each kind adds its own keys and its own check of the argument.

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/FieldTraits.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

namespace aloft {

// Stops the load unless the binding is an object with a "target" and an "operation" text.
inline void RequireTargetAndOperation(const nlohmann::json& j, ContentReader& r) {
  if (!j.is_object() || !j.contains("target") || !j.contains("operation") ||
      !j["operation"].is_string())
    r.fail("a binding needs \"target\" and \"operation\"");
}

inline void ReadBindingTarget(Ref<GameObject>& target, const nlohmann::json& j, ContentReader& r) {
  ReaderScope scope(r, "target");
  FieldTraits<Ref<GameObject>>::fromJson(target, j["target"], r);
}

// After the load, checks that the binding's target has its operation, then asks
// `argumentProblem(component, operation)` whether the operation fits this kind of binding; an
// empty answer means it does. A binding without a target is not checked.
template <class Binding, class ArgumentCheck>
void DeferOperationCheck(ContentReader& r, const Binding& b, ArgumentCheck argumentProblem) {
  r.deferCheck([&b, argumentProblem]() -> std::string {
    GameObject* o = b.target.get();
    if (!o) return "";
    Component* c = BindingTarget(*o, b.component, b.operation);
    if (!c)
      return "'" + o->name() + "' has no " + (b.component.empty() ? "component" : b.component) +
             " with an operation '" + b.operation + "'";
    return argumentProblem(*c, *c->typeInfo().findOperation(b.operation));
  });
}

// A binding copied into a template copy calls the copy of its target.
template <class Binding>
void CopyBinding(Binding& d, const Binding& s, const CopyContext& ctx) {
  d = s;
  d.target.reset(s.target.get() ? ctx.mapObject(s.target.get()) : nullptr);
}

}  // namespace aloft
