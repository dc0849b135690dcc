/*
 * Raises and lowers the player's shield through one flag, and mirrors it in the animator's integer
 * "Blocktimer" as 1 or 0. Raising the shield also ends a running charge, and
 * Chakra_load_Script_player reads the flag before each charging step, so the two states exclude
 * each other from both sides.
 */
#include "fighter/player/Blocking.h"

#include "fighter/player/Chakra_load_Script_player.h"
#include "fighter/player/playercontroller.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorUse.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registrar.h"

namespace {

// Animator parameters, resolved once: they are set every step.
const int kBlocktimerParam = aloft::Animator::parameterId("Blocktimer");
void SetBlockTimer(const aloft::Component& on, int value) {
  if (auto* animator = on.getComponent<aloft::Animator>())
    animator->setInteger(kBlocktimerParam, value);
}
}  // namespace

void Blocking::start() {
  if (aloft::GameObject* shield = gameObject().findChild("BlockingShield"))
    shieldBlock = shield->getComponent<aloft::ParticleSystem>();
  chakra = getComponent<Chakra_load_Script_player>();
  playerwalk = getComponent<playercontroller>();
}

void Blocking::blockingOn() {
  blocking_is_on = true;
  // With `ch` cleared, the chakra component's next update also switches the charging sound off.
  if (chakra) chakra->ch = false;
  SetBlockTimer(*this, 1);
}

void Blocking::blockingOff() {
  // Lowering the shield does not resume a charge that raising it ended: `ch` stays false until
  // startChakraLoad sets it again.
  blocking_is_on = false;
  SetBlockTimer(*this, 0);
}

void Blocking::ShieldBlockingOn() {}
void Blocking::deActivateShield() {}

ALOFT_REFLECT(Blocking) {
  ALOFT_MEMBER(blocking_is_on);
  ALOFT_MEMBER(shieldBlock);
  ALOFT_MEMBER(chakra);
  ALOFT_MEMBER(playerwalk);
  ALOFT_MEMBER(blockingOn);
  ALOFT_MEMBER(blockingOff);
  ALOFT_MEMBER(ShieldBlockingOn);
  ALOFT_MEMBER(deActivateShield);
}

// What the code above sets and plays on the animator (checked against it at start-up).
namespace {
const bool kAnimatorUse =
    aloft::DeclareAnimatorUse<Blocking>(aloft::AnimatorUse::Own().ints({"Blocktimer"}));
}  // namespace
