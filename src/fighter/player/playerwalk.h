#pragma once
// A ground-walking controller for heroes that walk instead of fly: walks by the smoothed
// horizontal axis, faces the way it walks, and stands still while the shield is up.

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Physics.h"

class Blocking;

class playerwalk : public aloft::Component {
 public:
  aloft::Ref<aloft::Rigidbody2D> mybody;
  aloft::Ref<aloft::Animator> anim;
  aloft::Ref<Blocking> blocking;
  float Speed = 0;
  float h = 0;  // last horizontal axis
  bool canwalk = false;

  void awake() override;
  void start() override;
  void update() override;
};
