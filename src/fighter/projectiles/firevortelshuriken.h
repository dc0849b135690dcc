#pragma once
// A projectile of the player's techniques: homes in on the enemy every physics step while one of
// its method flags is set, and on touching the enemy blasts once, dealing its damage by
// difficulty. A template copy removes itself after the hit; a resident one (a hidden child of the
// fighter, shown by the technique's events) goes back to its launch point and hides for reuse.

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/ShapeRenderer.h"

class Enemy_Health_Script;
class Player_Special_jutsu;

class firevortelshuriken : public aloft::Component {
 public:
  float speed = 0;
  float Damage = 0;
  bool jutsu1 = false;
  bool jutsu2 = false;
  bool TwoprojectileJustu2 = false;
  bool NumberOfBlastFXcanInstantiate = false;  // one blast (and its damage) is still allowed
  bool OldMathodeProjectile = false;
  bool NewMathodeProjectile = false;
  bool EffectTypeProjectile = false;  // no sprite to show again after a hit
  bool Boo_is_using = false;          // returns to the second launch point
  float TIMER_SPEED_0 = 0;            // contact to the enemy's "kneeling"
  float timer = 0.2f;                 // contact to blast
  aloft::Ref<aloft::GameObject> blastFX;
  bool Aqua = false;
  bool Fireball_fennic_Style = false;
  bool PalmyrSendTsunami = false;
  bool water_dragon = false;

  aloft::Ref<aloft::Transform> EnemyTarget;
  aloft::Ref<aloft::Animator> mybody;  // the enemy's animator
  aloft::Ref<Enemy_Health_Script> enemyHealth;
  aloft::Ref<Player_Special_jutsu> Player_justu;
  aloft::Ref<aloft::Transform> playerScale;
  aloft::Ref<aloft::Rigidbody2D> rb;
  aloft::Ref<aloft::ShapeRenderer> Spriterenderer;

  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(aloft::GameObject& other) override;

  void MoveByLooAt(float dt);
  void NewMovement();
  void flipscale();
  void speed0();
  void WaitForExplosion();
  void DestroySelf();

  // The technique's events set the projectile up right after creating or showing it.
  void SetDamageByDifficulty();
};
