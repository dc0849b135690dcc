#pragma once
// The thrown star of either fighter: the player's flies at the object tagged "enemy", the
// enemy's at the object tagged "Player". It homes every frame, and on its first contact with
// its target deals 1 (0.5 against a raised shield), plays a random hit reaction, bursts 0.1 s
// later and removes itself 0.2 s later.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

class shuriken_Throw : public aloft::Component {
 public:
  float speed = 0;
  bool isplayer = false;
  bool isEnemy = false;
  aloft::Ref<aloft::GameObject> shuriken_hitFX;
  aloft::Ref<aloft::Rigidbody2D> mybody;
  aloft::Ref<aloft::Transform> EnemyTarget;
  aloft::Ref<aloft::Transform> Playertarget;

  void update() override;
  void onTriggerEnter(aloft::GameObject& other) override;

  void Blast();
  void Destroyshuriken();

 private:
  void playerStarHits(aloft::GameObject& enemy);
  void enemyStarHits(aloft::GameObject& player);
  // 1 or 3: the heavy reaction, 2: the light one.
  static int DrawReaction();

  bool resolved_ = false;  // the first contact with the target has been handled
};
