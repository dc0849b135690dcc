/*
 * Builds one table of type-erased operations for each field type, so that code holding just a void
 * pointer and a TypeOps can read, write, copy or walk the field. FieldTraits supplies the typed
 * functions, the concepts near the end detect which of them a type has, and OpsOf wraps those in
 * lambdas that cast the pointer back. Lists, records and small structs hand out the tables of
 * their parts, so a path can go down through nested values. Reading references is deferred through
 * the ContentReader, and copying them goes through the CopyContext.
 */
#pragma once
// How each C++ type that a component field may have is read from content, read and written by
// scripts, copied into template copies and walked by paths. A field of any other type fails to
// compile where it is described.
//
// Supported: bool, int, std::int64_t, float, double, std::string, Vec2, Vec3, Color,
// Ref<GameObject>, Ref<T> for components, named assets (types with kAssetKind and `name`),
// records (types with a static describeRecord), std::vector<T> and Array<T> of those.
//
// Every component file includes this header, so it sees JSON only as a forward declaration:
// the parts that look inside a JSON value are compiled once, in FieldTraits.cpp.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Array.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Reflection.h"

namespace aloft {

std::string DescribeJson(const nlohmann::json& j);
bool IsJsonNull(const nlohmann::json& j);

// Enable is there for the specializations that match by a condition, such as those for components,
// assets and records; it stays void otherwise.
template <class T, class Enable = void>
struct FieldTraits;  // no definition: the type cannot be a described field

// Declared early because the traits below use the tables of their parts, while the definition at
// the end needs the traits.
template <class T>
const TypeOps& OpsOf();

// --- Scalars --------------------------------------------------------------------------------

template <>
struct FieldTraits<bool> {
  static std::string name() { return "bool"; }
  static void fromJson(bool& v, const nlohmann::json& j, ContentReader& r);
  static bool get(const bool& v, Value& out) {
    out = v;
    return true;
  }
  // Values are not converted: a number such as 1 is refused with false and the field keeps its
  // value. The other setters report a wrong kind in the same way.
  static bool set(bool& v, const Value& x) {
    if (!x.isBool()) return false;
    v = x.asBool();
    return true;
  }
};

template <class I>
struct FieldTraits<I, std::enable_if_t<std::is_same_v<I, int> || std::is_same_v<I, std::int64_t>>> {
  static std::string name() { return sizeof(I) == 4 ? "int" : "int64"; }
  // True for a whole number within the range of I. 2.5 fails because its floor is 2, and NaN fails
  // because it never equals itself. Infinity equals its own floor, so the range test is what stops
  // it; for int, 2147483648 is stopped there too.
  static bool fits(double d) {
    return std::floor(d) == d && d >= static_cast<double>(std::numeric_limits<I>::min()) &&
           d <= static_cast<double>(std::numeric_limits<I>::max());
  }
  static void fromJson(I& v, const nlohmann::json& j, ContentReader& r);  // int and int64 only
  static bool get(const I& v, Value& out) {
    // Scripts see integers as doubles, the one number form that the setters read back.
    out = static_cast<double>(v);
    return true;
  }
  static bool set(I& v, const Value& x) {
    // Tested before the cast, since converting a double that is out of range to an integer is
    // undefined in C++.
    if (!x.isNumber() || !fits(x.asNumber())) return false;
    v = static_cast<I>(x.asNumber());
    return true;
  }
};

template <class F>
struct FieldTraits<F, std::enable_if_t<std::is_floating_point_v<F>>> {
  static std::string name() { return sizeof(F) == 4 ? "float" : "double"; }
  static void fromJson(F& v, const nlohmann::json& j, ContentReader& r);  // float and double only
  static bool get(const F& v, Value& out) {
    out = static_cast<double>(v);
    return true;
  }
  static bool set(F& v, const Value& x) {
    if (!x.isNumber()) return false;
    // A float field rounds what it is given: 0.1 reads back as about 0.100000001.
    v = static_cast<F>(x.asNumber());
    return true;
  }
};

template <>
struct FieldTraits<std::string> {
  static std::string name() { return "string"; }
  static void fromJson(std::string& v, const nlohmann::json& j, ContentReader& r);
  static bool get(const std::string& v, Value& out) {
    out = v;
    return true;
  }
  static bool set(std::string& v, const Value& x) {
    if (!x.isString()) return false;
    v = x.asString();
    return true;
  }
};

// --- Small structs: read from [x, y, ...] or {"x": ..}; walked by member name ---------------

template <class S, class P>
struct VectorLikeTraits {
  static void fromJson(S& v, const nlohmann::json& j, ContentReader& r);  // Vec2, Vec3, Color
  // The Place points into v itself, so writing through it changes the struct, and it must not
  // outlive v. An unknown name gives an empty Place. These types have no get, so scripts reach
  // them one float at a time.
  static Place member(S& v, std::string_view n) {
    float* slot = P::partByName(v, n);
    return slot ? Place{slot, &OpsOf<float>()} : Place{};
  }
};

// parts fills out in the order that a content list uses and returns the count; the caller must
// provide room for that many pointers. partByName returns null for a name it does not have.
struct Vec2Parts {
  static int parts(Vec2& v, float** out) {
    out[0] = &v.x;
    out[1] = &v.y;
    return 2;
  }
  static float* partByName(Vec2& v, std::string_view n) {
    return n == "x" ? &v.x : n == "y" ? &v.y : nullptr;
  }
};
struct Vec3Parts {
  static int parts(Vec3& v, float** out) {
    out[0] = &v.x;
    out[1] = &v.y;
    out[2] = &v.z;
    return 3;
  }
  static float* partByName(Vec3& v, std::string_view n) {
    return n == "x" ? &v.x : n == "y" ? &v.y : n == "z" ? &v.z : nullptr;
  }
};
struct ColorParts {
  // Alpha comes last, so a list of three numbers sets the colour and leaves alpha unchanged.
  static int parts(Color& c, float** out) {
    out[0] = &c.r;
    out[1] = &c.g;
    out[2] = &c.b;
    out[3] = &c.a;
    return 4;
  }
  static float* partByName(Color& c, std::string_view n) {
    return n == "r" ? &c.r : n == "g" ? &c.g : n == "b" ? &c.b : n == "a" ? &c.a : nullptr;
  }
};

template <>
struct FieldTraits<Vec2> : VectorLikeTraits<Vec2, Vec2Parts> {
  static std::string name() { return "Vec2"; }
};
template <>
struct FieldTraits<Vec3> : VectorLikeTraits<Vec3, Vec3Parts> {
  static std::string name() { return "Vec3"; }
};
template <>
struct FieldTraits<Color> : VectorLikeTraits<Color, ColorParts> {
  static std::string name() { return "Color"; }
};

// --- References -----------------------------------------------------------------------------
// Content writes {"object": "Root/Child"} (an object of the same file) or
// {"resource": "Some/Template"} (a template by resource path), or null.

template <>
struct FieldTraits<Ref<GameObject>> {
  static std::string name() { return "object reference"; }
  static void fromJson(Ref<GameObject>& v, const nlohmann::json& j, ContentReader& r);
  static void copy(Ref<GameObject>& d, const Ref<GameObject>& s, const CopyContext& ctx) {
    // The context decides which object the copy points to. An empty reference stays empty without
    // asking it, so mapObject is always given a real object.
    d.reset(s.get() ? ctx.mapObject(s.get()) : nullptr);
  }
  // The second part of the Node is the component, which is null for a reference to a whole object.
  static Node deref(const Ref<GameObject>& v) { return {v.get(), nullptr}; }
};

std::string ComponentTypeName(const std::type_info& t);

// The condition needs T to be a complete type, so the component's own header must be included
// where such a field is described.
template <class T>
struct FieldTraits<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static std::string name() { return "reference to " + ComponentTypeName(typeid(T)); }
  static void fromJson(Ref<T>& v, const nlohmann::json& j, ContentReader& r) {
    v.reset();
    if (IsJsonNull(j)) return;
    // Content names the object and the field's type picks the component on it. If the object has
    // none, the returned message reports that and v stays empty, because it was reset above.
    r.deferReference(j, [&v](GameObject* o) {
      T* c = o->getComponent<T>();
      if (!c) return "object '" + o->name() + "' has no " + ComponentTypeName(typeid(T));
      v.reset(c);
      return std::string();
    });
  }
  static void copy(Ref<T>& d, const Ref<T>& s, const CopyContext& ctx) {
    // The static_cast does no check at run time: it relies on mapComponent giving back a component
    // of the source's type.
    d.reset(s.get() ? static_cast<T*>(ctx.mapComponent(s.get())) : nullptr);
  }
  static Node deref(const Ref<T>& v) {
    T* c = v.get();
    return c ? Node{&c->gameObject(), c} : Node{};
  }
};

