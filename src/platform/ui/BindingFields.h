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

// The component on `o` the binding calls; when there is none, `problem` says why.
inline Component* BoundComponent(GameObject& o, const std::string& component,
                                 const std::string& operation, std::string& problem) {
  Component* c = BindingTarget(o, component, operation);
  if (!c)
    problem = "'" + o.name() + "' has no " + (component.empty() ? "component" : component) +
              " with an operation '" + operation + "'";
  return c;
}

// A binding copied into a template copy calls the copy of its target.
template <class Binding>
void CopyBinding(Binding& d, const Binding& s, const CopyContext& ctx) {
  d = s;
  d.target.reset(s.target.get() ? ctx.mapObject(s.target.get()) : nullptr);
}

}  // namespace aloft
