/*
 * Keeps one description per registered component type and answers lookups by name or C++ type. A
 * TypeInfo stores its base only as a C++ type, so each step up the chain goes back through the
 * Registry. Searches start at the type itself, so a derived entry hides a base entry of the same
 * name.
 */
#include "platform/core/Reflection.h"

#include <cmath>

namespace aloft {

const char* ArgKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None:
      return "no argument";
    case ArgKind::Bool:
      return "a boolean";
    case ArgKind::Int:
      return "an int";
    case ArgKind::Float:
      return "a float";
    case ArgKind::String:
      return "a text";
  }
  return "?";
}

bool OperationInfo::accepts(const Value& v) const {
  switch (arg) {
    case ArgKind::None:
      return v.isNull();
    case ArgKind::Bool:
      return v.isBool();
    case ArgKind::Int:
      // Numbers must be whole and fit 32 bits: 3.0 passes, 2.5 doesn't. NaN fails too, since it
      // never equals itself.
      return v.isNumber() && std::floor(v.asNumber()) == v.asNumber() &&
             v.asNumber() >= -2147483648.0 && v.asNumber() <= 2147483647.0;
    case ArgKind::Float:
      return v.isNumber();
    case ArgKind::String:
      return v.isString();
  }
  return false;
}

// void marks a type without a base. A base that isn't registered also gives null, which ends the
// walk there.
const TypeInfo* TypeInfo::base() const {
  if (baseCppType == std::type_index(typeid(void))) return nullptr;
  return Registry::get().find(baseCppType);
}

const FieldInfo* TypeInfo::findField(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base())
    for (const auto& f : t->fields)
      if (f.name == n) return &f;
  return nullptr;
}

const OperationInfo* TypeInfo::findOperation(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base())
    for (const auto& o : t->operations)
      if (o.name == n) return &o;
  return nullptr;
}

const StaticInfo* TypeInfo::findStatic(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base())
    for (const auto& s : t->statics)
      if (s.name == n) return &s;
  return nullptr;
}

bool TypeInfo::isA(const TypeInfo& other) const {
  // Compares addresses, which works because a registered type has a single TypeInfo. A type counts
  // as itself.
  for (const TypeInfo* t = this; t; t = t->base())
    if (t == &other) return true;
  return false;
}

Registry& Registry::get() {
  // Created on first use, so registration during static initialization works in whatever order it
  // runs.
  static Registry registry;
  return registry;
}

TypeInfo& Registry::add(std::string name, std::type_index type) {
  auto it = byName_.find(name);
  // A known name returns the existing entry unchanged, and the type passed in is ignored.
  if (it != byName_.end()) return *it->second;
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->cppType = type;
  TypeInfo& ref = *info;
  // The plain pointer stays good after the move below, because only the unique_ptr moves, not the
  // TypeInfo.
  byType_[type] = &ref;
  byName_.emplace(std::move(name), std::move(info));
  return ref;
}

const TypeInfo* Registry::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> Registry::all() const {
  std::vector<const TypeInfo*> out;
  // The map is sorted, so the result comes in name order, not in order of registration.
  for (const auto& [name, info] : byName_) out.push_back(info.get());
  return out;
}

}  // namespace aloft
