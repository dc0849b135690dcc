#pragma once
// Deep copies of object trees: objects, transforms and every described field of every
// component. References that point inside the copied tree are remapped to the copy; references
// outside it stay as they are. Fields a type does not describe keep their constructed values.

#include <memory>
#include <vector>

namespace aloft {

class GameObject;

class ObjectCopier {
 public:
  static std::unique_ptr<GameObject> copyTree(const GameObject& source);
  // Copies several trees as one (a scene's top-level objects): references between them are
  // remapped too.
  static std::vector<std::unique_ptr<GameObject>> copyForest(
      const std::vector<const GameObject*>& sources);
};

}  // namespace aloft
