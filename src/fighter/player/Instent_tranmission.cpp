/*
 * Turns a button press into a short sideways jump paid for with chakra. The press checks the
 * price, picks the side, starts the animation, blocks walking and hands the move to a routine that
 * waits a moment before shifting the player. Walking stays blocked until AllowMovement is called,
 * which reopens it after a delay of its own; nothing else in this class does so.
 */
#include "fighter/player/Instent_tranmission.h"

#include "combat/HealthScript.h"
#include "fighter/player/ArenaWalls.h"
#include "fighter/player/Blocking.h"
#include "fighter/player/Chakra_load_Script_player.h"
#include "fighter/player/playercontroller.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/core/Time.h"
#include "presentation/Player_and_Enemy_sounder_holder_script.h"
#include "presentation/Skeleton_Animation_Utilities.h"

namespace {
constexpr float kCost = 30;
constexpr float kJumpDelay = 0.1f;
constexpr float kMovementDelay = 0.2f;
}  // namespace

void Instent_tranmission::start() {
  CanDoInstentTranmmision = true;
  playercontroller_this = getComponent<playercontroller>();
  thisChakra = getComponent<Chakra_load_Script_player>();
  PlayerHealth = getComponent<HealthScript>();
  anim = getComponent<aloft::Animator>();
  blocking = getComponent<Blocking>();
  // Left empty when usingSkeleton is off, which makes instant_tranMission fall back to the
  // Animator trigger.
  if (usingSkeleton) SkeletonAnimationUtilities = getComponent<Skeleton_Animation_Utilities>();
}

void Instent_tranmission::instant_tranMission() {
  if (!CanDoInstentTranmmision || !thisChakra) return;
  // The flight posture keeps scale y positive while the enemy lies to the right.
  const float scaleY = transform().localScale.y;
  // The test is strict: 30 chakra is refused, while 31 passes and leaves 1. A zero scale gives no
  // side to jump to.
  if (thisChakra->Chakra <= kCost || scaleY == 0) return;
  const float direction = scaleY > 0 ? 1.f : -1.f;
  if (SkeletonAnimationUtilities)
    SkeletonAnimationUtilities->Iton();
  else if (anim)
    anim->setTrigger("Instent_transmission");
  if (playercontroller_this) playercontroller_this->canwalk = false;
  // The side is fixed at the press, so a flip of the player during the 0.1 s wait does not turn
  // the jump round.
  startRoutine(Jump(direction));
  thisChakra->Chakra -= kCost;
  thisChakra->RefreshMeter();
}

aloft::Routine Instent_tranmission::Jump(float direction) {
  if (PlayerHealth) PlayerHealth->DealDamage(0);
  co_await aloft::Wait(kJumpDelay);
  aloft::Vec3 p = transform().position();
  // With Speed at 300, a frame of 0.02 s shifts the player 6 units and a frame of 0.01 s shifts it
  // 3.
  p.x += direction * Speed * aloft::Time::deltaTime();
  // The jump ends against a side wall rather than passing through it.
  if (const auto walls = FindArenaWalls(engine())) p.x = walls->clamp(p.x, BodyReach(gameObject()));
  transform().setPosition(p);
}

void Instent_tranmission::AllowMovement() { startRoutine(OpenMovementAfter(kMovementDelay)); }

aloft::Routine Instent_tranmission::OpenMovementAfter(float seconds) {
  co_await aloft::Wait(seconds);
  if (playercontroller_this) playercontroller_this->canwalk = true;
}

void Instent_tranmission::instentsound() {
  Player_and_Enemy_sounder_holder_script::PlayOnInstance("instent");
}

ALOFT_REFLECT(Instent_tranmission) {
  ALOFT_MEMBER(CanDoInstentTranmmision);
  ALOFT_MEMBER(Speed);
  ALOFT_MEMBER(usingSkeleton);
  ALOFT_MEMBER(playercontroller_this);
  ALOFT_MEMBER(thisChakra);
  ALOFT_MEMBER(PlayerHealth);
  ALOFT_MEMBER(anim);
  ALOFT_MEMBER(blocking);
  ALOFT_MEMBER(SkeletonAnimationUtilities);
  ALOFT_MEMBER(instant_tranMission);
  ALOFT_MEMBER(AllowMovement);
  ALOFT_MEMBER(instentsound);
}
