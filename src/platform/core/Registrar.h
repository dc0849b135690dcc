/*
 * Turns a C++ component class into a runtime description that can be used by name.
 * RegisterComponent enters the type in the Registry, records its frame callbacks and a factory,
 * then passes a Registrar to the describing function, which fills the same TypeInfo. Each member
 * pointer is wrapped in a lambda taking a plain Component&, so callers need not know the concrete
 * class. ALOFT_REFLECT triggers this during static initialisation, so a describing body should not
 * depend on globals of other source files.
 */
#pragma once
// Describing a component type, once, in its .cpp file:
//
//   ALOFT_REFLECT(Scoreboard) {
//     r.order(-50);                       // execution order (lower runs first); default 0
//     ALOFT_MEMBER(points);               // a field: content sets it, scripts read and write it
//     ALOFT_MEMBER(reset);                // an operation: no argument, or one
//     int/float/string/bool ALOFT_STATIC(instance);             // a static member, e.g. the live
//     instance
//   }
//
// Fields are copied into template copies; operations are what delayed calls, animation events,
// button bindings and scripts reach by name.

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "platform/core/Component.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Reflection.h"

namespace aloft {

template <class A>
constexpr ArgKind ArgKindOf() {
  using D = std::remove_cvref_t<A>;
  // Bool is tested before the integers because std::is_integral_v is true for bool too.
  if constexpr (std::is_same_v<D, bool>)
    return ArgKind::Bool;
  else if constexpr (std::is_integral_v<D>)
    return ArgKind::Int;
  else if constexpr (std::is_floating_point_v<D>)
    return ArgKind::Float;
  else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>)
    return ArgKind::String;
  else
    static_assert(sizeof(D) == 0, "operations take no argument or one bool, int, float or string");
}

// The Value must already hold the kind that ArgKindOf reports: the accessors use std::get, which
// throws on a mismatch. Integers are cut toward zero, so 2.9 arrives as 2. A std::string_view
// argument points into v's own text and lasts only as long as v does.
template <class A>
std::remove_cvref_t<A> ArgFromValue(const Value& v) {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, bool>)
    return v.asBool();
  else if constexpr (std::is_integral_v<D>)
    return static_cast<D>(v.asNumber());
  else if constexpr (std::is_floating_point_v<D>)
    return static_cast<D>(v.asNumber());
  else
    return D(v.asString());
}

// A result of another type, such as a pointer or a vector, is dropped and gives a null Value.
template <class R>
Value ResultToValue(R&& r) {
  using D = std::remove_cvref_t<R>;
  if constexpr (std::is_same_v<D, bool> || std::is_arithmetic_v<D> ||
                std::is_same_v<D, std::string>)
    return Value(r);
  else
    return Value();
}

template <class T>
class Registrar {
 public:
  using Class = T;
  explicit Registrar(TypeInfo& info) : info_(info) {}

  template <class B>
  Registrar& base() {
    static_assert(std::is_base_of_v<B, T>);
    // Only the base's type_index is kept, so this call does not need the base to be registered
    // yet.
    info_.baseCppType = std::type_index(typeid(B));
    return *this;
  }
  Registrar& order(int executionOrder) {
    info_.executionOrder = executionOrder;
    return *this;
  }
  // For engine-side data components that need no per-frame callbacks.
  Registrar& noCallbacks() {
    info_.receivesCallbacks = false;
    return *this;
  }

