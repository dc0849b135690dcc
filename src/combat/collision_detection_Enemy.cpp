/*
 * Lands an enemy limb's strikes on the player and pushes the player back. A touch on the player
 * goes to strikeOnPlayer(), which raises Enemyknockdown whether or not the strike is blocked;
 * fixedUpdate() then runs the slide and holds the enemy back. A delayed call ends the slide, and a
 * routine lets the enemy follow again two seconds later. The hit counter advances only on
 * unblocked strikes and decides when the stronger push comes.
 */
#include "combat/collision_detection_Enemy.h"

#include "combat/DamageLedger.h"
#include "combat/FighterChakra.h"
#include "combat/HealthScript.h"
#include "combat/SlideMoves.h"
#include "fighter/enemy/universal_anemy_attck.h"
#include "fighter/player/Blocking.h"
#include "fighter/player/Chakra_load_Script_player.h"
#include "fighter/player/attack.h"
#include "fighter/player/playercontroller.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorUse.h"
#include "platform/content/ContentNames.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "presentation/Player_and_Enemy_sounder_holder_script.h"
#include "presentation/cameraCS.h"

using aloft::GameObject;
using aloft::Vec3;

namespace {
constexpr float kStrikeDamage = 2;
constexpr float kBlockedDamage = 0.5f;
constexpr int kLastCountedStrike = 5;
constexpr int kSlideSteps = 30;
constexpr float kFollowAgainSeconds = 2;
constexpr float kHitFxHeight = 0.4f;
}  // namespace

void collision_detection_Enemy::start() {
  aloft::Engine& e = engine();
  if (GameObject* player = e.findWithTag("Player")) PlayerTarget = &player->transform();
  if (GameObject* camera = e.findWithTag("MainCamera01"))
    cameracs = camera->getComponent<cameraCS>();
}

void collision_detection_Enemy::onTriggerEnter(GameObject& other) {
  if (other.compareTag("Player")) strikeOnPlayer(other);
  if (hitcount > kLastCountedStrike) hitcount = Reset_hit;
}

void collision_detection_Enemy::strikeOnPlayer(GameObject& player) {
  Enemyknockdown = true;
  if (cameracs) cameracs->SoftpunchCameraShakeTimerON = true;
  if (auto* melee = player.getComponent<attack>()) melee->DolyCameraOff();
  if (auto* chakra = player.getComponent<Chakra_load_Script_player>()) {
    chakra->ch = false;
    combat::GainStruckChakra(*chakra);
  }
  auto* health = player.getComponent<HealthScript>();
  auto* shield = player.getComponent<Blocking>();
  const Vec3 at = player.transform().position();
  if (shield && shield->blocking_is_on) {
    if (health) aloft::DealDamageAs(aloft::DamageSource::Strike, *health, kBlockedDamage);
    shield->ShieldBlockingOn();
    // A blocked strike puts the effect on the player's position, without the shift used below, and
    // leaves the counter alone.
    spawnHitFx(at);
    return;
  }
  hitplayer = true;
  ++hitcount;
  if (health) aloft::DealDamageAs(aloft::DamageSource::Strike, *health, kStrikeDamage);
  auto* anim = player.getComponent<aloft::Animator>();
  if (anim) anim->play("hart");
  // The sign of the world scale tells the facing side. With the player at (3, 1) and the default
  // 0.2, the effect appears at (3.2, 1.4) facing right and at (2.8, 1.4) facing left.
  const bool facesRight = player.transform().lossyScale().x > 0;
  spawnHitFx({at.x + (facesRight ? hitfx_xposition : -hitfx_xposition), at.y + kHitFxHeight, at.z});
  // The impulse comes on the exact count only. With the default maxHitCount of 5, strike 5 pushes;
  // strike 6 still gets the big sound through >= but no impulse, and then the counter goes back to
  // Reset_hit.
  if (hitcount == maxHitCount) {
    if (cameracs) cameracs->HardpunchCameraShakeTimerON = true;
    auto* movement = player.getComponent<playercontroller>();
    if (auto* body = player.getComponent<aloft::Rigidbody2D>()) {
      // Without a playercontroller the push goes towards positive x.
      const float side = movement && movement->localscale < 0 ? -1.0f : 1.0f;
      body->addImpulse({side * movedspeed, 0});
    }
    if (anim) anim->play("hurtBack");
  }
  Player_and_Enemy_sounder_holder_script::PlayOnInstance(hitcount >= maxHitCount ? "hurt big"
                                                                                 : "hit");
}

void collision_detection_Enemy::spawnHitFx(Vec3 at) {
  if (HitFx) engine().instantiate(*HitFx, at, 0);
}

void collision_detection_Enemy::fixedUpdate() {
  // Both are cleared and looked up again on every physics step, slide or not, so an enemy that has
  // left or been replaced is not kept.
  universal = nullptr;
  enemy = nullptr;
  if (GameObject* foe = engine().findWithTag("enemy")) {
    universal = foe->getComponent<universal_anemy_attck>();
    enemy = &foe->transform();
  }
  if (!Enemyknockdown) return;
  if (universal) {
    // Repeated on each step of the slide, so an older follow-again routine that ends in the middle
    // of it is overruled by the next step.
    universal->followPlayer = false;
    universal->attackplayer = false;
  }
  const float step = aloft::Time::deltaTime();
  // The end is called once, 30 steps after the first; the steps moved are counted too.
  if (slideSteps_ == 0) invoke("knockdownfalse", kSlideSteps * step);
  if (slideSteps_ >= kSlideSteps || !PlayerTarget || !enemy) return;
  ++slideSteps_;
  // One move a step: at 10 units per second and a step of 0.02 s it is 0.2 units, or 6 over the
  // slide.
  combat::MoveAway(*PlayerTarget, enemy->position(), movedspeed * step);
}

void collision_detection_Enemy::knockdownfalse() {
  Enemyknockdown = false;
  slideSteps_ = 0;
  startRoutine(FollowAgainAfter(kFollowAgainSeconds));
}

aloft::Routine collision_detection_Enemy::FollowAgainAfter(float seconds) {
  co_await aloft::Wait(seconds);
  // Read after the wait, so this reaches the enemy found by the latest physics step and does
  // nothing when there is none.
  if (universal) universal->followPlayer = true;
}

ALOFT_REFLECT(collision_detection_Enemy) {
  ALOFT_MEMBER(hitcount);
  ALOFT_MEMBER(maxHitCount);
  ALOFT_MEMBER(Reset_hit);
  ALOFT_MEMBER(movedspeed);
  ALOFT_MEMBER(hitfx_xposition);
  ALOFT_MEMBER(HitFx);
  ALOFT_MEMBER(hitplayer);
  ALOFT_MEMBER(Enemyknockdown);
  ALOFT_MEMBER(PlayerTarget);
  ALOFT_MEMBER(cameracs);
  ALOFT_MEMBER(universal);
  ALOFT_MEMBER(enemy);
  ALOFT_MEMBER(knockdownfalse);
}

// The hurt states an enemy strike plays on the player (checked at start-up).
namespace {
const bool kAnimatorUse = aloft::DeclareAnimatorUse<collision_detection_Enemy>(
    aloft::AnimatorUse::Tagged("Player").plays({"hart", "hurtBack"}));
}  // namespace

// The tags, object names and templates the code above reaches (checked at start-up).
namespace {
const bool kContentNames = aloft::DeclareContentNames<collision_detection_Enemy>(
    aloft::ContentNames().tags({"Player", "enemy", "MainCamera01"}));
}  // namespace
