#pragma once
// The hit of a beam or wave technique: the effect's trigger area touching the enemy shakes the
// camera, plays the hit effect and sound at the enemy, deals the technique's damage by difficulty
// and pushes the enemy back 0.7 s later. The particle-stream kind deals a little damage for every
// particle that touches.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/particles/ParticleSystem.h"

class NewFXSampleScript : public aloft::Component {
 public:
  aloft::Ref<aloft::ParticleSystem> Hitfx;
  float blastTimer = 0;
  float Damage = 0;   // the small technique's damage (per particle for the stream kind)
  float Damage2 = 0;  // the big technique's damage
  bool jutsu1 = false;
  bool jutsu2 = false;
  bool Zephar = false;  // particle-stream kind
  bool isplayer = false;
  bool isEnemy = false;
  bool test = false;  // stop the hit effect at the push

  void start() override;
  void onTriggerEnter(aloft::GameObject& other) override;
  void onParticleCollision(aloft::GameObject& other) override;

 private:
  void shakeCamera();
  aloft::Routine PushAfter(float seconds);
};
