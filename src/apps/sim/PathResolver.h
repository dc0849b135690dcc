#pragma once
// Resolves the paths of scenario scripts to readable, writable or callable targets:
//   tag:<tag>/<Component>.<member>...       name:<object name>/<Component>.<member>...
//   name:<object name>.active               <Class>.instance.<member>...
//   setting:<key>                           Time.timeScale
// Members walk through references, small structs and array indices ("UnLockHeros_M[8]").

#include <functional>
#include <string>

#include "platform/core/Reflection.h"
#include "platform/core/Value.h"

namespace aloft {
class Engine;
}

namespace aloft::sim {

struct Target {
  std::function<bool(Value&)> get;           // empty: cannot be read
  std::function<bool(const Value&)> set;     // empty: cannot be written
  const OperationInfo* operation = nullptr;  // set: the path names an operation
  Component* operationOwner = nullptr;
  Node node;  // the object or component the path ends on
};

class PathResolver {
 public:
  explicit PathResolver(Engine& engine) : engine_(engine) {}
  // Returns false with `error` set when the path cannot be resolved now.
  bool resolve(const std::string& path, Target& out, std::string& error) const;

 private:
  bool walk(Node node, std::string rest, Target& out, std::string& error) const;
  bool walkPlace(Place place, std::string rest, Target& out, std::string& error) const;
  Engine& engine_;
};

}  // namespace aloft::sim
