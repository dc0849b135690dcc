#pragma once
// Deep copies of object trees: objects, transforms and every described field of every
// component. References that point inside the copied tree are remapped to the copy; references
// outside it stay as they are. Fields a type does not describe keep their constructed values.

#include <memory>

namespace aloft {

class GameObject;

class ObjectCopier {
 public:
  static std::unique_ptr<GameObject> copyTree(const GameObject& source);
};

}  // namespace aloft
