/*
 * Turns JSON values into C++ field values and describes Transform to the registry. Each reader
 * checks the kind of the JSON first, reports a mismatch through the ContentReader, and then stores
 * the value; the lines after a fail call rely on it not returning. References to objects are
 * handed to the reader as callbacks instead of being looked up on the spot. Records go through
 * their field list and use the operation table of each member, so nested values come back to the
 * readers here.
 */
#include "platform/core/FieldTraits.h"

#include <nlohmann/json.hpp>

#include "platform/core/Registrar.h"
#include "platform/core/Transform.h"

namespace aloft {

// Builds the "got ..." part of a failure message. The number 5 gives "a number (5)"; a dump of
// more than 40 bytes keeps its first 37 and three dots, so it ends at 40.
std::string DescribeJson(const nlohmann::json& j) {
  std::string text = j.dump();
  if (text.size() > 40) {
    text.resize(37);
    text += "...";
  }
  const char* kind = j.is_null()      ? "null"
                     : j.is_boolean() ? "a boolean"
                     : j.is_number()  ? "a number"
                     : j.is_string()  ? "a text"
                     : j.is_array()   ? "a list"
                                      : "an object";
  return std::string(kind) + " (" + text + ")";
}

// A type that is not in the registry is called "component", so a message can still be built for
// it.
std::string ComponentTypeName(const std::type_info& t) {
  const TypeInfo* info = Registry::get().find(std::type_index(t));
  return info ? info->name : std::string("component");
}

bool IsJsonNull(const nlohmann::json& j) { return j.is_null(); }

// --- Reading field values from content ------------------------------------------------------

void FieldTraits<bool>::fromJson(bool& v, const nlohmann::json& j, ContentReader& r) {
  if (!j.is_boolean()) r.fail("expected true or false, got " + DescribeJson(j));
  v = j.get<bool>();
}

template <class I>
void FieldTraits<I, std::enable_if_t<std::is_same_v<I, int> || std::is_same_v<I, std::int64_t>>>::
    fromJson(I& v, const nlohmann::json& j, ContentReader& r) {
  // The number is judged by its value, not by how it is written: 3.0 is accepted and 3.5 is
  // refused. The kind is tested first because fits needs a number to work on.
  if (!j.is_number() || !fits(j.get<double>()))
    r.fail("expected a whole number, got " + DescribeJson(j));
  v = static_cast<I>(j.get<double>());
}
// The header only declares fromJson, so these instantiations provide the code that other sources
// link to. Another type admitted by the header's condition needs its own line here.
template struct FieldTraits<int>;
template struct FieldTraits<std::int64_t>;

template <class F>
void FieldTraits<F, std::enable_if_t<std::is_floating_point_v<F>>>::fromJson(
    F& v, const nlohmann::json& j, ContentReader& r) {
  if (!j.is_number()) r.fail("expected a number, got " + DescribeJson(j));
  v = j.get<F>();
}
template struct FieldTraits<float>;
template struct FieldTraits<double>;

void FieldTraits<std::string>::fromJson(std::string& v, const nlohmann::json& j, ContentReader& r) {
  if (!j.is_string()) r.fail("expected a text, got " + DescribeJson(j));
  v = j.get<std::string>();
}

template <class S, class P>
void VectorLikeTraits<S, P>::fromJson(S& v, const nlohmann::json& j, ContentReader& r) {
  // Four slots are enough for the largest type, Color; n is how many the type fills.
  float* parts[4] = {};
  int n = P::parts(v, parts);
  if (j.is_array()) {
    // A list may be shorter than the type, but needs two numbers at least. [1, 2] read into a Vec3
    // sets x and y and leaves z as it was.
    if (j.size() < 2 || static_cast<int>(j.size()) > n)
      r.fail("expected up to " + std::to_string(n) + " numbers, got " + DescribeJson(j));
    for (std::size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) r.fail("expected numbers, got " + DescribeJson(j));
      *parts[i] = j[i].get<float>();
    }
    return;
  }
  if (j.is_object()) {
    // Members that the object does not name keep their values: {"y": 2} changes y alone.
    for (auto it = j.begin(); it != j.end(); ++it) {
      float* slot = P::partByName(v, it.key());
      if (!slot) r.fail("unknown member '" + it.key() + "'");
      if (!it.value().is_number()) r.fail("expected a number for '" + it.key() + "'");
      *slot = it.value().get<float>();
    }
    return;
  }
  r.fail("expected a list of numbers, got " + DescribeJson(j));
}
template struct VectorLikeTraits<Vec2, Vec2Parts>;
template struct VectorLikeTraits<Vec3, Vec3Parts>;
template struct VectorLikeTraits<Color, ColorParts>;

void FieldTraits<Ref<GameObject>>::fromJson(Ref<GameObject>& v, const nlohmann::json& j,
                                            ContentReader& r) {
  // Cleared before anything else, so a null in the content, or a reference still waiting for its
  // callback, reads as empty.
  v.reset();
  if (j.is_null()) return;
  // The callback holds the field by reference, so the field must stay at the same address until it
  // has run. Returning an empty text means success; the version for components returns a message
  // when it finds no match.
  r.deferReference(j, [&v](GameObject* o) {
    v.reset(o);
    return std::string();
  });
}

void ReadAssetName(std::string& name, const char* kind, const nlohmann::json& j, ContentReader& r) {
  if (j.is_null()) {
    name.clear();
    return;
  }
  if (!j.is_string()) r.fail(std::string("expected the name of a ") + kind);
  name = j.get<std::string>();
  r.checkAsset(kind, name);
}

void ReadRecord(void* record, const std::vector<RecordField>& fields, const nlohmann::json& j,
                ContentReader& r) {
  if (!j.is_object()) r.fail("expected an object, got " + DescribeJson(j));
  for (auto it = j.begin(); it != j.end(); ++it) {
    const RecordField* f = nullptr;
    for (const auto& rf : fields)
      if (rf.name == it.key()) f = &rf;
    // Opened before the unknown-member test, so that failure is also reported inside the scope of
    // this key.
    ReaderScope scope(r, it.key());
    if (!f) r.fail("unknown member '" + it.key() + "'");
    f->ops->fromJson(f->address(record), it.value(), r);
  }
}

std::size_t JsonListLength(const nlohmann::json& j, ContentReader& r) {
  if (!j.is_array()) r.fail("expected a list, got " + DescribeJson(j));
  return j.size();
}

const nlohmann::json& JsonListItem(const nlohmann::json& j, std::size_t index) { return j[index]; }

}  // namespace aloft

using aloft::Transform;
using aloft::Value;

ALOFT_REFLECT(Transform) {
  r.noCallbacks();
  ALOFT_MEMBER(localPosition);
  ALOFT_MEMBER(localRotation);
  ALOFT_MEMBER(localScale);
  // Works on position(), not on the localPosition member described above. The setter reads the
  // whole position, replaces one part and writes it back, which keeps the other parts; a value
  // that is not a number returns false and moves nothing.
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
  // Given no setter, unlike the properties before it.
  r.property("scaleX", [](Transform& t) { return Value(t.lossyScale().x); });
}
