#pragma once
// Runtime descriptions of component types: their fields, operations and static members by name.
// Content files set fields by these names; delayed calls, animation events, button bindings and
// scenario scripts call operations by them. Each component type describes itself once with a
// Registrar (see Registrar.h).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/Value.h"

namespace aloft {

class Component;
class GameObject;
struct TypeInfo;
struct TypeOps;

// Something a path can stand on: a scene object, or a component (with its object).
struct Node {
  GameObject* object = nullptr;
  Component* component = nullptr;
  explicit operator bool() const { return object || component; }
};

// A typed storage location.
struct Place {
  void* ptr = nullptr;
  const TypeOps* ops = nullptr;
  explicit operator bool() const { return ptr && ops; }
};

// What reading a field from content needs from the loader: error reporting at the current
// JSON pointer, and references resolved once every object of the file exists.
class ContentReader {
 public:
  virtual ~ContentReader() = default;
  [[noreturn]] virtual void fail(const std::string& message) = 0;
  // `bind` gets the referenced object (never null) and returns an error text, or "" when fine.
  virtual void deferReference(const nlohmann::json& ref,
                              std::function<std::string(GameObject*)> bind) = 0;
  // Looks up a named asset (sprite, clip, font...): kept as its name; checked by kind if known.
  virtual void checkAsset(std::string_view kind, const std::string& name) = 0;
  // Runs `check` once every reference of the file is bound; it returns an error text or "".
  virtual void deferCheck(std::function<std::string()> check) = 0;
  // The JSON pointer follows the reader into arrays and objects.
  virtual void enter(std::string_view segment) = 0;
  virtual void leave() = 0;
};

// Enters a JSON pointer segment for the lifetime of the scope.
class ReaderScope {
 public:
  ReaderScope(ContentReader& r, std::string_view segment) : r_(r) { r_.enter(segment); }
  ~ReaderScope() { r_.leave(); }
  ReaderScope(const ReaderScope&) = delete;
  ReaderScope& operator=(const ReaderScope&) = delete;

 private:
  ContentReader& r_;
};

// Maps what a copy was made from to the copy, so references inside a copied tree are remapped.
class CopyContext {
 public:
  virtual ~CopyContext() = default;
  virtual GameObject* mapObject(GameObject* original) const = 0;
  virtual Component* mapComponent(Component* original) const = 0;
};

// Operations on one C++ value type. Unused abilities stay null.
struct TypeOps {
  std::string name;
  void (*fromJson)(void* p, const nlohmann::json& j, ContentReader& reader) = nullptr;
  bool (*get)(const void* p, Value& out) = nullptr;  // scalars
  bool (*set)(void* p, const Value& v) = nullptr;    // scalars; false on a mismatched value
  void (*copy)(void* dst, const void* src, const CopyContext& ctx) = nullptr;
  Node (*deref)(const void* p) = nullptr;                  // references
  std::size_t (*length)(const void* p) = nullptr;          // arrays
  Place (*element)(void* p, std::size_t index) = nullptr;  // arrays of addressable elements
  bool (*getAt)(const void* p, std::size_t index, Value& out) = nullptr;  // arrays of scalars
  bool (*setAt)(void* p, std::size_t index, const Value& v) = nullptr;
  bool (*resize)(void* p, std::size_t length) = nullptr;
  Place (*member)(void* p, std::string_view name) = nullptr;  // small structs (x, y, z, r...)
};

struct FieldInfo {
  std::string name;
  const TypeOps* ops = nullptr;
  // Data members: where the field lives in a component. Properties leave it empty.
  std::function<void*(Component&)> address;
  // Properties: computed values with a getter and an optional setter.
  std::function<bool(Component&, Value&)> getProperty;
  std::function<bool(Component&, const Value&)> setProperty;

  bool isData() const { return static_cast<bool>(address); }
  Place place(Component& c) const { return {address ? address(c) : nullptr, ops}; }
};

enum class ArgKind { None, Bool, Int, Float, String };
const char* ArgKindName(ArgKind kind);

struct OperationInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  bool returnsValue = false;
  std::function<Value(Component&, const Value&)> invoke;

  // Checks that `v` suits the argument (numbers for int and float, whole numbers for int).
  bool accepts(const Value& v) const;
};

struct StaticInfo {
  std::string name;
  Place place;
};

// The per-frame callbacks a component type may override.
enum FrameCallback : std::uint8_t {
  kFixedUpdateCallback = 1,
  kUpdateCallback = 2,
  kLateUpdateCallback = 4,
  kAllFrameCallbacks = 7,
};

struct TypeInfo {
  std::string name;
  std::type_index cppType = typeid(void);
  std::type_index baseCppType = typeid(void);
  int executionOrder = 0;
  bool receivesCallbacks = true;
  // FrameCallback bits of the ones the type overrides: the frame walks only those components.
  std::uint8_t frameCallbacks = kAllFrameCallbacks;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  std::vector<StaticInfo> statics;

  const TypeInfo* base() const;
  // These walk up through the base types.
  const FieldInfo* findField(std::string_view name) const;
  const OperationInfo* findOperation(std::string_view name) const;
  const StaticInfo* findStatic(std::string_view name) const;
  bool isA(const TypeInfo& other) const;
};

class Registry {
 public:
  static Registry& get();
  TypeInfo& add(std::string name, std::type_index type);
  const TypeInfo* find(std::string_view name) const;
  const TypeInfo* find(std::type_index type) const;
  template <class T>
  const TypeInfo* find() const {
    return find(std::type_index(typeid(T)));
  }
  std::vector<const TypeInfo*> all() const;

 private:
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
  std::map<std::type_index, TypeInfo*> byType_;
};

}  // namespace aloft
