/*
 * Follows the player's transformation and plays the enemy's own transformation sequence. `update`
 * polls the player's flag and, on the first frame it is set, swaps the enemy's charge effect;
 * `enemytranformed` keeps this to one time. The sequence is separate: it starts through
 * `Enemytransformation`, stops both fighters, freezes game time for one real second and then hands
 * control back. It neither reads nor sets `enemytranformed`.
 */
#include "fighter/enemy/Enemy_Tranformation.h"

#include "fighter/enemy/Chakra_load_Script.h"
#include "fighter/enemy/universal_anemy_attck.h"
#include "fighter/player/PlayerTranformation.h"
#include "fighter/player/playercontroller.h"
#include "fighter/projectiles/Followplayer_or_enemy_electricityAfterTranformation.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/core/Time.h"

namespace {

constexpr aloft::Vec3 kAnchorShift{-0.4f, 2.2f, 0};
constexpr float kFrozenRealSeconds = 1;
constexpr float kDashAfterSequence = 35;

}  // namespace

void Enemy_Tranformation::start() {
  if (aloft::GameObject* player = engine().findWithTag("Player")) {
    playerTranformation_ = player->getComponent<PlayerTranformation>();
    playerController = player->getComponent<playercontroller>();
  }
  universal_ = getComponent<universal_anemy_attck>();
  chakra_this_ = getComponent<Chakra_load_Script>();
  rb_ = getComponent<aloft::Rigidbody2D>();
  if (aloft::GameObject* anchor = engine().findWithTag("AWAKNINGfXPOS_E"))
    bg = &anchor->transform();
}

void Enemy_Tranformation::update() { Tranformation(); }

void Enemy_Tranformation::Tranformation() {
  // With no player found at the start there is nothing to follow, and each update returns here.
  if (enemytranformed || !playerTranformation_ || !playerTranformation_->istranformed) return;
  enemytranformed = true;
  if (chakra_this_) chakra_this_->ChakraFxChange();
}

void Enemy_Tranformation::Enemytransformation(float delay) { startRoutine(Sequence(delay)); }

aloft::Routine Enemy_Tranformation::Sequence(float delay) {
  co_await aloft::Wait(delay);
  universal_anemy_attck* ai = universal_.get();
  auto* anim = getComponent<aloft::Animator>();
  if (ai) ai->jutsuIsGoingOn = true;
  if (anim) anim->setTrigger("tranformation");
  if (bg) {
    // The anchor itself moves, and the effect is created at its new place: from (10, 1) it goes to
    // (9.6, 3.2).
    bg->setPosition(bg->position() + kAnchorShift);
    if (Tranformation_Effect) {
      aloft::GameObject& fx = engine().instantiate(*Tranformation_Effect, bg->position(), 0);
      if (auto* follow = fx.getComponent<Followplayer_or_enemy_electricityAfterTranformation>()) {
        // The follower can serve either fighter, so the new copy is told to follow the enemy.
        follow->isEnemy = true;
        follow->isPlayer = false;
      }
    }
  }
  if (chakra_this_) chakra_this_->Chakra = 0;
  if (ai) {
    ai->followPlayer = false;
    ai->attackplayer = false;
  }
  if (anim) {
    anim->setBool("movement", false);
    anim->setBool("fly", false);
  }
  if (ai) ai->DolyCameraOn();
  if (rb_) rb_->gravityScale = 0;
  if (playercontroller* pc = playerController.get()) {
    pc->IsAttacking = false;
    pc->canwalk = false;
    // Removes the speed the player already had; clearing `canwalk` alone would not touch it.
    if (pc->mybody) pc->mybody->setVelocity({0, 0});
  }
  // Unscaled time lets the animator keep playing while the time scale is 0.
  if (anim) anim->unscaledTime = true;
  aloft::Time::setTimeScale(0);

  // This wait has to count real time, because game time stands still until the scale is restored
  // below.
  co_await aloft::WaitReal(kFrozenRealSeconds);
  aloft::Time::setTimeScale(1);
  // The references are read again after the wait, since a pointer taken before it may no longer be
  // valid.
  if (universal_anemy_attck* a = universal_.get()) {
    a->jutsuIsGoingOn = false;
    a->DolyCameraOff();
    a->CounterAttack();
    a->attack_speed = kDashAfterSequence;
  }
  if (playercontroller* pc = playerController.get()) {
    pc->canwalk = true;
    pc->IsAttacking = true;
  }
  if (ElecticityAfterTranformation)
    engine().instantiate(*ElecticityAfterTranformation, transform().position(), 0);
}

ALOFT_REFLECT(Enemy_Tranformation) {
  ALOFT_MEMBER(Tranformation_Effect);
  ALOFT_MEMBER(ElecticityAfterTranformation);
  ALOFT_MEMBER(playerController);
  ALOFT_MEMBER(enemytranformed);
  ALOFT_MEMBER(bg);
  ALOFT_MEMBER(Tranformation);
  ALOFT_MEMBER(Enemytransformation);
}