// --- Named assets: sprites, clips, fonts (kept by name) -------------------------------------

// Null clears the name; otherwise a text, checked against the names known for `kind`.
void ReadAssetName(std::string& name, const char* kind, const nlohmann::json& j, ContentReader& r);

// Matches a type whose kAssetKind is declared as static constexpr const char*. A character array
// would not match, because the condition compares the exact type.
template <class A>
struct FieldTraits<A,
                   std::enable_if_t<std::is_same_v<decltype(A::kAssetKind), const char* const>>> {
  static std::string name() { return A::kAssetKind; }
  static void fromJson(A& v, const nlohmann::json& j, ContentReader& r) {
    ReadAssetName(v.name, A::kAssetKind, j, r);
  }
  static bool get(const A& v, Value& out) {
    out = v.name;
    return true;
  }
  static bool set(A& v, const Value& x) {
    if (!x.isString()) return false;
    // Stored as given; the check against known names belongs to reading from content.
    v.name = x.asString();
    return true;
  }
};

// --- Records: plain structs that describe their members -------------------------------------
//   struct character_info_variable {
//     std::string name; int price = 0;
//     static void describeRecord(RecordRegistrar<character_info_variable>& r) {
//       r.add("name", &character_info_variable::name); ... }
//   };

struct RecordField {
  std::string name;
  const TypeOps* ops;
  // Takes a pointer to the record and returns a pointer to this member inside it, so the field
  // list can be used without knowing the record's type.
  std::function<void*(void*)> address;
};

