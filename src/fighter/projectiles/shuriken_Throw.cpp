/*
 * Steers a star toward its target and settles its hit in stages. update finds both fighters again
 * each frame and moves the star by the flag of its side; the first matching contact sets
 * resolved_, stops the star, deals the damage and schedules Blast and then Destroyshuriken. Speed
 * is zero from that contact on, so update keeps running but no longer moves the star toward the
 * target.
 */
#include "fighter/projectiles/shuriken_Throw.h"

#include <cmath>
#include "combat/DamageLedger.h"

#include "combat/Enemy_Health_Script.h"
#include "combat/HealthScript.h"
#include "fighter/enemy/Chakra_load_Script.h"
#include "fighter/enemy/Shoot_script.h"
#include "fighter/enemy/universal_anemy_attck.h"
#include "fighter/player/Blocking.h"
#include "fighter/projectiles/TaggedTransform.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/core/Time.h"
#include "platform/services/Random.h"
#include "presentation/Player_and_Enemy_sounder_holder_script.h"

namespace {

constexpr float kStarDamage = 1;
constexpr float kBlockedStarDamage = 0.5f;
constexpr float kBlastDelay = 0.1f;
constexpr float kRemoveDelay = 0.2f;

void HideIfShown(const aloft::Ref<aloft::GameObject>& o) {
  if (o && o->activeSelf()) o->setActive(false);
}

}  // namespace

int shuriken_Throw::DrawReaction() { return aloft::Random::Range(1, 3); }

void shuriken_Throw::update() {
  EnemyTarget = Tagged(engine(), "enemy");
  Playertarget = Tagged(engine(), "Player");
  // Scaling by the frame time keeps the pace the same at any frame rate: a speed of 20 and a 0.02
  // s frame give a step of 0.4.
  const float step = speed * aloft::Time::deltaTime();
  const aloft::Vec3 at = transform().position();
  if (isplayer && EnemyTarget) {
    // Face the enemy and fly straight at it.
    const aloft::Vec3 to = EnemyTarget->position();
    const aloft::Vec2 offset = to.xy() - at.xy();
    // With no offset the last rotation is kept; atan2(0, 0) would turn the star to 0 degrees.
    if (offset.x != 0 || offset.y != 0)
      transform().setRotation(std::atan2(offset.y, offset.x) * aloft::kRadToDeg);
    // Both points are given z = 0, so the star flies in that plane whatever depth it or the enemy
    // has.
    transform().setPosition(aloft::MoveTowards({at.x, at.y, 0}, {to.x, to.y, 0}, step));
  }
  if (isEnemy && Playertarget) {
    const aloft::Vec3 to = Playertarget->position();
    const aloft::Vec2 offset = to.xy() - at.xy();
    // The enemy's star turns through its body, so without one it still flies but keeps its
    // rotation.
    if (mybody && (offset.x != 0 || offset.y != 0))
      mybody->setRotation(std::atan2(offset.y, offset.x) * aloft::kRadToDeg);
    transform().setPosition(aloft::MoveTowards({at.x, at.y, 0}, {to.x, to.y, 0}, step));
  }
}

void shuriken_Throw::onTriggerEnter(aloft::GameObject& other) {
  // The star stays alive for 0.2 s after its hit, and this stops a second contact in that time
  // from dealing damage again. Contacts with other objects leave resolved_ unset, so the star can
  // still hit later.
  if (resolved_) return;
  if (isplayer && other.compareTag("enemy")) {
    resolved_ = true;
    playerStarHits(other);
  } else if (isEnemy && other.compareTag("Player")) {
    resolved_ = true;
    enemyStarHits(other);
  }
}

void shuriken_Throw::playerStarHits(aloft::GameObject& enemy) {
  speed = 0;
  Player_and_Enemy_sounder_holder_script::PlayOnInstance("shuriken_blast");
  if (auto* health = enemy.getComponent<Enemy_Health_Script>())
    aloft::DealDamageAs(aloft::DamageSource::Star, *health, kStarDamage);
  invoke("Blast", kBlastDelay);
  // A draw of 2 plays "E_H3", any other draw "E_H4"; the player's reactions are picked the same
  // way.
  if (auto* anim = enemy.getComponent<aloft::Animator>())
    anim->play(DrawReaction() == 2 ? "E_H3" : "E_H4");
  invoke("Destroyshuriken", kRemoveDelay);
  // The effect is stopped only if fxon was set, and fxon is cleared along with it so the two
  // agree.
  if (auto* chakra = enemy.getComponent<Chakra_load_Script>(); chakra && chakra->fxon) {
    chakra->fxon = false;
    if (chakra->ChakraFX) chakra->ChakraFX->stop();
  }
  // A skeleton-drawn enemy holds its technique projectiles ready; a star cancels them.
  auto* ai = enemy.getComponent<universal_anemy_attck>();
  auto* launcher = enemy.getComponent<Shoot_script>();
  if (ai && ai->IsSkeleton && launcher) {
    HideIfShown(launcher->projectile1_N);
    HideIfShown(launcher->Projectile2_N);
  }
}

void shuriken_Throw::enemyStarHits(aloft::GameObject& player) {
  speed = 0;
  Player_and_Enemy_sounder_holder_script::PlayOnInstance("shuriken_blast");
  invoke("Blast", kBlastDelay);
  invoke("Destroyshuriken", kRemoveDelay);
  auto* shield = player.getComponent<Blocking>();
  auto* health = player.getComponent<HealthScript>();
  // A raised shield returns before the hit reaction, so the player takes 0.5 and plays no hurt
  // animation. The sound, burst and removal were already started above and happen in both cases.
  if (shield && shield->blocking_is_on) {
    if (shield->shieldBlock) shield->shieldBlock->play();
    if (health) aloft::DealDamageAs(aloft::DamageSource::Star, *health, kBlockedStarDamage);
    return;
  }
  if (auto* anim = player.getComponent<aloft::Animator>())
    anim->play(DrawReaction() == 2 ? "h3" : "h4");
  if (health) aloft::DealDamageAs(aloft::DamageSource::Star, *health, kStarDamage);
}

void shuriken_Throw::Blast() {
  speed = 0;
  // isplayer decides here as it does in onTriggerEnter, where it is also tested first. The burst
  // appears where the target stands now, not where the star touched it.
  const aloft::Ref<aloft::Transform>& target = isplayer ? EnemyTarget : Playertarget;
  if (!shuriken_hitFX || !target) return;
  engine().instantiate(*shuriken_hitFX, target->position(), 0);
}

void shuriken_Throw::Destroyshuriken() {
  speed = 0;
  // The check keeps the star from being destroyed twice if something else has already marked it.
  if (!gameObject().isMarkedForDestroy()) engine().destroy(gameObject());
}

ALOFT_REFLECT(shuriken_Throw) {
  ALOFT_MEMBER(speed);
  ALOFT_MEMBER(isplayer);
  ALOFT_MEMBER(isEnemy);
  ALOFT_MEMBER(shuriken_hitFX);
  ALOFT_MEMBER(mybody);
  ALOFT_MEMBER(EnemyTarget);
  ALOFT_MEMBER(Playertarget);
  ALOFT_MEMBER(Blast);
  ALOFT_MEMBER(Destroyshuriken);
}
