#pragma once
// A simpler hit box for enemy limbs: a fixed 2 damage per strike, a push on the fifth, and its
// own slide that pushes the player away from the enemy for 30 physics steps.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

class universal_anemy_attck;
class cameraCS;

class collision_detection_Enemy : public aloft::Component {
 public:
  int hitcount = 0;
  int maxHitCount = 5;
  int Reset_hit = 0;     // what the counter returns to once above 5
  float movedspeed = 0;  // push impulse and slide speed
  float hitfx_xposition = 0.2f;
  aloft::Ref<aloft::GameObject> HitFx;  // template of the effect created on each strike
  bool hitplayer = false;
  bool Enemyknockdown = false;  // the player's slide is running
  aloft::Ref<aloft::Transform> PlayerTarget;
  aloft::Ref<cameraCS> cameracs;
  aloft::Ref<universal_anemy_attck> universal;
  aloft::Ref<aloft::Transform> enemy;

  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(aloft::GameObject& other) override;

  void knockdownfalse();

 private:
  void strikeOnPlayer(aloft::GameObject& player);
  void spawnHitFx(aloft::Vec3 at);
  aloft::Routine FollowAgainAfter(float seconds);

  int slideSteps_ = 0;
};
