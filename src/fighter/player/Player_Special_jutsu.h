#pragma once
// The player's small and big techniques and the star throw. A press checks and spends chakra,
// locks the fighter for the technique's cooldown and schedules the animator triggers, time stops,
// invincibility and teleport strikes the hero's flags ask for; the hero's technique animations
// then call the events below to fire projectiles, show beams and move the fighter.

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/particles/ParticleSystem.h"

class Chakra_load_Script_player;
class playercontroller;
class attack;
class Player_Speedline_BG;
class Skeleton_Animation_Utilities;
class universal_anemy_attck;
class collision_detection;

class Player_Special_jutsu : public aloft::Component {
 public:
  bool JutsuIsOn = false;
  int MinimumAmountOfChakraForJustsu1 = 0;
  int MinimumAmountOfChakraForJustsu2 = 0;
  float JutsuCoolDownOne = 0;  // real seconds
  float JutsuCoolDownTwo = 0;
  float DelayForJustsuOne = 0;
  float DelayForJutsuTwo = 0;
  float TimeStopTimerJustsu_1 = 0;  // real seconds from the press
  float TimeStopTimerForJustsu_2 = 0;
  float InvincibleCoolDown = 0;
  float SolenTYpeAttackTimer = 0;  // game seconds the beam stays shown
  float timerForRemusingTheJutsu = 0;
  float maxtimerforResumingTheJutsu = 0;

  // The hero's configuration: which delays, time stops and strikes a technique schedules.
  bool Do_Handsign_On_Big_jutsu = false;
  bool Do_Handsign_On_small_jutsu = false;
  bool StopTime_2 = false;
  bool StopTimeOn_1 = false;
  bool MakePlayerInvincible = false;
  bool brannok = false;
  bool NewMethodVeriableDelayForJustu = false;
  bool ItMeleeTypeSP = false;
  bool tavrin = false;
  bool palmyr = false;
  bool hestan = false;
  bool NewChaTypeAttackInstant = false;
  bool ForThoseWhoHavebothFireBallJutsu = false;
  bool longtimerforGravanTypeAttack = false;

  aloft::Ref<aloft::Transform> shoot_pos;
  aloft::Ref<aloft::Transform> shuriken_shoot_pos;
  aloft::Ref<aloft::Transform> ShootPos2;
  aloft::Ref<aloft::GameObject> shoot_projectile_big;
  aloft::Ref<aloft::GameObject> shoot_projectile_small;
  aloft::Ref<aloft::GameObject> shurikenProjectile;
  aloft::Ref<aloft::GameObject> Solen_TYPE;
  aloft::Ref<aloft::ParticleSystem> PS;

  aloft::Ref<Chakra_load_Script_player> this_Chakra;
  aloft::Ref<playercontroller> PlayerController;
  aloft::Ref<attack> Attack;
  aloft::Ref<aloft::Animator> anim;
  aloft::Ref<Player_Speedline_BG> SpeedlineBG;
  aloft::Ref<Skeleton_Animation_Utilities> SkeletonAnimationUtilities;
  aloft::Ref<universal_anemy_attck> Enemy_attack_script;
  aloft::Ref<collision_detection> obj;

  void start() override;

  // Buttons.
  void BiG_jutsu();
  void Small_jutsu();
  void shurikenShoot();

  // Animation events.
  void BigJutsu();
  void SmallJutsu();
  void fireball_from_animation_events();
  void BigProjectileAnimationEvent();
  void SmallProjectileAnimationEvent();
  void ZepharBigProjectileAnimationEvent();
  void BigProjectileOn();
  void SmallProjectileOn();
  void shurikenprojectileshoot_from_animation_event();
  void solenOn();
  void IFbothAttackisWave();
  void zepharVRY4_SmallJutsu();
  void Rhunelfornow();
  void rhunelsecoundfornow();
  void morlekSelfdeath();
  void belisaSelfHeal();
  void StopTime();
  void ResumeTime();
  void jutsuoff();
  void MakePlayerInvincibleWhileMeleeSpecialJustu();

 private:
  void findEnemy();
  bool chakraAtLeast(float amount) const;
  void spendChakra(float amount);
  void closeGates();
  void beginJutsu(bool smallJutsu, float cooldownRealSeconds, float cost);
  void setGates(bool open);
  void beginTimeStop(float realSecondsFromPress);
  void glowPulse();
  void becomeInvincible();
  void teleportToEnemy();
  void fire(const aloft::Ref<aloft::GameObject>& source, bool small, bool marked);
  void setUpResident(aloft::GameObject* projectile, bool small);
  void showFor(const aloft::Ref<aloft::GameObject>& object, float seconds);

  aloft::Routine JutsuCooldown(float realSeconds);
  aloft::Routine vortel(float realSeconds);
  aloft::Routine jutsu_2_release(float realSeconds);
  aloft::Routine brannokjutsudelay(float realSeconds);
  aloft::Routine StopTimeAfter(float seconds);
  aloft::Routine REsumeTime(float realSeconds);
  aloft::Routine MakePlayerNormalAfterMeleeJutsuFinished(float realSeconds);
  aloft::Routine Force(float realSeconds);
  aloft::Routine HideAfter(aloft::Ref<aloft::GameObject> object, float seconds);
  aloft::Routine RhunelStrikeAfter(float realSeconds);
};
