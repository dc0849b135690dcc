#include "combat/Enemy_Health_Script.h"

#include "combat/DamageLedger.h"
#include "platform/animation/AnimatorUse.h"
#include "platform/content/ContentNames.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "state/GameManager.h"

namespace {
// A practice enemy that drops below this is refilled.
constexpr float kPracticeFloor = 10;
// What it is refilled to: a fixed 100, whatever its maximum.
constexpr float kPracticeRefill = 100;

bool InPracticeFight() {
  return GameManager::instance && GameManager::instance->ComingFromePracticeMode;
}
}  // namespace

void Enemy_Health_Script::start() {
  Current_health = Max_health;
  if (aloft::GameObject* bar = engine().find("Enemy health bar"))
    healthBar = bar->getComponent<aloft::Slider>();
  anime = getComponent<aloft::Animator>();
}

void Enemy_Health_Script::DealDamage(float damage) {
  aloft::RecordDamageToEnemy(damage);
  Current_health -= damage;
  if (Current_health < kPracticeFloor && InPracticeFight()) Current_health = kPracticeRefill;
  if (healthBar) healthBar->setValue(culculateHealth());
  if (Current_health > 0) return;
  dead = true;
  if (anime) anime->play("died");
}

float Enemy_Health_Script::culculateHealth() const { return Current_health / Max_health; }

ALOFT_REFLECT(Enemy_Health_Script) {
  ALOFT_MEMBER(Current_health);
  ALOFT_MEMBER(Max_health);
  ALOFT_MEMBER(dead);
  ALOFT_MEMBER(healthBar);
  ALOFT_MEMBER(anime);
  ALOFT_MEMBER(DealDamage);
  ALOFT_MEMBER(culculateHealth);
}

// What the code above sets and plays on the animator (checked against it at start-up).
namespace {
const bool kAnimatorUse =
    aloft::DeclareAnimatorUse<Enemy_Health_Script>(aloft::AnimatorUse::Own().plays({"died"}));
}  // namespace

// The tags, object names and templates the code above reaches (checked at start-up).
namespace {
const bool kContentNames = aloft::DeclareContentNames<Enemy_Health_Script>(
    aloft::ContentNames().objects({"Enemy health bar"}));
}  // namespace
