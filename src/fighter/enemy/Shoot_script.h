#pragma once
// The enemy's launcher: what the technique and throw clips call at their key frames. It creates
// technique projectiles and stars from templates, holds pre-placed projectiles and releases them,
// and carries the two self-techniques (a sacrifice that strikes the player, a self-heal).

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

class universal_anemy_attck;

class Shoot_script : public aloft::Component {
 public:
  aloft::Ref<aloft::Transform> Shoot_pos;
  aloft::Ref<aloft::Transform> ShootPos2;
  aloft::Ref<aloft::GameObject> projectile1;
  aloft::Ref<aloft::GameObject> Projectile2;
  aloft::Ref<aloft::GameObject> projectile1_N;
  aloft::Ref<aloft::GameObject> Projectile2_N;
  aloft::Ref<aloft::GameObject> shuriken_projectile;
  aloft::Ref<universal_anemy_attck> universal;
  bool Isshoot = false;
  bool IsShoot2 = false;
  float IsShoottimer = 1;

  void start() override;

  void SmallJutsu();
  void BigJutsu();
  void shurikenprojectileshoot_from_animation_event();
  void morlekSelfdeath();
  void belisaSelfHeal();
  void ProjectileONE_On();
  void ProjectileTWO_On();
  void ProjectileOneShoot();
  void ProjectileTWO_Shoot();

 private:
  aloft::Routine CreateTechniqueAfter(float seconds, bool second);
  aloft::Routine ForceReleaseAfter(float seconds, bool second);
  void hold(const aloft::Ref<aloft::GameObject>& held, bool& released, bool second);
  void release(const aloft::Ref<aloft::GameObject>& held, bool& released);
  universal_anemy_attck* ai();
};
