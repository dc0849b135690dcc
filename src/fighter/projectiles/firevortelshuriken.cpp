/*
 * Flies a projectile at the enemy and turns its contact into delayed calls. start caches the
 * enemy, its animator and its health once, fixedUpdate steps toward the cached transform, and
 * onTriggerEnter schedules the kneeling, the blast and, for a copy, the removal.
 * NumberOfBlastFXcanInstantiate is set in start and cleared by the first blast, so repeated
 * contacts cannot deal the damage again while it stays cleared. The delayed calls are given by
 * name as strings, which must follow any renaming of the methods.
 */
#include "fighter/projectiles/firevortelshuriken.h"

#include <algorithm>
#include <cmath>
#include "combat/DamageLedger.h"

#include "combat/Enemy_Health_Script.h"
#include "fighter/player/Player_Special_jutsu.h"
#include "fighter/projectiles/DifficultyDamage.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace {

constexpr float kRemoveAfterHit = 1.3f;
constexpr float kNewMovementSpeed = 10;
constexpr float kDegrees = 57.29578f;

constexpr DamageByDifficulty kSmall{9, 8, 6, 4};
constexpr DamageByDifficulty kBig{12, 10, 8, 7};
constexpr DamageByDifficulty kTwoProjectiles{6, 5, 4, 3};

// Faces the target and moves up to maxStep towards it, never past it.
void TurnAndStepToward(aloft::Transform& self, const aloft::Vec3& target, float maxStep) {
  const aloft::Vec3 here = self.position();
  const float dx = target.x - here.x, dy = target.y - here.y;
  const float distance = std::hypot(dx, dy);
  // Already on the target there is no direction to face, and the division below would be by zero.
  if (distance <= 0) return;
  self.setRotation(std::atan2(dy, dx) * kDegrees);
  // With the target 3 right and 4 up, the distance is 5 and a maxStep of 1 moves by (0.6, 0.8). A
  // maxStep of 8 is cut to 5 and lands exactly on the target.
  const float step = std::min(maxStep, distance);
  self.setPosition({here.x + dx / distance * step, here.y + dy / distance * step, here.z});
}

}  // namespace

void firevortelshuriken::awake() {
  rb = getComponent<aloft::Rigidbody2D>();
  // A renderer that is already assigned is kept; the lookup only fills an empty reference.
  if (!Spriterenderer) Spriterenderer = getComponent<aloft::ShapeRenderer>();
  if (auto* own = getComponent<aloft::Animator>()) {
    if (Aqua) own->play("Aqua");
    if (Fireball_fennic_Style) own->play("Fireball_fennic Style");
  }
}

void firevortelshuriken::start() {
  if (aloft::GameObject* enemy = engine().findWithTag("enemy")) {
    EnemyTarget = &enemy->transform();
    mybody = enemy->getComponent<aloft::Animator>();
    enemyHealth = enemy->getComponent<Enemy_Health_Script>();
  }
  if (aloft::GameObject* player = engine().findWithTag("Player")) {
    playerScale = &player->transform();
    Player_justu = player->getComponent<Player_Special_jutsu>();
  }
  NumberOfBlastFXcanInstantiate = true;
  // A technique projectile appearing ends any time stop in progress.
  aloft::Time::setTimeScale(1);
  SetDamageByDifficulty();
}

void firevortelshuriken::SetDamageByDifficulty() {
  // Each set flag passes on the Damage left by the one before it, so the order of these lines
  // matters when more than one is set.
  if (jutsu1) Damage = DamageForDifficulty(kSmall, Damage);
  if (jutsu2) Damage = DamageForDifficulty(kBig, Damage);
  if (TwoprojectileJustu2) Damage = DamageForDifficulty(kTwoProjectiles, Damage);
}

void firevortelshuriken::fixedUpdate() {
  if (OldMathodeProjectile || NewMathodeProjectile) MoveByLooAt(aloft::Time::deltaTime());
}

void firevortelshuriken::MoveByLooAt(float dt) {
  if (EnemyTarget) TurnAndStepToward(transform(), EnemyTarget->position(), speed * dt);
}

void firevortelshuriken::NewMovement() {
  // Gravity is switched off so that the body does not fall away from the path set here. The pace
  // is the constant 10, not speed, so zeroing speed does not stop this movement; a step of 0.02 s
  // covers 0.2 units.
  if (rb) rb->gravityScale = 0;
  if (EnemyTarget)
    TurnAndStepToward(transform(), EnemyTarget->position(),
                      kNewMovementSpeed * aloft::Time::deltaTime());
}