// Passed to describeRecord to collect the fields. It writes into the vector given to the
// constructor, which must outlive it, and add returns the registrar so that calls can be chained.
template <class R>
class RecordRegistrar {
 public:
  explicit RecordRegistrar(std::vector<RecordField>& out) : out_(out) {}
  template <class M>
  RecordRegistrar& add(const char* name, M R::*member) {
    // The lambda keeps the pointer to member and casts p to R, so p must point to an R. A member
    // whose type has no FieldTraits fails to compile here.
    out_.push_back(
        {name, &OpsOf<M>(), [member](void* p) -> void* { return &(static_cast<R*>(p)->*member); }});
    return *this;
  }

 private:
  std::vector<RecordField>& out_;
};

// Sets the members named in the JSON object `j`; any other name fails.
void ReadRecord(void* record, const std::vector<RecordField>& fields, const nlohmann::json& j,
                ContentReader& r);

template <class R>
const std::vector<RecordField>& RecordFieldsOf() {
  // Made on the first call and kept until the program ends, so describeRecord runs once for each
  // record type and the returned reference stays valid.
  static const std::vector<RecordField> fields = [] {
    std::vector<RecordField> f;
    RecordRegistrar<R> reg(f);
    R::describeRecord(reg);
    return f;
  }();
  return fields;
}

template <class R>
struct FieldTraits<R, std::void_t<decltype(&R::describeRecord)>> {
  static std::string name() { return "record"; }
  static void fromJson(R& v, const nlohmann::json& j, ContentReader& r) {
    ReadRecord(&v, RecordFieldsOf<R>(), j, r);
  }
  static void copy(R& d, const R& s, const CopyContext& ctx) {
    // Goes field by field instead of assigning the struct, so references inside the record are
    // remapped. A member that describeRecord leaves out is not copied: d keeps its own value. The
    // const_cast is needed because address takes a plain pointer; copy receives the source as
    // const.
    for (const auto& f : RecordFieldsOf<R>())
      f.ops->copy(f.address(&d), f.address(const_cast<R*>(&s)), ctx);
  }
  static Place member(R& v, std::string_view n) {
    for (const auto& f : RecordFieldsOf<R>())
      if (f.name == n) return {f.address(&v), f.ops};
    return {};
  }
};

