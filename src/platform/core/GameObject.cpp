/*
 * Builds scene objects and keeps their tree, components and engine in step. Parents own their
 * children through unique_ptr, while parent_ and transform_ are plain back pointers. Changes to
 * name, tag, activity, parent or components update the object first and then tell the engine, if
 * there is one; templates have none, so they change silently.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace aloft {

// The transform is put in by hand as the first component, so transform() works from the start. No
// engine is set yet, so nothing is announced.
GameObject::GameObject(std::string name) : name_(std::move(name)) {
  auto t = std::make_unique<Transform>();
  t->object_ = this;
  t->type_ = Registry::get().find<Transform>();
  transform_ = t.get();
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Children first, so references held by them die before their parent's.
  children_.clear();
  components_.clear();
  // Refs to this object still resolve while its children and components are torn down, and read
  // null from here on.
  endLifetime();
}

void GameObject::setName(std::string name) {
  if (name == name_) return;
  std::string old = std::move(name_);
  name_ = std::move(name);
  if (engine_) engine_->objectRenamed(*this, old);
}

void GameObject::setTag(std::string tag) {
  if (tag == tag_) return;
  std::string old = std::move(tag_);
  tag_ = std::move(tag);
  if (engine_) engine_->objectRetagged(*this, old);
}

void GameObject::setActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  if (engine_) engine_->objectActivationChanged(*this);
}

// "a/b" looks for a child "a", then for "b" below it. The first of several children with the same
// name wins, with no return to try the others. An empty path or a missing part gives null.
GameObject* GameObject::findChild(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& c : at->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(at == this ? nullptr : at);
}

bool GameObject::isDescendantOf(const GameObject& other) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == &other) return true;
  return false;
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
  // Moving an object under itself or its own descendant would close a loop in the tree, and the
  // parent walks would never end.
  if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(*this))) return;
  // Read the world pose while the old parent chain is still in place.
  Vec3 worldPos = transform_->position();
  float worldRot = transform_->rotation();
  Vec3 worldScale = transform_->lossyScale();

  std::unique_ptr<GameObject> self;
  auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    if (it != list.end()) {
      // Ownership moves out before the erase, which would otherwise delete this object.
      self = std::move(*it);
      list.erase(it);
    }
  };
  if (parent_) {
    take(parent_->children_);
  } else if (engine_) {
    engine_->detachRoot(*this, self);
  }
  if (!self) return;  // a template root cannot be moved this way
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(self));
  } else if (engine_) {
    engine_->adoptRoot(std::move(self));
  }
  if (keepWorld) {
    transform_->setPosition(worldPos);
    transform_->setRotation(worldRot);
    Vec3 ps = parent ? parent->transform().lossyScale() : Vec3{1, 1, 1};
    // A world scale of 6 under a parent scale of 2 gives a local 3. A zero parent scale can't be
    // divided out, so the world value is kept.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    transform_->localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y),
                              div(worldScale.z, ps.z)};
  }
  if (engine_) engine_->objectActivationChanged(*this);
}

// Only the topmost object's flag counts; one set on a child has no effect here.
bool GameObject::survivesLoads() const {
  const GameObject* top = this;
  while (top->parent_) top = top->parent_;
  return top->persistent_;
}

Component* GameObject::getComponent(const TypeInfo& type) const {
  for (const auto& c : components_)
    if (c->typeInfo().isA(type)) return c.get();
  return nullptr;
}

Component& GameObject::addComponent(const TypeInfo& type) {
  auto c = type.create();
  // The owner and type are filled in before the engine hears of the component.
  c->object_ = this;
  c->type_ = &type;
  Component& ref = *c;
  components_.push_back(std::move(c));
  if (engine_) engine_->componentAdded(ref);
  return ref;
}

const TypeInfo& GameObject::requireType(const std::type_info& t) {
  const TypeInfo* info = Registry::get().find(std::type_index(t));
  if (!info) {
    std::fprintf(stderr, "aloft: component type %s was never registered (ALOFT_REFLECT)\n",
                 t.name());
    std::abort();
  }
  return *info;
}

}  // namespace aloft
