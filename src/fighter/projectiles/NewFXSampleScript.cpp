/*
 * Applies a technique's hit along two separate paths. A trigger contact with the enemy deals
 * damage at once and starts a routine that knocks the enemy down later, while particle contacts
 * count only when Zephar is set and have no delayed part. Both paths use the damage values that
 * start fills in from the difficulty tables, and both shake the camera through the same helper.
 */
#include "fighter/projectiles/NewFXSampleScript.h"

#include "combat/DamageLedger.h"
#include "combat/Enemy_Health_Script.h"
#include "combat/collision_detection.h"
#include "fighter/projectiles/DifficultyDamage.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/services/Random.h"
#include "presentation/Player_and_Enemy_sounder_holder_script.h"
#include "presentation/cameraCS.h"

namespace {

constexpr float kPushDelay = 0.7f;
constexpr DamageByDifficulty kSmall{10, 8, 6, 4};
constexpr DamageByDifficulty kBig{15, 10, 8, 7};
constexpr DamageByDifficulty kStream{1.5f, 1.2f, 1, 1};

aloft::Animator* AnimatorOfTag(aloft::Engine& engine, const char* tag) {
  aloft::GameObject* o = engine.findWithTag(tag);
  return o ? o->getComponent<aloft::Animator>() : nullptr;
}

}  // namespace

void NewFXSampleScript::start() {
  // jutsu1 and Zephar share Damage, so with both set the Zephar line runs last and its result
  // stays. Damage2 belongs to jutsu2 alone.
  if (jutsu1) Damage = DamageForDifficulty(kSmall, Damage);
  if (jutsu2) Damage2 = DamageForDifficulty(kBig, Damage2);
  if (Zephar) Damage = DamageForDifficulty(kStream, Damage);
}

void NewFXSampleScript::shakeCamera() {
  if (cameraCS* camera = engine().findObjectOfType<cameraCS>()) {
    camera->BlastCameraSHakeTimerON = true;
    camera->TimerForBlast = blastTimer;
  }
}

void NewFXSampleScript::onTriggerEnter(aloft::GameObject& other) {
  if (!other.compareTag("enemy")) return;
  shakeCamera();
  if (Hitfx) Hitfx->transform().setPosition(other.transform().position());
  Player_and_Enemy_sounder_holder_script::PlayOnInstance("SolenHit");
  if (Hitfx) Hitfx->play();
  if (auto* health = other.getComponent<Enemy_Health_Script>()) {
    // The flags are tested separately, so an effect with both set deals Damage and Damage2 on one
    // contact.
    if (jutsu1) aloft::DealDamageAs(aloft::DamageSource::Beam, *health, Damage);
    if (jutsu2) aloft::DealDamageAs(aloft::DamageSource::Beam, *health, Damage2);
  }
  // Each contact starts a routine of its own, so two contacts lead to two pushes.
  startRoutine(PushAfter(kPushDelay));
}

void NewFXSampleScript::onParticleCollision(aloft::GameObject& other) {
  if (!Zephar) return;
  shakeCamera();
  const int reaction = engine().random().range(1, 3);
  // Only a draw of 2 selects "3"; any other draw gives "4". With isplayer set, a 2 therefore plays
  // "E_H3" on the enemy.
  const char* state = reaction == 2 ? "3" : "4";
  if (isplayer)
    if (aloft::Animator* enemy = AnimatorOfTag(engine(), "enemy"))
      enemy->play(std::string("E_H") + state);
  if (isEnemy)
    if (aloft::Animator* player = AnimatorOfTag(engine(), "Player"))
      player->play(std::string("h") + state);
  Player_and_Enemy_sounder_holder_script::PlayOnInstance("SolenHit");
  // Health is taken from the object the particle touched, while the reactions above go to the
  // tagged fighters. An object without this component still causes the shake and the sound, but
  // takes no damage.
  if (auto* health = other.getComponent<Enemy_Health_Script>())
    aloft::DealDamageAs(aloft::DamageSource::Beam, *health, Damage);
}

aloft::Routine NewFXSampleScript::PushAfter(float seconds) {
  co_await aloft::Wait(seconds);
  // The enemy is looked up again after the wait instead of being kept across it, because it may be
  // gone by then. The sound below plays either way.
  if (aloft::GameObject* enemy = engine().findWithTag("enemy")) {
    if (auto* hitBox = enemy->getComponentInChildren<collision_detection>(true))
      hitBox->Enemyknockdown = true;
    if (auto* anim = enemy->getComponent<aloft::Animator>()) anim->play("hurtBack");
  }
  if (test && Hitfx) Hitfx->stop();
  Player_and_Enemy_sounder_holder_script::PlayOnInstance("SolenHitPush");
}

ALOFT_REFLECT(NewFXSampleScript) {
  ALOFT_MEMBER(Hitfx);
  ALOFT_MEMBER(blastTimer);
  ALOFT_MEMBER(Damage);
  ALOFT_MEMBER(Damage2);
  ALOFT_MEMBER(jutsu1);
  ALOFT_MEMBER(jutsu2);
  ALOFT_MEMBER(Zephar);
  ALOFT_MEMBER(isplayer);
  ALOFT_MEMBER(isEnemy);
  ALOFT_MEMBER(test);
}
