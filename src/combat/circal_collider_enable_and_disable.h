#pragma once
// Lets the strike animations switch a fighter's hit box on and off (animation events).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Physics.h"

class circal_collider_enable_and_disable : public aloft::Component {
 public:
  // The first circle collider on this object or its children: the hit box.
  aloft::Ref<aloft::CircleCollider2D> circle;

  void start() override;

  void enable_circle_collider();
  void disable_circle_collider();

 private:
  aloft::CircleCollider2D* hitBox();
};
