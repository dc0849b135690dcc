#include "platform/core/FieldTraits.h"

#include "platform/core/Registrar.h"
#include "platform/core/Transform.h"

namespace aloft {

std::string DescribeJson(const nlohmann::json& j) {
  std::string text = j.dump();
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  const char* kind = j.is_null()      ? "null"
                     : j.is_boolean() ? "a boolean"
                     : j.is_number()  ? "a number"
                     : j.is_string()  ? "a text"
                     : j.is_array()   ? "a list"
                                      : "an object";
  return std::string(kind) + " (" + text + ")";
}

std::string ComponentTypeName(const std::type_info& t) {
  const TypeInfo* info = Registry::get().find(std::type_index(t));
  return info ? info->name : std::string("component");
}

}  // namespace aloft

using aloft::Transform;
using aloft::Value;

ALOFT_REFLECT(Transform) {
  r.noCallbacks();
  ALOFT_MEMBER(localPosition);
  ALOFT_MEMBER(localRotation);
  ALOFT_MEMBER(localScale);
  r.property(
      "x", [](Transform& t) { return Value(t.position().x); },
      [](Transform& t, const Value& v) {
        if (!v.isNumber()) return false;
        auto p = t.position();
        p.x = static_cast<float>(v.asNumber());
        t.setPosition(p);
        return true;
      });
  r.property(
      "y", [](Transform& t) { return Value(t.position().y); },
      [](Transform& t, const Value& v) {
        if (!v.isNumber()) return false;
        auto p = t.position();
        p.y = static_cast<float>(v.asNumber());
        t.setPosition(p);
        return true;
      });
  r.property(
      "rotation", [](Transform& t) { return Value(t.rotation()); },
      [](Transform& t, const Value& v) {
        if (!v.isNumber()) return false;
        t.setRotation(static_cast<float>(v.asNumber()));
        return true;
      });
  r.property("scaleX", [](Transform& t) { return Value(t.lossyScale().x); });
}
