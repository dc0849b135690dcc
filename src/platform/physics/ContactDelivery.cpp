/*
 * Hands collected contact events to the components of both objects, in the order they were
 * recorded. Hooks are game code that may hide or destroy things midway, so objects and components
 * are held through Ref and looked up again before each call.
 */
#include "platform/physics/ContactDelivery.h"

namespace aloft {

void CallOnComponents(GameObject& target, const std::function<void(Component&)>& hook) {
  if (!target.isShown()) return;
  // Iterates over a copy, since a hook that adds or removes components would invalidate iteration
  // over the live list.
  std::vector<Ref<Component>> list;
  list.reserve(target.components().size());
  for (const auto& c : target.components()) list.emplace_back(c.get());
  Ref<GameObject> self(&target);
  for (auto& ref : list) {
    // Checked before each component because the previous hook may have hidden or destroyed the
    // target, which ends its delivery.
    if (!self || !target.isShown()) return;
    if (Component* c = ref.get()) hook(*c);
  }
}

namespace {
void callHook(ContactEvent::Kind kind, Component& c, GameObject& other) {
  switch (kind) {
    case ContactEvent::Kind::TriggerEnter:
      c.onTriggerEnter(other);
      break;
    case ContactEvent::Kind::TriggerExit:
      c.onTriggerExit(other);
      break;
    case ContactEvent::Kind::CollisionEnter:
      c.onCollisionEnter(other);
      break;
    case ContactEvent::Kind::CollisionExit:
      c.onCollisionExit(other);
      break;
  }
}

void deliverSide(ContactEvent::Kind kind, const Ref<GameObject>& self, const Ref<GameObject>& body,
                 const Ref<GameObject>& other) {
  auto to = [&](const Ref<GameObject>& target) {
    GameObject* t = target.get();
    if (!t || !other) return;
    CallOnComponents(*t, [&](Component& c) {
      // An earlier component's hook may have destroyed the other object, so the remaining
      // components then hear nothing.
      if (GameObject* o = other.get()) callHook(kind, c, *o);
    });
  };
  to(self);
  // Without the comparison, a collider on the same object as its body would be notified twice.
  if (body && body.get() != self.get()) to(body);
}
}  // namespace

void DeliverContacts(const std::vector<ContactEvent>& events) {
  for (const ContactEvent& e : events) {
    if (!e.colliderA || !e.colliderB) continue;
    deliverSide(e.kind, e.colliderA, e.bodyA, e.colliderB);
    deliverSide(e.kind, e.colliderB, e.bodyB, e.colliderA);
  }
}

}  // namespace aloft
