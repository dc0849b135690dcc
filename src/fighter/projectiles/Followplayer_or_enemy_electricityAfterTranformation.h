#pragma once
// Keeps a transformation effect on its fighter (or on that fighter's awakening anchor) and
// turned toward the opponent, flipping its height so it is never drawn upside down.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

class Followplayer_or_enemy_electricityAfterTranformation : public aloft::Component {
 public:
  aloft::Ref<aloft::Transform> playerTarget;
  aloft::Ref<aloft::Transform> FindEnemy;
  bool isPlayer = false;
  bool isEnemy = false;
  bool e_p = false;
  bool E_e = false;
  bool electricity = false;
  float angle = 0;
  aloft::Ref<aloft::Rigidbody2D> mybody;
  aloft::Ref<aloft::Transform> bg;    // "AWAKNINGfXPOS_E"
  aloft::Ref<aloft::Transform> bg_p;  // "AwakingPlayerFX"

  void start() override;
  void update() override;

 private:
  // Turns the effect toward `target` from `from`, storing the angle.
  void turnToward(aloft::Vec3 from, aloft::Vec3 target);
  void follow(const aloft::Transform& anchor);
  void setHeight(float y);
};
