#pragma once
// The base of every component: lifecycle hooks the engine calls, and conveniences for reaching
// the object it sits on, other components, time, routines and delayed calls.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace aloft {

class Engine;
class GameObject;
class Transform;
struct TypeInfo;

// Lets a type's factory stamp its description on the components it makes.
struct ComponentFactoryAccess {
  static void setType(class Component& c, const TypeInfo* type);
};

class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  Engine& engine() const;
  const TypeInfo& typeInfo() const { return *type_; }

  bool enabled() const { return enabled_; }
  // Turning a component on or off on a shown object runs onShown / onHidden.
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool hasStarted() const { return started_; }

  // Lifecycle, in the order the engine calls them. See docs/architecture.md.
  virtual void awake() {}
  virtual void onShown() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onHidden() {}
  virtual void onDestroyed() {}

  // Physics contacts, delivered after the physics step to both objects' components.
  virtual void onTriggerEnter(GameObject& other) {}
  virtual void onTriggerExit(GameObject& other) {}
  virtual void onCollisionEnter(GameObject& other) {}
  virtual void onCollisionExit(GameObject& other) {}
  // A particle of another object's particle system touched this object (or this object's
  // particles touched `other`, for the emitter's components).
  virtual void onParticleCollision(GameObject& other) {}

  // On-screen input: a touch went down on / came up from this object.
  virtual void onPointerDown() {}
  virtual void onPointerUp() {}

  template <class T>
  T* getComponent() const;

  // Timed routines run until their last step; hiding the object does not stop them,
  // destroying it does.
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  // Runs the operation `name` of this component after `delaySeconds` of game time.
  void invoke(std::string_view name, float delaySeconds);
  bool isInvoking(std::string_view name) const;
  void cancelInvoke(std::string_view name);
  void cancelAllInvokes();

 private:
  friend class Engine;
  friend class GameObject;
  friend class ObjectCopierAccess;
  friend class ContentLoader;
  friend struct ComponentFactoryAccess;
  GameObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  std::uint64_t sequence_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool shownCalled_ = false;        // onShown ran and onHidden has not yet
  bool hasTimers_ = false;          // started a routine or a delayed call once
  std::uint8_t runningIn_ = 0;      // FrameCallback lists of the engine it is in
  std::uint64_t behaviourKey_ = 0;  // its place in the engine's behaviours; 0: not one
};

}  // namespace aloft
