#pragma once
// Contacts collected during a physics step, and their delivery after it to the components of
// both objects. Internal to the engine (the particle system delivers through it too).

#include <functional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace aloft {

struct ContactEvent {
  enum class Kind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };
  Kind kind = Kind::TriggerEnter;
  Ref<GameObject> colliderA, colliderB;  // the two colliders' objects
  Ref<GameObject> bodyA, bodyB;          // their bodies' objects (null for static colliders)
};

// Runs `hook` on every component of `target` (enabled or not) while the object is shown and
// not destroyed; components added or removed by a hook are seen from the next delivery on.
void CallOnComponents(GameObject& target, const std::function<void(Component&)>& hook);

// Each side hears about the other collider's object: its collider's object first, then its
// body's object when that is another one. Pairs with a destroyed object are skipped.
void DeliverContacts(const std::vector<ContactEvent>& events);

}  // namespace aloft
