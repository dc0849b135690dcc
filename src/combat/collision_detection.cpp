/*
 * Turns trigger touches into strikes on the two fighters and runs the knock-down slides that may
 * follow. onTriggerEnter picks the struck side by tag and calls strikeOnEnemy or strikeOnPlayer,
 * which deal the damage and raise a knock-down flag when the striking fighter's KnockDownHit is
 * set. fixedUpdate sees the flag and moves the struck fighter step by step, until a delayed call
 * clears the flag and the step counter. Both strike paths share hitcount, which picks the hurt
 * animation, and the fighter references that start() looks up.
 */
#include "combat/collision_detection.h"

#include "achievements/AchievementEvents.h"
#include "combat/DamageLedger.h"
#include "combat/Enemy_Health_Script.h"
#include "combat/FighterChakra.h"
#include "combat/HealthScript.h"
#include "combat/SlideMoves.h"
#include "fighter/enemy/Chakra_load_Script.h"
#include "fighter/enemy/Shoot_script.h"
#include "fighter/enemy/universal_anemy_attck.h"
#include "fighter/player/Blocking.h"
#include "fighter/player/Chakra_load_Script_player.h"
#include "fighter/player/PlayerTranformation.h"
#include "fighter/player/attack.h"
#include "fighter/player/playercontroller.h"
#include "platform/animation/AnimatorUse.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentNames.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registrar.h"
#include "platform/core/Time.h"
#include "presentation/Player_and_Enemy_sounder_holder_script.h"
#include "presentation/cameraCS.h"

using aloft::GameObject;
using aloft::Vec3;

namespace {

constexpr float kAwaySpeed = 25;
constexpr float kEdgeSpeed = 70;
constexpr double kHitFxDelayRealSeconds = 2;
constexpr int kSlideSteps = 30;
constexpr float kBlockedDamage = 0.5f;
constexpr int kLastCountedStrike = 5;  // the counter starts over once above this
constexpr const char* kHitFxResource = "Hit_Atk";
// Where the hit effect sits from the hit box, by the side the hit box belongs to.
constexpr Vec3 kPlayerHitFxShift{0.6f, -0.7f, 0};
constexpr Vec3 kEnemyHitFxShift{-1.3f, -0.7f, 0};

// The hurt animation of a strike, by the strike counter (1 to 6); the fifth strike plays none.
constexpr const char* kEnemyHurt[] = {nullptr, "E_H1", "E_H4", "E_H3", "E_H4", nullptr, "E_H3"};
// A strike raises the counter before the lookup, so from a counter of 0 the first strike reads
// slot 1, h1, and the sixth reads slot 6, h2; slot 0 is only a filler.
constexpr const char* kPlayerHurt[] = {nullptr, "h1", "h2", "h3", "h4", nullptr, "h2"};

// Null means that no hurt animation is played. The range check matters because hitcount is a
// public member and can hold any number when a strike arrives.
const char* HurtState(const char* const (&states)[7], int count) {
  return count >= 0 && count < 7 ? states[count] : nullptr;
}

// Null both for an empty reference and for a fighter without a T, so one test at the call covers
// both cases.
template <class T>
T* On(const aloft::Ref<aloft::Transform>& fighter) {
  return fighter ? fighter->gameObject().getComponent<T>() : nullptr;
}

}  // namespace

void collision_detection::start() {
  findFighters();
  mybody = gameObject().getComponentInParent<aloft::Rigidbody2D>();
  // Overwrites whatever the two speeds held before, so other values must be set after start() has
  // run.
  movedspeed = kAwaySpeed;
  tempVariable = kEdgeSpeed;
  startRoutine(LoadHitFxAfterDelay());
}

// Each block assigns only when its tagged object exists; a side whose tag finds nothing keeps the
// references it had. The touch handlers rely on this to call it again when a fighter was missing
// at start().
void collision_detection::findFighters() {
  aloft::Engine& e = engine();
  if (GameObject* player = e.findWithTag("Player")) {
    PlayerTarget = &player->transform();
    playerwalk_ = player->getComponent<playercontroller>();
    PlayerAnim = player->getComponent<aloft::Animator>();
    playerTranformation = player->getComponent<PlayerTranformation>();
    Chakra = player->getComponent<Chakra_load_Script_player>();
    AttackP = player->getComponent<attack>();
  }
  if (GameObject* foe = e.findWithTag("enemy")) {
    EnemyAnim = foe->getComponent<aloft::Animator>();
    universal = foe->getComponent<universal_anemy_attck>();
    enemy = &foe->transform();
  }
  if (GameObject* camera = e.findWithTag("MainCamera01"))
    cameracs = camera->getComponent<cameraCS>();
}