  // A pointer to member function also fits M T::*, with M a function type; the constraint leaves
  // those to the overloads below.
  template <class M>
  requires(!std::is_function_v<M>) Registrar& add(const char* name, M T::*member) {
    FieldInfo f;
    f.name = name;
    f.ops = &OpsOf<M>();
    // The downcast is unchecked: c must really be a T. The pointer leads into that component and
    // dies with it.
    f.address = [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <class R>
  Registrar& add(const char* name, R (T::*fn)()) {
    return operation(name, ArgKind::None, !std::is_void_v<R>,
                     [fn](Component& c, const Value&) -> Value {
                       if constexpr (std::is_void_v<R>) {
                         (static_cast<T&>(c).*fn)();
                         return Value();
                       } else {
                         return ResultToValue((static_cast<T&>(c).*fn)());
                       }
                     });
  }
  // Constness is part of a member function pointer's type, so const operations need their own
  // overload.
  template <class R>
  Registrar& add(const char* name, R (T::*fn)() const) {
    return operation(name, ArgKind::None, !std::is_void_v<R>,
                     [fn](Component& c, const Value&) -> Value {
                       if constexpr (std::is_void_v<R>) {
                         (static_cast<const T&>(c).*fn)();
                         return Value();
                       } else {
                         return ResultToValue((static_cast<const T&>(c).*fn)());
                       }
                     });
  }
  template <class R, class A>
  Registrar& add(const char* name, R (T::*fn)(A)) {
    // The argument kind is fixed here from A, so a caller can check a Value against it before
    // invoke unpacks it.
    return operation(name, ArgKindOf<A>(), !std::is_void_v<R>,
                     [fn](Component& c, const Value& v) -> Value {
                       if constexpr (std::is_void_v<R>) {
                         (static_cast<T&>(c).*fn)(ArgFromValue<A>(v));
                         return Value();
                       } else {
                         return ResultToValue((static_cast<T&>(c).*fn)(ArgFromValue<A>(v)));
                       }
                     });
  }

  template <class M>
  Registrar& addStatic(const char* name, M* member) {
    // Holds the address of the static itself, so no component is needed to reach it and its
    // current value is seen.
    info_.statics.push_back({name, Place{member, &OpsOf<M>()}});
    return *this;
  }

  // A computed scalar: read through `get`, written through `set` (may be empty: read-only).
  Registrar& property(const char* name, std::function<Value(T&)> get,
                      std::function<bool(T&, const Value&)> set = {}) {
    FieldInfo f;
    f.name = name;
    f.getProperty = [get](Component& c, Value& out) {
      out = get(static_cast<T&>(c));
      return true;
    };
    // An empty set must leave setProperty empty: wrapped in the lambda it would look writable and
    // throw std::bad_function_call when called.
    if (set)
      f.setProperty = [set](Component& c, const Value& v) { return set(static_cast<T&>(c), v); };
    info_.fields.push_back(std::move(f));
    return *this;
  }

 private:
  Registrar& operation(const char* name, ArgKind arg, bool returns,
                       std::function<Value(Component&, const Value&)> call) {
    OperationInfo op;
    op.name = name;
    op.arg = arg;
    op.returnsValue = returns;
    op.invoke = std::move(call);
    info_.operations.push_back(std::move(op));
    return *this;
  }
  TypeInfo& info_;
};

// A type overrides a callback when the member it names is no longer Component's own.
template <class T>
constexpr std::uint8_t FrameCallbacksOf() {
  using Hook = void (Component::*)();
  // When T merely inherits a hook, &T::update has the type void (Component::*)(). An override in
  // T, or in a class between T and Component, changes the class in that type and sets the bit.
  std::uint8_t bits = 0;
  if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), Hook>) bits |= kFixedUpdateCallback;
  if constexpr (!std::is_same_v<decltype(&T::update), Hook>) bits |= kUpdateCallback;
  if constexpr (!std::is_same_v<decltype(&T::lateUpdate), Hook>) bits |= kLateUpdateCallback;
  return bits;
}

template <class T>
bool RegisterComponent(const char* name, void (*describe)(Registrar<T>&)) {
  TypeInfo& info = Registry::get().add(name, std::type_index(typeid(T)));
  info.frameCallbacks = FrameCallbacksOf<T>();
  // The factory keeps this pointer, so the TypeInfo must stay at the same address for as long as
  // create can be called.
  const TypeInfo* described = &info;
  info.create = [described] {
    auto made = std::unique_ptr<Component>(new T());
    // The type is set after T's constructor has run, so that constructor cannot rely on it.
    ComponentFactoryAccess::setType(*made, described);
    return made;
  };
  Registrar<T> r(info);
  describe(r);
  // The result exists only so that a static bool can be initialised by this call.
  return true;
}

}  // namespace aloft

// Ends with the head of the describing function, so the braces after the macro become its body.
// Type is pasted into identifiers and must be a plain, unqualified name.
#define ALOFT_REFLECT(Type)                                           \
  static void aloftDescribe_##Type(::aloft::Registrar<Type>& r);      \
  [[maybe_unused]] static const bool aloftRegistered_##Type =         \
      ::aloft::RegisterComponent<Type>(#Type, &aloftDescribe_##Type); \
  static void aloftDescribe_##Type(::aloft::Registrar<Type>& r)

// Takes the class from the variable r, so it works only where a Registrar of that name is in
// scope.
#define ALOFT_MEMBER(member) r.add(#member, &std::remove_reference_t<decltype(r)>::Class::member)

#define ALOFT_STATIC(member) \
  r.addStatic(#member, &std::remove_reference_t<decltype(r)>::Class::member)
