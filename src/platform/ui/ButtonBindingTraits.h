#pragma once
// How a button binding is read from content and copied into template copies; shared by every
// component with a list of bindings (buttons, scroll views).

#include <nlohmann/json.hpp>

#include "platform/core/FieldTraits.h"
#include "platform/core/GameObject.h"
#include "platform/ui/BindingFields.h"
#include "platform/ui/Widgets.h"

namespace aloft {

template <>
struct FieldTraits<ButtonBinding> {
  static std::string name() { return "button binding"; }
  static void fromJson(ButtonBinding& b, const nlohmann::json& j, ContentReader& r) {
    RequireTargetAndOperation(j, r);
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
    ReadBindingTarget(b.target, j, r);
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