aloft::Routine collision_detection::LoadHitFxAfterDelay() {
  co_await aloft::WaitReal(kHitFxDelayRealSeconds);
  LoadingHitFx();
}

void collision_detection::LoadingHitFx() {
  GameObject* source = nullptr;
  try {
    source = engine().content().tryResource(kHitFxResource);
  } catch (const aloft::ContentError& e) {
    // A content error is logged and leaves source null, so the hit box works on without an effect;
    // the strikes test HitFX_New before playing it.
    aloft::Log::error("combat", e.what());
  }
  if (!source) return;
  GameObject& fx = engine().instantiate(*source, transform().position(), 0, &gameObject());
  Vec3 at = fx.transform().position();
  // With the hit box at (2, 1), a player's effect sits at (2.6, 0.3) and an enemy's at (0.7, 0.3).
  // The two tests are independent, so with both flags set the shifts add up.
  if (isPlayer) at += kPlayerHitFxShift;
  if (isEnemy) at += kEnemyHitFxShift;
  at.z = 0;
  fx.transform().setPosition(at);
  HitFX_New = fx.getComponentInChildren<aloft::ParticleSystem>(true);
}

void collision_detection::onTriggerEnter(GameObject& other) {
  if (other.compareTag("enemy")) {
    if (!enemy) findFighters();
    strikeOnEnemy();
  } else if (other.compareTag("Player") && !InvencibleTypeJustuGoingOnOfPlayer) {
    if (!PlayerTarget) findFighters();
    strikeOnPlayer();
  }
  // Runs after the strike has used the counter: the sixth strike still reads slot 6, and then 6 >
  // 5 puts the counter back to 0.
  if (hitcount > kLastCountedStrike) hitcount = 0;
}

void collision_detection::strikeOnEnemy() {
  if (HitFX_New) HitFX_New->play();
  auto* chakra = On<Chakra_load_Script>(enemy);
  if (chakra && chakra->fxon) {
    chakra->fxon = false;
    if (chakra->ChakraFX) chakra->ChakraFX->stop();
  }
  // A skeleton-drawn enemy holds its projectiles ready in the scene; a strike cancels them.
  if (universal && universal->IsSkeleton)
    if (auto* launcher = On<Shoot_script>(enemy)) {
      if (launcher->projectile1_N && launcher->projectile1_N->activeSelf())
        launcher->projectile1_N->setActive(false);
      if (launcher->Projectile2_N && launcher->Projectile2_N->activeSelf())
        launcher->Projectile2_N->setActive(false);
    }
  if (cameracs) cameracs->SoftpunchCameraShakeTimerON = true;
  if (universal) {
    if (universal->DolyCameraStatus) universal->DolyCameraOff();
    universal->resumeTime();
  }
  if (chakra) chakra->ch = false;
  ++hitcount;
  hitEnemy = true;
  OnStrikeLanded();
  if (auto* health = On<Enemy_Health_Script>(enemy))
    aloft::DealDamageAs(aloft::DamageSource::Strike, *health, DamageEnemy);
  if (const char* hurt = HurtState(kEnemyHurt, hitcount); hurt && EnemyAnim) EnemyAnim->play(hurt);
  if (chakra) combat::GainStruckChakra(*chakra);
  // The attacker's flag decides: the one on playerwalk_ here, the one on universal in
  // strikeOnPlayer().
  const bool knockDown = playerwalk_ && playerwalk_->KnockDownHit;
  if (knockDown) {
    Enemyknockdown = true;
    // Freed for the length of the slide; Enemyknockdownfalse() freezes the body again at the end.
    if (auto* body = On<aloft::Rigidbody2D>(enemy)) body->constraints = aloft::kFreezeNone;
    if (cameracs) cameracs->HardpunchCameraShakeTimerON = true;
    if (EnemyAnim) EnemyAnim->play("hurtBack");
  }
  Player_and_Enemy_sounder_holder_script::PlayOnInstance(knockDown ? "hurt big" : "hurt");
}