// --- Arrays ---------------------------------------------------------------------------------

// The length of the JSON list `j`; anything but a list fails.
std::size_t JsonListLength(const nlohmann::json& j, ContentReader& r);
// The index is not checked, so it must be below what JsonListLength returned.
const nlohmann::json& JsonListItem(const nlohmann::json& j, std::size_t index);

template <class Vec, class E>
struct SequenceTraits {
  // The result goes into items: the vector reader passes the field itself, the Array reader a
  // local vector that it wraps afterwards.
  static void fromJson(Vec& v, const nlohmann::json& j, ContentReader& r, std::vector<E>& items) {
    const std::size_t n = JsonListLength(j, r);
    // Clearing first makes every element a fresh default. Records leave unnamed members alone, so
    // without it an item such as {"price": 5} could keep the old name of the element at that
    // position.
    items.clear();
    // The full size is set before any item is read. Reference items leave callbacks that hold the
    // address of their element, and growing the vector inside the loop could move the elements
    // away from under them.
    items.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      // Puts the position, counted from 0, into the scope for failures in this item.
      ReaderScope scope(r, std::to_string(i));
      // std::vector<bool> packs its values as bits and cannot give a bool&, so the value is read
      // into a local first.
      if constexpr (std::is_same_v<E, bool>) {
        bool b = false;
        FieldTraits<bool>::fromJson(b, JsonListItem(j, i), r);
        items[i] = b;
      } else {
        FieldTraits<E>::fromJson(items[i], JsonListItem(j, i), r);
      }
    }
  }
};

template <class E>
struct FieldTraits<std::vector<E>> {
  static std::string name() { return "list of " + FieldTraits<E>::name(); }
  // Null is refused here as not being a list, whereas an Array field accepts it.
  static void fromJson(std::vector<E>& v, const nlohmann::json& j, ContentReader& r) {
    SequenceTraits<std::vector<E>, E>::fromJson(v, j, r, v);
  }
  static void copy(std::vector<E>& d, const std::vector<E>& s, const CopyContext& ctx) {
    d.resize(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
      if constexpr (std::is_same_v<E, bool>) {
        d[i] = s[i];
      } else {
        // Each element is copied by its own table, which remaps references held in the list or in
        // records inside it.
        OpsOf<E>().copy(&d[i], &s[i], ctx);
      }
    }
  }
  static std::size_t length(const std::vector<E>& v) { return v.size(); }
  static std::vector<E>* items(std::vector<E>& v) { return &v; }
  static const std::vector<E>* items(const std::vector<E>& v) { return &v; }
};

template <class E>
struct FieldTraits<Array<E>> {
  static std::string name() { return "array of " + FieldTraits<E>::name(); }
  static void fromJson(Array<E>& v, const nlohmann::json& j, ContentReader& r) {
    // A null array is kept distinct from an empty one: null gives an array without storage, [] one
    // of length 0.
    if (IsJsonNull(j)) {
      v = Array<E>();
      return;
    }
    std::vector<E> items;
    SequenceTraits<Array<E>, E>::fromJson(v, j, r, items);
    // Moving a std::vector keeps its elements where they are, which callbacks waiting to fill
    // references in them depend on.
    v = Array<E>(std::move(items));
  }
  // A template copy gets storage of its own.
  static void copy(Array<E>& d, const Array<E>& s, const CopyContext& ctx) {
    if (s.isNull()) {
      d = Array<E>();
      return;
    }
    d = Array<E>::Make(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
      if constexpr (std::is_same_v<E, bool>) {
        d[i] = s[i];
      } else {
        OpsOf<E>().copy(&d[i], &s[i], ctx);
      }
    }
  }
  static std::size_t length(const Array<E>& v) { return v.size(); }
  // Returns null for a null array; the indexed operations in OpsOf test for this before they look
  // at the size.
  static std::vector<E>* items(Array<E>& v) { return v.isNull() ? nullptr : &v.values(); }
  static const std::vector<E>* items(const Array<E>& v) {
    return v.isNull() ? nullptr : &v.values();
  }
};

