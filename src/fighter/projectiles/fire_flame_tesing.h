#pragma once
// Lets an animation fire a flame object from a fixed point.

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class fire_flame_tesing : public aloft::Component {
 public:
  aloft::Ref<aloft::GameObject> fireFlame;
  aloft::Ref<aloft::Transform> pos;
  aloft::Ref<aloft::Animator> anime;

  void awake() override;

  void shooting();
  void firing_fireFlame();
};
