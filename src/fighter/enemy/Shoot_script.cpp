/*
 * Launches the enemy's projectiles when its animation clips call for them. There are two ways: the
 * jutsu methods create a copy of a template after a short delay, while the held projectiles are
 * switched on, kept harmless and then released by a second call. A timer started with each hold
 * releases the projectile if the clip has not done so. Two further methods strike the player
 * directly and heal the enemy.
 */
#include "fighter/enemy/Shoot_script.h"

#include "combat/DamageLedger.h"
#include "combat/Enemy_Health_Script.h"
#include "combat/HealthScript.h"
#include "fighter/enemy/universal_anemy_attck.h"
#include "fighter/projectiles/FireBallScript.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/physics/Physics.h"

namespace {

constexpr float kCreateDelay = 0.1f;
constexpr float kReleasedSpeed = 52;
constexpr float kSacrificeDamage = 9;
constexpr float kHealBelow = 100;
constexpr float kHeal = 12;

}  // namespace

void Shoot_script::start() { universal = getComponent<universal_anemy_attck>(); }

// Repeats the lookup while the reference is empty, so a clip event that arrives before `start`
// still finds the AI.
universal_anemy_attck* Shoot_script::ai() {
  if (!universal) universal = getComponent<universal_anemy_attck>();
  return universal.get();
}

void Shoot_script::SmallJutsu() {
  if (auto* a = ai()) a->resumeTime();
  startRoutine(CreateTechniqueAfter(kCreateDelay, false));
}

void Shoot_script::BigJutsu() {
  startRoutine(CreateTechniqueAfter(kCreateDelay, true));
  if (auto* a = ai()) a->resumeTime();
}

// One routine serves both techniques: `second` picks the template and sets the matching flag on
// the new projectile.
aloft::Routine Shoot_script::CreateTechniqueAfter(float seconds, bool second) {
  co_await aloft::Wait(seconds);
  const aloft::Ref<aloft::GameObject>& source = second ? Projectile2 : projectile1;
  if (source && Shoot_pos) {
    aloft::GameObject& shot =
        engine().instantiate(*source, Shoot_pos->position(), transform().rotation());
    if (auto* ball = shot.getComponent<FireBallScript>()) {
      ball->OldMathodProjectile = true;
      ball->jutsu1 = !second;
      ball->jutsu2 = second;
    }
  }
  // Cleared even when no projectile could be made; left set, it would keep the full-meter melee in
  // `Chakra_load_Script` from starting.
  if (auto* a = ai()) a->jutsuIsGoingOn = false;
}

void Shoot_script::shurikenprojectileshoot_from_animation_event() {
  if (!shuriken_projectile || !Shoot_pos) return;
  engine().instantiate(*shuriken_projectile, Shoot_pos->position(), transform().rotation());
}

// Takes 9 from the player's health, counted as technique damage, and creates the first projectile
// at the player's own position rather than at the launch point. No `Shoot_pos` is needed here.
void Shoot_script::morlekSelfdeath() {
  if (aloft::GameObject* player = engine().findWithTag("Player")) {
    if (auto* health = player->getComponent<HealthScript>())
      aloft::DealDamageAs(aloft::DamageSource::Technique, *health, kSacrificeDamage);
    if (projectile1)
      engine().instantiate(*projectile1, player->transform().position(), transform().rotation());
  }
  if (auto* a = ai()) a->jutsuIsGoingOn = false;
}

void Shoot_script::belisaSelfHeal() {
  auto* health = getComponent<Enemy_Health_Script>();
  // Heals only below 100: at 99 the enemy gets 12 points, at 100 none.
  if (!health || health->Current_health >= kHealBelow) return;
  // No clamp to the maximum: a heal from 95 gives 107.
  health->Current_health += kHeal;
  // Health is changed directly here, so the bar has to be updated by hand.
  if (health->healthBar) health->healthBar->setValue(health->culculateHealth());
}

void Shoot_script::ProjectileONE_On() { hold(projectile1_N, Isshoot, false); }
void Shoot_script::ProjectileTWO_On() { hold(Projectile2_N, IsShoot2, true); }
void Shoot_script::ProjectileOneShoot() { release(projectile1_N, Isshoot); }
void Shoot_script::ProjectileTWO_Shoot() { release(Projectile2_N, IsShoot2); }

// Starts a hold. The timer is started before the test for a projectile, so the released flag gets
// set again even when there is nothing to hold.
void Shoot_script::hold(const aloft::Ref<aloft::GameObject>& held, bool& released, bool second) {
  released = false;
  startRoutine(ForceReleaseAfter(IsShoottimer, second));
  if (!held) return;
  held->setActive(true);
  // With its collider off the projectile is visible in the hand but cannot touch anyone until
  // `release` turns it on again.
  if (auto* collider = held->getComponent<aloft::CircleCollider2D>()) collider->setEnabled(false);
}

// Turns the collider back on and gives the projectile its speed. The flag is set in every case,
// which tells the pending timer that its work is done.
void Shoot_script::release(const aloft::Ref<aloft::GameObject>& held, bool& released) {
  if (held) {
    if (auto* collider = held->getComponent<aloft::CircleCollider2D>()) collider->setEnabled(true);
    if (auto* ball = held->getComponent<FireBallScript>()) {
      ball->NewMethodProjectile = true;
      ball->speed = kReleasedSpeed;
    }
  }
  released = true;
}

// The fallback for a clip that is cut short before its release event: after `IsShoottimer` seconds
// the projectile is let go through the same method the clip would have called.
aloft::Routine Shoot_script::ForceReleaseAfter(float seconds, bool second) {
  co_await aloft::Wait(seconds);
  if (second ? IsShoot2 : Isshoot) co_return;  // the clip released it already
  if (second)
    ProjectileTWO_Shoot();
  else
    ProjectileOneShoot();
}

ALOFT_REFLECT(Shoot_script) {
  ALOFT_MEMBER(Shoot_pos);
  ALOFT_MEMBER(ShootPos2);
  ALOFT_MEMBER(projectile1);
  ALOFT_MEMBER(Projectile2);
  ALOFT_MEMBER(projectile1_N);
  ALOFT_MEMBER(Projectile2_N);
  ALOFT_MEMBER(shuriken_projectile);
  ALOFT_MEMBER(universal);
  ALOFT_MEMBER(Isshoot);
  ALOFT_MEMBER(IsShoot2);
  ALOFT_MEMBER(IsShoottimer);
  ALOFT_MEMBER(SmallJutsu);
  ALOFT_MEMBER(BigJutsu);
  ALOFT_MEMBER(shurikenprojectileshoot_from_animation_event);
  ALOFT_MEMBER(morlekSelfdeath);
  ALOFT_MEMBER(belisaSelfHeal);
  ALOFT_MEMBER(ProjectileONE_On);
  ALOFT_MEMBER(ProjectileTWO_On);
  ALOFT_MEMBER(ProjectileOneShoot);
  ALOFT_MEMBER(ProjectileTWO_Shoot);
}
