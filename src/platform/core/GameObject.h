#pragma once
// A scene object: name, tag, layer, own active flag, parent and ordered children, a transform
// and components. Objects live in a scene, among the survivors of scene loads, or as templates
// (never woken, never found by lookups).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace aloft {

class Engine;
class Transform;
struct TypeInfo;

class GameObject : public Tracked {
 public:
  explicit GameObject(std::string name = "GameObject");
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return active_; }
  // Shown: this object and all its parents are active (and it is in a scene).
  bool isShown() const { return shown_; }
  void setActive(bool active);

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t i) const {
    return i < children_.size() ? children_[i].get() : nullptr;
  }
  // A child by name, hidden or not; "a/b" walks down several levels.
  GameObject* findChild(std::string_view path) const;
  // Moves this object under `parent` (null: to the top of its scene). With keepWorld the world
  // pose stays, otherwise the local pose does.
  void setParent(GameObject* parent, bool keepWorld = true);
  bool isDescendantOf(const GameObject& other) const;

  Transform& transform() const { return *transform_; }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  Component* getComponent(const TypeInfo& type) const;
  // Searches this object, then its children depth first; hidden ones only when asked.
  template <class T>
  T* getComponentInChildren(bool includeHidden = false) const {
    if (!includeHidden && !shown_ && !isTemplate()) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (const auto& ch : children_)
      if (includeHidden || ch->activeSelf())
        if (auto* t = ch->getComponentInChildren<T>(includeHidden)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeHidden = false) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeHidden);
    return out;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
  }

  template <class T>
  T& addComponent() {
    return static_cast<T&>(addComponent(typeOf<T>()));
  }
  Component& addComponent(const TypeInfo& type);

  Engine* engine() const { return engine_; }
  bool isTemplate() const { return engine_ == nullptr; }
  bool isMarkedForDestroy() const { return destroyMarked_; }
  bool survivesLoads() const;
  std::uint64_t sequence() const { return sequence_; }

 private:
  friend class Engine;
  friend class ObjectCopier;
  friend class ObjectCopierAccess;
  friend class ContentLoader;
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeHidden) const {
    if (!includeHidden && !shown_ && !isTemplate()) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& ch : children_)
      if (includeHidden || ch->activeSelf()) ch->collectInChildren<T>(out, includeHidden);
  }
  template <class T>
  static const TypeInfo& typeOf();
  static const TypeInfo& requireType(const std::type_info& t);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_ = true;
  bool shown_ = false;
  bool destroyMarked_ = false;
  bool persistent_ = false;
  bool leftRoots_ = false;  // taken out of the root list by a teardown, freed by it
  GameObject* parent_ = nullptr;
  Engine* engine_ = nullptr;
  Transform* transform_ = nullptr;
  std::uint64_t sequence_ = 0;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
const TypeInfo& GameObject::typeOf() {
  return requireType(typeid(T));
}

template <class T>
T* Component::getComponent() const {
  return object_->getComponent<T>();
}

}  // namespace aloft
