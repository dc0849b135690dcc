/*
 * Starts a countdown on a trigger touch and, when it runs out, sets the body's constraints and
 * rearms the wait.
 */
#include "presentation/constran.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registrar.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

namespace {
constexpr int kFreezeAll = 1 | 2 | 4;
}

void constran::onTriggerEnter(aloft::GameObject& other) {
  if (other.compareTag("R")) hitwithr = true;
}

void constran::update() {
  if (!hitwithr) return;
  // Another touch during the wait finds the flag already set, so it does not restart the count.
  k -= aloft::Time::deltaTime();
  if (k > 0) return;
  if (auto* body = getComponent<aloft::Rigidbody2D>()) body->constraints = kFreezeAll;
  hitwithr = false;
  k = d;
}

ALOFT_REFLECT(constran) {
  ALOFT_MEMBER(hitwithr);
  ALOFT_MEMBER(k);
  ALOFT_MEMBER(d);
}
