#pragma once
// The enemy's launcher: launch points and the projectiles it holds.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class Shoot_script : public aloft::Component {
 public:
  aloft::Ref<aloft::Transform> Shoot_pos;
  aloft::Ref<aloft::Transform> ShootPos2;
  aloft::Ref<aloft::GameObject> projectile1_N;
  aloft::Ref<aloft::GameObject> Projectile2_N;
};
