/*
 * Reads a button binding from JSON and checks that its operation exists and takes the given
 * argument. A binding with a target is checked after the load, when the target can be resolved;
 * one that names only a component type is checked at once against the type registry. The code
 * relies on fail() not returning, since later lines use what the checks before them have
 * established.
 */
#pragma once
// How a button binding is read from content and copied into template copies; shared by every
// component with a list of bindings (buttons, scroll views).

#include <nlohmann/json.hpp>

#include "platform/core/FieldTraits.h"
#include "platform/core/GameObject.h"
#include "platform/ui/BindingFields.h"
#include "platform/ui/Widgets.h"

namespace aloft {

// A binding that calls the scene's component of a type: the type must exist and offer the
// operation with that argument.
inline void CheckTypeOperation(ContentReader& r, const ButtonBinding& b) {
  const TypeInfo* type = Registry::get().find(b.component);
  // A type that is registered but has no create function is refused like an unknown one.
  if (!type || !type->create) {
    ReaderScope scope(r, "component");
    r.fail("unknown component type '" + b.component + "'");
  }
  const OperationInfo* op = type->findOperation(b.operation);
  if (!op) {
    ReaderScope scope(r, "operation");
    r.fail(b.component + " has no operation '" + b.operation + "'");
  }
  if (!op->accepts(b.argument)) {
    ReaderScope scope(r, "argument");
    r.fail(b.component + "." + b.operation + " takes " + ArgKindName(op->arg) + ", not " +
           b.argument.kindName());
  }
}

template <>
struct FieldTraits<ButtonBinding> {
  static std::string name() { return "button binding"; }
  static void fromJson(ButtonBinding& b, const nlohmann::json& j, ContentReader& r) {
    // Without a target, a component name alone selects the second form. If both are missing, the
    // usual check runs and reports the missing target.
    const bool targetless = j.is_object() && !j.contains("target") && j.contains("component");
    if (!targetless) RequireTargetAndOperation(j, r);
    if (targetless &&
        (!j["component"].is_string() || !j.contains("operation") || !j["operation"].is_string()))
      r.fail("a binding without a target needs \"component\" and \"operation\" texts");
    for (auto it = j.begin(); it != j.end(); ++it)
      if (it.key() != "target" && it.key() != "component" && it.key() != "operation" &&
          it.key() != "argument") {
        ReaderScope scope(r, it.key());
        r.fail("unknown key of a binding (known: target, component, operation, argument)");
      }
    b.operation = j["operation"].get<std::string>();
    b.component = j.value("component", "");
    // Clears an argument left from before, so a missing key means an empty value, which the
    // operation must still accept.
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
    if (targetless) {
      b.target.reset();
      CheckTypeOperation(r, b);
      return;
    }
    ReadBindingTarget(b.target, j, r);
    // Both the deferred check and this lambda hold b by reference, so b has to stay at its address
    // until the deferred checks have run.
    DeferOperationCheck(r, b, [&b](const Component& c, const OperationInfo& op) -> std::string {
      if (!op.accepts(b.argument))
        return c.typeInfo().name + "." + b.operation + " takes " + ArgKindName(op.arg) + ", not " +
               b.argument.kindName();
      return "";
    });
  }
  static void copy(ButtonBinding& d, const ButtonBinding& s, const CopyContext& ctx) {
    CopyBinding(d, s, ctx);
  }
};

}  // namespace aloft