// --- Building the operation table -----------------------------------------------------------

template <class T>
concept HasGet = requires(const T& v, Value& out) {
  // Tests get alone, yet OpsOf takes set along with it, so a trait that has one must have both.
  FieldTraits<T>::get(v, out);
};
template <class T>
concept HasDeref = requires(const T& v) {
  FieldTraits<T>::deref(v);
};
template <class T>
concept HasMember = requires(T& v) {
  FieldTraits<T>::member(v, std::string_view());
};
// A type without its own copy is copied by plain assignment. Any type that can hold references
// needs one, or a copied template would still point at the objects of its source.
template <class T>
concept HasCustomCopy = requires(T& d, const T& s, const CopyContext& c) {
  FieldTraits<T>::copy(d, s, c);
};
template <class T>
concept IsSequence = requires(T& v) {
  FieldTraits<T>::items(v);
};

template <class T>
const TypeOps& OpsOf() {
  // One table for each T, built on first use and never destroyed before the program ends, so
  // others may keep its address, as RecordField does.
  static const TypeOps ops = [] {
    using Tr = FieldTraits<T>;
    TypeOps o;
    o.name = Tr::name();
    // Nothing checks the pointer: p must really point to a T. The same holds for every entry of
    // the table.
    o.fromJson = [](void* p, const nlohmann::json& j, ContentReader& r) {
      Tr::fromJson(*static_cast<T*>(p), j, r);
    };
    if constexpr (HasCustomCopy<T>) {
      o.copy = [](void* d, const void* s, const CopyContext& c) {
        Tr::copy(*static_cast<T*>(d), *static_cast<const T*>(s), c);
      };
    } else {
      o.copy = [](void* d, const void* s, const CopyContext&) {
        *static_cast<T*>(d) = *static_cast<const T*>(s);
      };
    }
    if constexpr (HasGet<T>) {
      o.get = [](const void* p, Value& out) { return Tr::get(*static_cast<const T*>(p), out); };
      o.set = [](void* p, const Value& v) { return Tr::set(*static_cast<T*>(p), v); };
    }
    // Entries set under a condition keep the default from TypeOps when the type lacks the
    // function.
    if constexpr (HasDeref<T>) {
      o.deref = [](const void* p) { return Tr::deref(*static_cast<const T*>(p)); };
    }
    if constexpr (HasMember<T>) {
      o.member = [](void* p, std::string_view n) { return Tr::member(*static_cast<T*>(p), n); };
    }
    if constexpr (IsSequence<T>) {
      using Items = std::remove_pointer_t<decltype(Tr::items(std::declval<T&>()))>;
      using E = typename Items::value_type;
      o.length = [](const void* p) { return Tr::length(*static_cast<const T*>(p)); };
      // Packed bools have no address for a Place to hold, so they are read and written by index;
      // other lists hand out the element.
      if constexpr (std::is_same_v<E, bool>) {
        o.getAt = [](const void* p, std::size_t i, Value& out) {
          auto* items = Tr::items(*static_cast<const T*>(p));
          if (!items || i >= items->size()) return false;
          out = static_cast<bool>((*items)[i]);
          return true;
        };
        o.setAt = [](void* p, std::size_t i, const Value& v) {
          auto* items = Tr::items(*static_cast<T*>(p));
          // Refuses a null array, an index past the end and a value that is not a bool, and
          // changes nothing. With three items, index 2 is the last one accepted.
          if (!items || i >= items->size() || !v.isBool()) return false;
          (*items)[i] = v.asBool();
          return true;
        };
      } else {
        o.element = [](void* p, std::size_t i) {
          auto* items = Tr::items(*static_cast<T*>(p));
          if (!items || i >= items->size()) return Place{};
          // Carries the element's own table, so a path can go on from a list item to a member of
          // that item. The pointer leads into the vector's storage, so use it before the list
          // changes size.
          return Place{&(*items)[i], &OpsOf<E>()};
        };
      }
    }
    return o;
  }();
  return ops;
}

}  // namespace aloft
