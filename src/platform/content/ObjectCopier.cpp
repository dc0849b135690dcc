/*
 * Copies object trees in two passes that share one TreeMap. The first pass, shell, builds each
 * object and component and notes the original beside its copy. The second, copyFields, fills in
 * the described fields; by then the map is complete, so a reference to something built later in
 * the tree still finds its copy. The result belongs to the caller and is in no engine yet.
 */
#include "platform/content/ObjectCopier.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace aloft {

namespace {

class TreeMap : public CopyContext {
 public:
  // A pointer absent from the map comes back unchanged, which is how references out of the tree
  // survive.
  GameObject* mapObject(GameObject* original) const override {
    auto it = objects.find(original);
    return it == objects.end() ? original : it->second;
  }
  Component* mapComponent(Component* original) const override {
    auto it = components.find(original);
    return it == components.end() ? original : it->second;
  }
  std::unordered_map<GameObject*, GameObject*> objects;
  std::unordered_map<Component*, Component*> components;
  std::vector<std::pair<Component*, Component*>> pairs;
};

}  // namespace

class ObjectCopierAccess {
 public:
  static std::unique_ptr<GameObject> shell(const GameObject& src, TreeMap& map) {
    auto copy = std::make_unique<GameObject>(src.name_);
    copy->tag_ = src.tag_;
    copy->layer_ = src.layer_;
    copy->active_ = src.active_;
    auto* s = const_cast<GameObject*>(&src);
    map.objects[s] = copy.get();
    // The transform exists already; other components are made fresh.
    map.components[s->transform_] = copy->transform_;
    map.pairs.emplace_back(s->transform_, copy->transform_);
    for (const auto& c : src.components_) {
      if (c.get() == src.transform_) continue;
      auto made = c->typeInfo().create();
      made->object_ = copy.get();
      made->type_ = &c->typeInfo();
      // Only the enabled flag is carried over. The awoken and started flags keep their defaults,
      // so a copy of a running component wakes and starts anew.
      made->enabled_ = c->enabled_;
      map.components[c.get()] = made.get();
      map.pairs.emplace_back(c.get(), made.get());
      copy->components_.push_back(std::move(made));
    }
    for (const auto& ch : src.children_) {
      auto childCopy = shell(*ch, map);
      childCopy->parent_ = copy.get();
      copy->children_.push_back(std::move(childCopy));
    }
    return copy;
  }
};

namespace {
void copyFields(const TreeMap& map) {
  // Climbing from the component's own type through its bases copies inherited fields too.
  for (auto [from, to] : map.pairs)
    for (const TypeInfo* t = &from->typeInfo(); t; t = t->base())
      for (const FieldInfo& f : t->fields)
        if (f.isData() && f.ops->copy) f.ops->copy(f.address(*to), f.address(*from), map);
}
}  // namespace

std::unique_ptr<GameObject> ObjectCopier::copyTree(const GameObject& source) {
  TreeMap map;
  auto root = ObjectCopierAccess::shell(source, map);
  copyFields(map);
  return root;
}

std::vector<std::unique_ptr<GameObject>> ObjectCopier::copyForest(
    const std::vector<const GameObject*>& sources) {
  // One map serves all the sources, and no field is copied before the last shell exists, so the
  // first tree can refer into the last.
  TreeMap map;
  std::vector<std::unique_ptr<GameObject>> roots;
  for (const GameObject* s : sources) roots.push_back(ObjectCopierAccess::shell(*s, map));
  copyFields(map);
  return roots;
}

}  // namespace aloft
