#include "combat/HealthScript.h"

#include "combat/DamageLedger.h"
#include "fighter/enemy/universal_anemy_attck.h"
#include "platform/animation/AnimatorUse.h"
#include "platform/content/ContentNames.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"

void HealthScript::awake() {
  isPlayer = true;
  anime = getComponent<aloft::Animator>();
}

void HealthScript::start() {
  if (aloft::GameObject* bar = engine().find("Player health bar"))
    healthBar = bar->getComponent<aloft::Slider>();
  if (aloft::GameObject* enemy = engine().findWithTag("enemy"))
    universal = enemy->getComponent<universal_anemy_attck>();
}

void HealthScript::DealDamage(float damage) {
  aloft::RecordDamageToPlayer(damage);
  Current_health -= damage;
  if (healthBar) healthBar->setValue(CalculateHealth());
  if (Current_health > 0) return;
  // The player is down: the enemy stops at once, without waiting for the match manager.
  if (universal) {
    universal->followPlayer = false;
    universal->attackplayer = false;
  }
  if (anime) anime->setTrigger("died");
  dead = true;
  if (anime) anime->play("died");
}

float HealthScript::CalculateHealth() const { return Current_health / Max_health; }

ALOFT_REFLECT(HealthScript) {
  ALOFT_MEMBER(Current_health);
  ALOFT_MEMBER(Max_health);
  ALOFT_MEMBER(isPlayer);
  ALOFT_MEMBER(dead);
  ALOFT_MEMBER(healthBar);
  ALOFT_MEMBER(anime);
  ALOFT_MEMBER(universal);
  ALOFT_MEMBER(DealDamage);
  ALOFT_MEMBER(CalculateHealth);
}

// What the code above sets and plays on the animator (checked against it at start-up).
namespace {
const bool kAnimatorUse = aloft::DeclareAnimatorUse<HealthScript>(
    aloft::AnimatorUse::Own().triggers({"died"}).plays({"died"}));
}  // namespace

// The tags, object names and templates the code above reaches (checked at start-up).
namespace {
const bool kContentNames = aloft::DeclareContentNames<HealthScript>(
    aloft::ContentNames().tags({"enemy"}).objects({"Player health bar"}));
}  // namespace