void collision_detection::strikeOnPlayer() {
  if (HitFX_New) HitFX_New->play();
  if (Chakra && Chakra->ch) {
    Chakra->ChakraFxOff();
    Chakra->ch = false;
  }
  // Every landed strike, blocked or not, restarts the struck freeze from its full length.
  if (playerwalk_) playerwalk_->timer = playerwalk_->resetTimer;
  if (cameracs) cameracs->SoftpunchCameraShakeTimerON = true;
  if (AttackP && AttackP->DolyCameraStatus) AttackP->DolyCameraOff();
  // Everything up to here applies to blocked strikes as well; the shield only changes what
  // follows.
  if (Chakra) combat::GainStruckChakra(*Chakra);

  auto* shield = On<Blocking>(PlayerTarget);
  auto* health = On<HealthScript>(PlayerTarget);
  if (shield && shield->blocking_is_on) {
    if (health) aloft::DealDamageAs(aloft::DamageSource::Strike, *health, kBlockedDamage);
    shield->ShieldBlockingOn();
    if (shield->shieldBlock) shield->shieldBlock->play();
    // Leaves before hitplayer, hitcount, the hurt state and the knock-down, so a blocked strike
    // neither advances the counter nor starts a slide.
    return;
  }
  hitplayer = true;
  ++hitcount;
  if (health) aloft::DealDamageAs(aloft::DamageSource::Strike, *health, DamagePlayer);
  if (const char* hurt = HurtState(kPlayerHurt, hitcount); hurt && PlayerAnim)
    PlayerAnim->play(hurt);
  const bool knockDown = universal && universal->KnockDownHit;
  if (knockDown) {
    PlayerKnockdown = true;
    if (cameracs) cameracs->HardpunchCameraShakeTimerON = true;
    if (PlayerAnim) PlayerAnim->play("hurtBack");
  }
  Player_and_Enemy_sounder_holder_script::PlayOnInstance(knockDown ? "hurt big" : "hurt");
}

void collision_detection::fixedUpdate() {
  const float step = aloft::Time::deltaTime();  // the step's length inside a fixed step
  if (Enemyknockdown) slideEnemy(step);
  if (PlayerKnockdown) slidePlayer(step);
}

// Each pass of the slide moves twice: once per arena edge, towards that edge's point when the
// fighter touches it, else away from the other fighter (so in open ground at twice the speed).
void collision_detection::slideEnemy(float step) {
  // Cleared on every step, so a further strike during the slide is an ordinary one unless the flag
  // is raised again.
  if (playerwalk_) playerwalk_->KnockDownHit = false;
  if (universal) {
    universal->followPlayer = false;
    universal->attackplayer = false;
    universal->attackP = false;
  }
  // The slide's end is called once, 30 steps after its first step; the steps moved are counted
  // as well, so a frame boundary cannot add a 31st.
  if (enemySlideSteps_ == 0) invoke("Enemyknockdownfalse", kSlideSteps * step);
  // The flag can still be up after 30 moves while the delayed call is due; such a step moves
  // nothing.
  if (enemySlideSteps_ >= kSlideSteps || !enemy) return;
  ++enemySlideSteps_;
  const bool atEdge1 = universal && universal->col && universal->GameEdge_push1;
  const bool atEdge2 = universal && universal->col2 && universal->GameEdge_push2;
  // At a step of 0.02 s, a move away covers 25 * 0.02 = 0.5 units and a move to an edge point at
  // most 70 * 0.02 = 1.4. In open ground both moves go away, which makes 1 unit a step and 30 over
  // the slide; at one edge, one move of each kind is made.
  if (atEdge1)
    combat::MoveToward(*enemy, universal->GameEdge_push1->position(), tempVariable * step);
  else if (PlayerTarget)
    combat::MoveAway(*enemy, PlayerTarget->position(), movedspeed * step);
  if (atEdge2)
    combat::MoveToward(*enemy, universal->GameEdge_push2->position(), tempVariable * step);
  else if (PlayerTarget)
    combat::MoveAway(*enemy, PlayerTarget->position(), movedspeed * step);
}

void collision_detection::slidePlayer(float step) {
  // The player cannot walk while sliding; PlayerKnockdownFalse() gives that back.
  if (playerwalk_) playerwalk_->canwalk = false;
  if (universal) universal->KnockDownHit = false;
  // Counter 0 marks the first step, and PlayerKnockdownFalse() is what returns it to 0, so a
  // strike during the slide neither restarts nor lengthens it.
  if (playerSlideSteps_ == 0) invoke("PlayerKnockdownFalse", kSlideSteps * step);
  if (playerSlideSteps_ >= kSlideSteps || !PlayerTarget) return;
  ++playerSlideSteps_;
  const bool atEdge1 = playerwalk_ && playerwalk_->Edge_ && playerwalk_->GameEdge_push1_P;
  const bool atEdge2 = playerwalk_ && playerwalk_->EDGE && playerwalk_->GameEdge_push2_P;
  if (atEdge1)
    combat::MoveToward(*PlayerTarget, playerwalk_->GameEdge_push1_P->position(),
                       tempVariable * step);
  else if (enemy)
    combat::MoveAway(*PlayerTarget, enemy->position(), movedspeed * step);
  if (atEdge2)
    combat::MoveToward(*PlayerTarget, playerwalk_->GameEdge_push2_P->position(),
                       tempVariable * step);
  else if (enemy)
    combat::MoveAway(*PlayerTarget, enemy->position(), movedspeed * step);
}