void firevortelshuriken::flipscale() {
  if (!playerScale) return;
  // A negative world x scale on the player counts as facing left and gives a positive width here.
  // Facing right with water_dragon set gives an x scale of -4. PalmyrSendTsunami is tested first
  // and wins if both are set; with neither, the scale is left alone.
  const bool facingLeft = playerScale->lossyScale().x < 0;
  float width = 0;
  if (PalmyrSendTsunami)
    width = 1.5f;
  else if (water_dragon)
    width = 4;
  else
    return;
  aloft::Vec3 scale = transform().localScale;
  scale.x = facingLeft ? width : -width;
  transform().localScale = scale;
}

void firevortelshuriken::onTriggerEnter(aloft::GameObject& other) {
  if (!other.compareTag("enemy")) return;
  invoke("speed0", TIMER_SPEED_0);
  if (!NewMathodeProjectile) {
    // The copy is hidden at once but kept alive for 1.3 s so that the blast can still run on it.
    // timer has to stay below that, as the default 0.2 does.
    invoke("DestroySelf", kRemoveAfterHit);
    if (Spriterenderer) Spriterenderer->setEnabled(false);
    invoke("WaitForExplosion", timer);
    return;
  }
  if (Player_justu) {
    const aloft::Ref<aloft::Transform>& home =
        Boo_is_using ? Player_justu->ShootPos2 : Player_justu->shoot_pos;
    // Going home happens before hiding, so the next showing starts from the launch point and not
    // from the enemy's position.
    if (home) transform().setPosition(home->position());
  }
  if (Spriterenderer && !EffectTypeProjectile) Spriterenderer->setEnabled(true);
  gameObject().setActive(false);
  // This is scheduled with the object already inactive, so the blast depends on delayed calls
  // still running for a hidden object.
  invoke("WaitForExplosion", timer);
}

void firevortelshuriken::speed0() {
  speed = 0;
  if (mybody) mybody->play("kneeling");
}

void firevortelshuriken::WaitForExplosion() {
  speed = 0;
  // Speed is zeroed even when the blast is spent. The damage below does not need a blast effect:
  // with blastFX unset, the enemy still loses health.
  if (!NumberOfBlastFXcanInstantiate) return;
  if (blastFX && EnemyTarget) {
    aloft::GameObject& blast = engine().instantiate(*blastFX, EnemyTarget->position(), 0);
    blast.setActive(true);
  }
  if (enemyHealth) aloft::DealDamageAs(aloft::DamageSource::Technique, *enemyHealth, Damage);
  NumberOfBlastFXcanInstantiate = false;
}

void firevortelshuriken::DestroySelf() { engine().destroy(gameObject()); }

ALOFT_REFLECT(firevortelshuriken) {
  ALOFT_MEMBER(speed);
  ALOFT_MEMBER(Damage);
  ALOFT_MEMBER(jutsu1);
  ALOFT_MEMBER(jutsu2);
  ALOFT_MEMBER(TwoprojectileJustu2);
  ALOFT_MEMBER(NumberOfBlastFXcanInstantiate);
  ALOFT_MEMBER(OldMathodeProjectile);
  ALOFT_MEMBER(NewMathodeProjectile);
  ALOFT_MEMBER(EffectTypeProjectile);
  ALOFT_MEMBER(Boo_is_using);
  ALOFT_MEMBER(TIMER_SPEED_0);
  ALOFT_MEMBER(timer);
  ALOFT_MEMBER(blastFX);
  ALOFT_MEMBER(Aqua);
  ALOFT_MEMBER(Fireball_fennic_Style);
  ALOFT_MEMBER(PalmyrSendTsunami);
  ALOFT_MEMBER(water_dragon);
  ALOFT_MEMBER(EnemyTarget);
  ALOFT_MEMBER(mybody);
  ALOFT_MEMBER(enemyHealth);
  ALOFT_MEMBER(Player_justu);
  ALOFT_MEMBER(playerScale);
  ALOFT_MEMBER(rb);
  ALOFT_MEMBER(Spriterenderer);
  ALOFT_MEMBER(MoveByLooAt);
  ALOFT_MEMBER(NewMovement);
  ALOFT_MEMBER(flipscale);
  ALOFT_MEMBER(speed0);
  ALOFT_MEMBER(WaitForExplosion);
  ALOFT_MEMBER(DestroySelf);
}
