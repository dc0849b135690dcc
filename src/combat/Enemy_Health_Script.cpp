#include "combat/Enemy_Health_Script.h"

#include "platform/core/Registrar.h"

void Enemy_Health_Script::start() { Current_health = Max_health; }

void Enemy_Health_Script::DealDamage(float damage) {}
float Enemy_Health_Script::culculateHealth() const { return Current_health / Max_health; }

ALOFT_REFLECT(Enemy_Health_Script) {
  ALOFT_MEMBER(Current_health);
  ALOFT_MEMBER(Max_health);
  ALOFT_MEMBER(dead);
  ALOFT_MEMBER(DealDamage);
  ALOFT_MEMBER(culculateHealth);
}
