/*
 * Forwards a component's requests to the engine that holds its object, which keeps the routines
 * and delayed calls. The component itself stores little more than flags. The object pointer must
 * be set before transform() is used.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace aloft {

void ComponentFactoryAccess::setType(Component& c, const TypeInfo* type) { c.type_ = type; }

Transform& Component::transform() const { return object_->transform(); }

// Before the object joins an engine this falls back to the current one, and aborts if there is
// none.
Engine& Component::engine() const {
  if (object_ && object_->engine()) return *object_->engine();
  return Engine::require();
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (object_ && object_->engine()) object_->engine()->componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->isShown(); }

RoutineId Component::startRoutine(Routine routine) {
  return engine().startRoutine(*this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) { engine().stopRoutine(id); }

void Component::invoke(std::string_view name, float delaySeconds) {
  engine().invoke(*this, name, delaySeconds);
}

bool Component::isInvoking(std::string_view name) const { return engine().isInvoking(*this, name); }

void Component::cancelInvoke(std::string_view name) { engine().cancelInvoke(*this, name); }

// An empty name matches all delayed calls of this component.
void Component::cancelAllInvokes() { engine().cancelInvoke(*this, ""); }

}  // namespace aloft
