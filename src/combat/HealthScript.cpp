#include "combat/HealthScript.h"

#include "platform/core/Registrar.h"

void HealthScript::DealDamage(float damage) {}
float HealthScript::CalculateHealth() const { return Current_health / Max_health; }

ALOFT_REFLECT(HealthScript) {
  ALOFT_MEMBER(Current_health);
  ALOFT_MEMBER(Max_health);
  ALOFT_MEMBER(dead);
  ALOFT_MEMBER(DealDamage);
  ALOFT_MEMBER(CalculateHealth);
}
