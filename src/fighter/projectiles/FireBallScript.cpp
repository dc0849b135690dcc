/*
 * Flies a projectile at the object tagged "Player" and settles what happens when it touches a
 * fighter. Start-up fixes the damage and finds the launcher, each physics step moves towards the
 * player's current position, and a trigger contact applies the damage or the block and schedules
 * the blast. Two flags pick the life cycle: the old kind hides its sprite on a hit and is
 * destroyed after its lifetime, while the new kind returns to its launch point and is deactivated.
 */
#include "fighter/projectiles/FireBallScript.h"

#include "combat/DamageLedger.h"
#include "combat/HealthScript.h"
#include "fighter/enemy/Shoot_script.h"
#include "fighter/player/Blocking.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/core/Time.h"
#include "state/GameManager.h"

namespace {

constexpr float kBlockedStarDamage = 0.5f;

struct TechniqueDamage {
  float small, big;
};
constexpr TechniqueDamage kEasy{10, 15}, kNormal{8, 10}, kHell{6, 8}, kImpossible{9, 12};

}  // namespace

// With Normal and jutsu2 set the result is 10; if Hell is set too, its row is read later and gives
// 8. With both technique flags set, big wins. With neither, sceneDamage comes back whatever the
// difficulty.
float FireBallScript::DamageFor(bool easy, bool normal, bool hell, bool impossible, bool jutsu1,
                                bool jutsu2, float sceneDamage) {
  float damage = sceneDamage;
  // Examined in this order: a later set flag overrides an earlier one.
  for (const auto& [on, table] :
       {std::pair{easy, kEasy}, {normal, kNormal}, {hell, kHell}, {impossible, kImpossible}}) {
    if (!on) continue;
    if (jutsu1) damage = table.small;
    if (jutsu2) damage = table.big;
  }
  return damage;
}

void FireBallScript::awake() {
  if (!anime) anime = getComponent<aloft::Animator>();
  if (!mybody) mybody = getComponent<aloft::Rigidbody2D>();
  if (anime) {
    if (Aqua) anime->play("Aqua");
    if (Fireball_fennic_Style) anime->play("Fireball_fennic Style");
  }
}

void FireBallScript::start() {
  canmove = true;
  if (OldMathodProjectile) invoke("EndOfLife", lifeSeconds);
  mybody = getComponent<aloft::Rigidbody2D>();
  // Firing a technique ends any time stop in progress.
  aloft::Time::setTimeScale(1);
  if (GameManager* gm = GameManager::instance.get())
    Damage = DamageFor(gm->Easy, gm->Normal, gm->Hell, gm->Impossible, jutsu1, jutsu2, Damage);
  if (aloft::GameObject* enemy = engine().findWithTag("enemy"))
    ShootScript = enemy->getComponent<Shoot_script>();
}

// Searches by tag only while no target is held, because every moving step calls this. A player
// that appears late is picked up on a later step.
bool FireBallScript::findPlayer() {
  if (!Playertarget)
    if (aloft::GameObject* player = engine().findWithTag("Player"))
      Playertarget = &player->transform();
  return static_cast<bool>(Playertarget);
}

void FireBallScript::fixedUpdate() {
  if (!canmove || !(OldMathodProjectile || NewMethodProjectile)) return;
  MoveByLooAt();
}

void FireBallScript::MoveByLooAt() {
  if (!findPlayer()) return;
  const aloft::Vec3 at = transform().position();
  const aloft::Vec3 to = Playertarget->position();
  const aloft::Vec2 offset = to.xy() - at.xy();
  // At zero offset the last rotation is kept, since atan2(0, 0) would turn the projectile to 0
  // degrees.
  if (offset.x != 0 || offset.y != 0)
    transform().setRotation(std::atan2(offset.y, offset.x) * aloft::kRadToDeg);
  // Both points are flattened to z 0, so only the distance in the plane uses up the step.
  const aloft::Vec3 next =
      aloft::MoveTowards({at.x, at.y, 0}, {to.x, to.y, 0}, speed * aloft::Time::deltaTime());
  transform().setPosition(next);
}

