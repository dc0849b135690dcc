#pragma once
// A fighter's hit box: turns a strike that touches the other fighter into damage, chakra, a
// hurt animation, a hurt sound, a camera shake and, for knock-down strikes, a slide that pushes
// the struck fighter away for 30 physics steps. A touch on the body tagged "enemy" is the
// player's strike; a touch on the body tagged "Player" is the enemy's.

#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"

class playercontroller;
class PlayerTranformation;
class Chakra_load_Script_player;
class attack;
class universal_anemy_attck;
class cameraCS;

class collision_detection : public aloft::Component {
 public:
  float DamagePlayer = 0;
  float DamageEnemy = 0;
  int hitcount = 0;  // cycles 1..6 over the strikes this hit box lands, then starts over
  bool hitplayer = false;
  bool hitEnemy = false;
  bool Enemyknockdown = false;
  bool PlayerKnockdown = false;
  bool InvencibleTypeJustuGoingOnOfPlayer = false;
  float movedspeed = 0;    // slide speed away from the other fighter, units per second
  float tempVariable = 0;  // slide speed towards an arena-edge point, units per second
  bool isPlayer = false;   // which fighter the hit box belongs to (places the hit effect)
  bool isEnemy = false;
  aloft::Ref<aloft::ParticleSystem> HitFX_New;

  // Found when the component starts.
  aloft::Ref<aloft::Transform> PlayerTarget;
  aloft::Ref<playercontroller> playerwalk_;
  aloft::Ref<aloft::Animator> PlayerAnim;
  aloft::Ref<PlayerTranformation> playerTranformation;
  aloft::Ref<Chakra_load_Script_player> Chakra;
  aloft::Ref<attack> AttackP;
  aloft::Ref<aloft::Animator> EnemyAnim;
  aloft::Ref<universal_anemy_attck> universal;
  aloft::Ref<aloft::Transform> enemy;
  aloft::Ref<cameraCS> cameracs;
  aloft::Ref<aloft::Rigidbody2D> mybody;

  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(aloft::GameObject& other) override;

  void Enemyknockdownfalse();
  void PlayerKnockdownFalse();
  // The enemy's hurt animations by number, for animation events: 0 "hart", 1 "hurt_1",
  // 2 "hurt _2", 3 "hurt_3"; other numbers do nothing.
  void randomHurt(int value);
  void LoadingHitFx();

 private:
  void findFighters();
  void strikeOnEnemy();
  void strikeOnPlayer();
  void slideEnemy(float step);
  void slidePlayer(float step);
  aloft::Routine LoadHitFxAfterDelay();

  int enemySlideSteps_ = 0;   // steps moved by the running enemy slide
  int playerSlideSteps_ = 0;  // steps moved by the running player slide
};
