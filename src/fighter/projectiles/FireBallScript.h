#pragma once
// A projectile of the enemy's techniques (fireballs, water balls and the like). It homes in on
// the player every physics step and resolves on its first contact with the player: damage by
// difficulty and technique (none when the shield is up), the kneeling reaction, and a blast at
// the player 0.2 s later. A copied template hides itself 3 s after it starts; a resident one
// (carried hidden by the enemy) goes back to its launch point and hides until fired again.

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/ShapeRenderer.h"

class Shoot_script;

class FireBallScript : public aloft::Component {
 public:
  float speed = 0;
  float Damage = 0;
  bool jutsu1 = false;
  bool jutsu2 = false;
  bool Isshuriken = false;
  bool Aqua = false;
  bool Fireball_fennic_Style = false;
  bool OldMathodProjectile = false;
  bool NewMethodProjectile = false;
  bool IsItSecond = false;
  bool canmove = false;
  float timer = 0.2f;
  float lifeSeconds = 3;  // a copied projectile's life
  aloft::Ref<aloft::GameObject> BlastEffect;
  aloft::Ref<aloft::Transform> Playertarget;
  aloft::Ref<Shoot_script> ShootScript;
  aloft::Ref<aloft::ShapeRenderer> Spriterenderer;
  aloft::Ref<aloft::Animator> anime;
  aloft::Ref<aloft::Rigidbody2D> mybody;

  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(aloft::GameObject& other) override;

  // One homing step: face the player and advance by `speed` x the step, never past it.
  void MoveByLooAt();
  void WaitForExplosion();
  void EndOfLife();

  // The damage this projectile deals, by the difficulty flags and its technique flags.
  static float DamageFor(bool easy, bool normal, bool hell, bool impossible, bool jutsu1,
                         bool jutsu2, float sceneDamage);

 private:
  bool findPlayer();
};