void FireBallScript::onTriggerEnter(aloft::GameObject& other) {
  // The star kind strikes any fighter with a shield, on top of the hit below.
  if (Isshuriken)
    if (auto* shield = other.getComponent<Blocking>()) {
      auto* health = other.getComponent<HealthScript>();
      if (!shield->blocking_is_on) {
        if (auto* anim = other.getComponent<aloft::Animator>()) anim->play("hart");
        if (health) aloft::DealDamageAs(aloft::DamageSource::Star, *health, Damage);
      } else {
        // A raised shield cuts the star to 0.5, and the shield check further down then returns
        // before the technique damage. Without it, a star with Damage 8 deals 8 here and 8 again
        // below to the player.
        if (shield->shieldBlock) shield->shieldBlock->play();
        if (health) aloft::DealDamageAs(aloft::DamageSource::Star, *health, kBlockedStarDamage);
      }
    }
  if (!other.compareTag("Player")) return;
  Playertarget = &other.transform();

  if (OldMathodProjectile) {
    invoke("WaitForExplosion", timer);
    if (Spriterenderer) Spriterenderer->setEnabled(false);
  }
  if (NewMethodProjectile) {
    invoke("WaitForExplosion", timer);
    if (Shoot_script* launcher = ShootScript.get()) {
      const auto& home = IsItSecond ? launcher->ShootPos2 : launcher->Shoot_pos;
      if (home) transform().setPosition(home->position());
    }
    gameObject().setActive(false);
    // Once cleared, this flag no longer lets fixedUpdate move the projectile, and a further
    // contact skips this branch until it is set again.
    NewMethodProjectile = false;
  }

  auto* shield = other.getComponent<Blocking>();
  if (shield && shield->blocking_is_on) {
    // A blocked projectile still explodes at the player but deals nothing.
    if (shield->shieldBlock) shield->shieldBlock->play();
    return;
  }
  if (auto* body = other.getComponent<aloft::Rigidbody2D>()) body->setVelocity({0, 0});
  if (auto* anim = other.getComponent<aloft::Animator>()) anim->play("kneeling");
  if (auto* health = other.getComponent<HealthScript>())
    aloft::DealDamageAs(aloft::DamageSource::Technique, *health, Damage);
}

void FireBallScript::WaitForExplosion() {
  speed = 0;
  // The blast appears where the player stands when the delay ends, not where the contact happened.
  if (!BlastEffect || !findPlayer()) return;
  engine().instantiate(*BlastEffect, Playertarget->position(), 0);
}

void FireBallScript::EndOfLife() {
  // Hidden, hit or not; a copy is never fired again, so it is removed as well.
  gameObject().setActive(false);
  // The object outlives `timer` by 0.05 s, so a blast scheduled by a last-moment hit falls due
  // first: with a timer of 0.5 it is due by 0.5 and removal comes at 0.55.
  if (!gameObject().isMarkedForDestroy()) engine().destroy(gameObject(), timer + 0.05f);
}

ALOFT_REFLECT(FireBallScript) {
  ALOFT_MEMBER(speed);
  ALOFT_MEMBER(Damage);
  ALOFT_MEMBER(jutsu1);
  ALOFT_MEMBER(jutsu2);
  ALOFT_MEMBER(Isshuriken);
  ALOFT_MEMBER(Aqua);
  ALOFT_MEMBER(Fireball_fennic_Style);
  ALOFT_MEMBER(OldMathodProjectile);
  ALOFT_MEMBER(NewMethodProjectile);
  ALOFT_MEMBER(IsItSecond);
  ALOFT_MEMBER(canmove);
  ALOFT_MEMBER(timer);
  ALOFT_MEMBER(lifeSeconds);
  ALOFT_MEMBER(BlastEffect);
  ALOFT_MEMBER(Playertarget);
  ALOFT_MEMBER(ShootScript);
  ALOFT_MEMBER(Spriterenderer);
  ALOFT_MEMBER(anime);
  ALOFT_MEMBER(mybody);
  ALOFT_MEMBER(MoveByLooAt);
  ALOFT_MEMBER(WaitForExplosion);
  ALOFT_MEMBER(EndOfLife);
}