void collision_detection::Enemyknockdownfalse() {
  Enemyknockdown = false;
  enemySlideSteps_ = 0;
  if (auto* body = On<aloft::Rigidbody2D>(enemy)) body->constraints = aloft::kFreezeAll;
  // The edge marks are dropped, so the next slide starts as in open ground unless an edge is
  // marked again.
  if (universal) {
    universal->col = false;
    universal->col2 = false;
  }
}

void collision_detection::PlayerKnockdownFalse() {
  if (playerwalk_) {
    playerwalk_->canwalk = true;
    playerwalk_->Edge_ = false;
    playerwalk_->EDGE = false;
  }
  PlayerKnockdown = false;
  playerSlideSteps_ = 0;
}

void collision_detection::randomHurt(int value) {
  // The space in "hurt _2" is part of the state's name as it is declared further down; both
  // spellings must stay alike.
  static const char* const kStates[] = {"hart", "hurt_1", "hurt _2", "hurt_3"};
  if (value < 0 || value > 3 || !EnemyAnim) return;
  EnemyAnim->play(kStates[value]);
}

ALOFT_REFLECT(collision_detection) {
  ALOFT_MEMBER(DamagePlayer);
  ALOFT_MEMBER(DamageEnemy);
  ALOFT_MEMBER(hitcount);
  ALOFT_MEMBER(hitplayer);
  ALOFT_MEMBER(hitEnemy);
  ALOFT_MEMBER(Enemyknockdown);
  ALOFT_MEMBER(PlayerKnockdown);
  ALOFT_MEMBER(InvencibleTypeJustuGoingOnOfPlayer);
  ALOFT_MEMBER(movedspeed);
  ALOFT_MEMBER(tempVariable);
  ALOFT_MEMBER(isPlayer);
  ALOFT_MEMBER(isEnemy);
  ALOFT_MEMBER(HitFX_New);
  ALOFT_MEMBER(PlayerTarget);
  ALOFT_MEMBER(playerwalk_);
  ALOFT_MEMBER(PlayerAnim);
  ALOFT_MEMBER(playerTranformation);
  ALOFT_MEMBER(Chakra);
  ALOFT_MEMBER(AttackP);
  ALOFT_MEMBER(EnemyAnim);
  ALOFT_MEMBER(universal);
  ALOFT_MEMBER(enemy);
  ALOFT_MEMBER(cameracs);
  ALOFT_MEMBER(mybody);
  ALOFT_MEMBER(Enemyknockdownfalse);
  ALOFT_MEMBER(PlayerKnockdownFalse);
  ALOFT_MEMBER(randomHurt);
  ALOFT_MEMBER(LoadingHitFx);
}

// The hurt states a strike plays on the fighter it lands on (checked at start-up).
namespace {
// Holds the states that kEnemyHurt, randomHurt() and the knock-down can ask for; a new one in that
// code needs an entry here too.
const bool kEnemyHurtUse =
    aloft::DeclareAnimatorUse<collision_detection>(aloft::AnimatorUse::Tagged("enemy").plays(
        {"E_H1", "E_H3", "E_H4", "hurtBack", "hart", "hurt_1", "hurt _2", "hurt_3"}));
const bool kPlayerHurtUse = aloft::DeclareAnimatorUse<collision_detection>(
    aloft::AnimatorUse::Tagged("Player").plays({"h1", "h2", "h3", "h4", "hurtBack"}));
}  // namespace

// The tags, object names and templates the code above reaches (checked at start-up).
namespace {
// The effect's template is named through the same constant that LoadingHitFx() loads, so the two
// cannot drift apart.
const bool kContentNames = aloft::DeclareContentNames<collision_detection>(
    aloft::ContentNames().tags({"Player", "enemy", "MainCamera01"}).resources({kHitFxResource}));
}  // namespace
