/*
 * Flies the player's fighter, keeps it turned to the enemy and takes control away while a hit
 * holds it. In each fixed step the hit handlers count down their own timers, clearing canwalk
 * while they run and restoring it at the end; canwalk then decides whether axis input becomes
 * velocity or the body is stopped. The contact callbacks mostly raise flags that these handlers
 * pick up later. The attack component writes canwalk and IsAttacking too, so the last writer
 * before a read decides. The operations for animation events stand apart from the step and share
 * its axis values and body.
 */
#include "fighter/player/playercontroller.h"

#include <cmath>
#include <cstdlib>

#include "fighter/player/Blocking.h"
#include "fighter/player/Chakra_load_Script_player.h"
#include "fighter/player/PlayerTranformation.h"
#include "fighter/player/attack.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorUse.h"
#include "platform/content/ContentNames.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/input/Input.h"
#include "presentation/Player_and_Enemy_sounder_holder_script.h"

using aloft::Vec2;
using aloft::Vec3;

namespace {

// Animator parameters, resolved once: they are set every step.
const int kSpeedParam = aloft::Animator::parameterId("Speed");
const int kIsFlyingParam = aloft::Animator::parameterId("IsFlying");
const int kFlySpeedParam = aloft::Animator::parameterId("flySpeed");
const int kJumpParam = aloft::Animator::parameterId("jump");

constexpr float kFlightSpeed = 35;
constexpr float kFlightScale = 1.5f;
constexpr float kSkeletonFlightScale = 1.45f;
constexpr float kKnockDownFreezeSeconds = 0.6f;
// The fighter turns upside down only once the enemy is clearly behind it, not at 90 degrees.
constexpr float kFlipAngle = 100;
// 180 divided by pi: atan2 answers in radians, while kFlipAngle and the rotations are in degrees.
constexpr float kRadiansToDegrees = 57.29578f;

aloft::Transform* TransformWithTag(aloft::Engine& engine, const char* tag) {
  aloft::GameObject* o = engine.findWithTag(tag);
  return o ? &o->transform() : nullptr;
}

// -1, 0 or 1 by the sign of `v`.
int Sign(float v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

}  // namespace

void playercontroller::awake() {
  playerTranformation = getComponent<PlayerTranformation>();
  Chakra_Player = getComponent<Chakra_load_Script_player>();
  AttackScript = getComponent<attack>();
  gh = 1.2f;
  // Has to be set before the scale below, and FlyingOnline puts it back into the scale on each
  // step. The negative x mirrors the sprite.
  flyingScele = IsSkeleton ? kSkeletonFlightScale : kFlightScale;
  transform().localScale = {-flyingScele, flyingScele, 0};
  flyingVelocity = kFlightSpeed;
  GameEdge_push1_P = TransformWithTag(engine(), "GameEdge_push1");
  GameEdge_push2_P = TransformWithTag(engine(), "GameEdge_push2");
  // Must start above zero: at zero AfterhitByShuriken would take a hold as finished and hand back
  // canwalk and IsAttacking without a hit.
  StartTimerAfterHitByShuriken = 1;
  ResetHitWithShuriken = 1;
}

void playercontroller::start() {
  canwalk = true;
  blocking = getComponent<Blocking>();
  mybody = getComponent<aloft::Rigidbody2D>();
  anim = getComponent<aloft::Animator>();
  limiting_pos = TransformWithTag(engine(), "Limiting_pos");
  findEnemy();
  // The timer starts full for the same reason: afterKnockDownFreeze treats zero as the end of a
  // freeze even when none was running.
  LastHitTimer = LastHitDefoultTime = kKnockDownFreezeSeconds;
  limitingPos = false;
}

// Sets both references together, the enemy's transform for aiming and its collision_detection for
// the melee stun, and clears both when there is no enemy.
void playercontroller::findEnemy() {
  aloft::GameObject* enemy = engine().findWithTag("enemy");
  FindEnemy = enemy ? &enemy->transform() : nullptr;
  target = enemy ? enemy->getComponentInChildren<collision_detection>() : nullptr;
}

void playercontroller::fixedUpdate() {
  const float dt = aloft::Time::fixedDeltaTime();
  // The enemy may arrive after this fighter (a later spawn); look again until it is there.
  if (!FindEnemy) findEnemy();

  // The freeze goes first, so that when it ends and restores canwalk, a fireball or melee stun
  // still running can clear it again before the movement branch reads it.
  afterKnockDownFreeze(dt);
  Stop_when_getHit_by_fireBall();
  Stop_movement_When_Getting_Hit_From_Enemy();
  // Runs whether or not the fighter may move, so it goes on facing the enemy while it is held.
  FlyingOnline();
  if (canwalk) {
    FlyingOnline();
    Moving_ASSISST_onFLYING();
  } else {
    stopBody();
    if (anim) anim->setInteger(kSpeedParam, 0);
  }
  if (limitingPos) limitingPosition();
  // Comes after the movement branch, so the canwalk it clears is first read by that branch in the
  // next step.
  AfterhitByShuriken();
  // Last, because a block has to cancel the velocity that the movement branch has just set.
  block();
}

// Counts only while LastHit is set. With 0.6 s and a step of 0.02 s the fighter is held for about
// 30 steps, then the timer is refilled for the next knock-down.
void playercontroller::afterKnockDownFreeze(float dt) {
  if (LastHit) {
    LastHitTimer -= dt;
    canwalk = false;
  }
  if (LastHitTimer <= 0) {
    LastHit = false;
    canwalk = true;
    LastHitTimer = LastHitDefoultTime;
  }
}

// Holds movement, melee and the dolly camera until the timer runs out. The timer is refilled only
// at that point, so a second fireball during the stun does not prolong it.
void playercontroller::Stop_when_getHit_by_fireBall() {
  if (!hitWithFireBall) return;
  canwalk = false;
  IsAttacking = false;
  if (AttackScript) AttackScript->canDoUltimateJutsu = false;
  if (Chakra_Player) Chakra_Player->ChakraFxOff();
  TimerWhenHitbyFireball -= aloft::Time::fixedDeltaTime();
  if (TimerWhenHitbyFireball <= 0) {
    canwalk = true;
    IsAttacking = true;
    hitWithFireBall = false;
    if (AttackScript) AttackScript->canDoUltimateJutsu = true;
    TimerWhenHitbyFireball = resetTimerWhenHitbyFireball;
  }
}

// The enemy's hitplayer flag is the trigger and stays up for the whole stun; it is lowered here on
// expiry, otherwise the next step would begin a new stun.
void playercontroller::Stop_movement_When_Getting_Hit_From_Enemy() {
  if (!target || !target->hitplayer) return;
  timerstart = true;
  canwalk = false;
  IsAttacking = false;
  if (AttackScript) AttackScript->canDoUltimateJutsu = false;
  timer -= aloft::Time::fixedDeltaTime();
  if (timer <= 0) {
    canwalk = true;
    IsAttacking = true;
    if (AttackScript) AttackScript->canDoUltimateJutsu = true;
    target->hitplayer = false;
    timerstart = false;
    timer = resetTimer;
  }
}

// Sets the flight pose and the facing but no velocity. Without an enemy the last rotation and
// vertical mirroring stay as they are.
void playercontroller::FlyingOnline() {
  if (anim) {
    anim->setInteger(kSpeedParam, 0);
    anim->setBool(kIsFlyingParam, true);
  }
  if (mybody) mybody->gravityScale = 0;
  // A reference, so the writes below change the transform itself.
  Vec3& scale = transform().localScale;
  scale.x = -flyingScele;

  if (FindEnemy) {
    Vec3 self = transform().position();
    Vec3 other = FindEnemy->position();
    // The result lies between -180 and 180: an enemy 10 right and 10 up gives 45, one straight to
    // the left gives 180.
    angle = std::atan2(other.y - self.y, other.x - self.x) * kRadiansToDegrees;
    if (mybody)
      mybody->setRotation(angle);
    else
      transform().setRotation(angle);
    // Past 100 degrees either way the enemy is behind: mirror so the fighter stays upright.
    scale.y = (angle > kFlipAngle || angle < -kFlipAngle) ? -flyingScele : flyingScele;
  }

  // 1 toward the enemy's side, -1 away from it.
  if (anim) {
    // Holding left with the enemy on the left gives toward -1 and a negative y scale, so flySpeed
    // becomes 1. The axis is the one last read by Moving_ASSISST_onFLYING, or by kkk, and is not
    // refreshed while the fighter is held.
    int toward = Sign(horizontal_axis);
    anim->setInteger(kFlySpeedParam, scale.y > 0 ? toward : -toward);
  }
}

// The axes are scaled separately: at 35 a full diagonal is (35, 35), about 49.5 units per second.
void playercontroller::Moving_ASSISST_onFLYING() {
  const aloft::Input& input = engine().input();
  horizontal_axis = input.axisRaw("Horizontal");
  vertical = input.axisRaw("Vertical");
  // No inertia: each axis is its own speed, and a released axis stops at once.
  if (mybody) mybody->setVelocity({horizontal_axis * flyingVelocity, vertical * flyingVelocity});
}

// Takes away movement and melee like the other stuns but leaves canDoUltimateJutsu alone. The
// timer moves only while the flag is up, so the second half does nothing between hits.
void playercontroller::AfterhitByShuriken() {
  if (hitWithShuriken) {
    canwalk = false;
    IsAttacking = false;
    if (Chakra_Player) {
      Chakra_Player->ch = false;
      Chakra_Player->ChakraFxOff();
    }
    StartTimerAfterHitByShuriken -= aloft::Time::fixedDeltaTime();
  }
  if (StartTimerAfterHitByShuriken <= 0) {
    hitWithShuriken = false;
    canwalk = true;
    StartTimerAfterHitByShuriken = ResetHitWithShuriken;
    IsAttacking = true;
  }
}

void playercontroller::block() {
  if (blocking && blocking->blocking_is_on) stopBody();
}

void playercontroller::unblock() {
  if (blocking && !blocking->blocking_is_on && mybody) mybody->setVelocity(mybody->velocity());
}

void playercontroller::stopBody() {
  if (mybody) mybody->setVelocity({0, 0});
}

// Sideways the fighter is put at the marker's x in one go; up and down it is drawn toward the
// marker at 150 units per second, 3 units in a 0.02 s step. A bound whose marker is absent is not
// applied.
void playercontroller::limitingPosition() {
  const float dt = aloft::Time::fixedDeltaTime();
  constexpr float kPull = 150;
  // Each bound is its own check on the position the previous one left.
  Vec3 p = transform().position();
  if (p.x <= -47 && GameEdge_push2_P)
    transform().setPosition({GameEdge_push2_P->position().x, p.y, p.z});
  p = transform().position();
  if (p.x >= 24.5f && GameEdge_push1_P)
    transform().setPosition({GameEdge_push1_P->position().x, p.y, p.z});
  p = transform().position();
  if (p.y <= -2 && GameEdge_push1_P) {
    Vec3 to = aloft::MoveTowards(p, GameEdge_push1_P->position(), kPull * dt);
    transform().setPosition({to.x, to.y, 0});
  }
  p = transform().position();
  if (p.y >= 47 && GameEdge_push2) {
    Vec3 to = aloft::MoveTowards(p, GameEdge_push2->position(), kPull * dt);
    transform().setPosition({to.x, to.y, 0});
  }
}

// Begins the freeze that the next fixed step starts to count. LastHitTimer is left alone, so a
// repeated call during a freeze does not lengthen it.
void playercontroller::knockDownsupport_link_to_collision_dectection() {
  KnockDownHit = true;
  LastHit = true;
}

void playercontroller::startFinghtDelay() { canwalk = true; }

void playercontroller::onTriggerEnter(aloft::GameObject& other) {
  if (other.compareTag("Enemy_FireBall")) {
    // Blocking prevents the fireball stun; the star below takes effect even during a block.
    if (!blocking || !blocking->blocking_is_on) hitWithFireBall = true;
  } else if (other.compareTag("B1")) {
    if (mybody) mybody->addImpulse({12, 0});
  } else if (other.compareTag("ShurikenE")) {
    hitWithShuriken = true;
  }
}

void playercontroller::onCollisionEnter(aloft::GameObject& other) {
  if (other.compareTag("kam")) Edge_ = true;
  if (other.compareTag("kam2")) EDGE = true;
}

// --- Operations for animation events --------------------------------------------------------

void playercontroller::changeDerection() {
  // Left gives a positive x scale and right a negative one, so with Isselvane set an axis of 0.5
  // makes it -0.8. At exactly zero the facing is kept.
  float axis = engine().input().axis("Horizontal");
  float magnitude = Isselvane ? 0.8f : gh;
  if (axis < 0) cd(magnitude);
  if (axis > 0) cd(-magnitude);
}

void playercontroller::cd(float k) { transform().localScale.x = k; }

void playercontroller::kkk() {
  const aloft::Input& input = engine().input();
  horizontal_axis = input.axisRaw("Horizontal");
  vertical = input.axisRaw("Vertical");
  if (mybody) {
    // Flight switches gravity off, so movement on the ground has to switch it on again.
    mybody->gravityScale = 1;
    mybody->mass = 1;
    mybody->angularDrag = 0.05f;
    Vec2 v = mybody->velocity();
    // Uses the velocity from before this call's write and drops the fraction: 7.9 becomes 7 and
    // 0.6 becomes 0.
    if (anim) anim->setInteger(kSpeedParam, static_cast<int>(std::fabs(v.x)));
    // Keeps the vertical speed, so a jump or a fall goes on while the fighter walks.
    mybody->setVelocity({Speed * horizontal_axis, v.y});
  }
  if (auto* sounds = Player_and_Enemy_sounder_holder_script::Instance.get())
    sounds->run = horizontal_axis != 0;
}

// Looks 0.1 units straight down from groundCheck, counting only what groundlayer admits. Finding
// ground also ends the jump animation.
void playercontroller::checkifgrounded() {
  if (!groundCheck) return;
  Vec2 from = groundCheck->position().xy();
  isGrounded = static_cast<bool>(aloft::Physics2D::Raycast(from, {0, -1}, 0.1f, groundlayer));
  if (isGrounded && anim) anim->setBool(kJumpParam, false);
}

// Relies on isGrounded from checkifgrounded and on vertical from an earlier axis read, so both
// must be up to date before the call. The sideways speed is carried into the jump.
void playercontroller::playerjump() {
  if (!isGrounded || vertical <= 0.5f || !mybody) return;
  mybody->setVelocity({mybody->velocity().x, static_cast<float>(jump_power)});
  if (anim) anim->setBool(kJumpParam, true);
}

// flywithVelocity selects the way of moving: through the body's velocity, or by shifting its
// position directly, which at 35 units per second and a 0.02 s frame is 0.7 units per call.
void playercontroller::EnableFlying() {
  transform().localScale.x = -flyingScele;
  if (mybody) mybody->gravityScale = 0;
  if (flywithVelocity) {
    Moving_ASSISST_onFLYING();
    if (anim) {
      int flySpeed = static_cast<int>(std::fabs(horizontal_axis * flyingVelocity));
      if (horizontal_axis != 0) flySpeed = Sign(horizontal_axis);
      if (vertical == 0) flySpeed = 0;
      anim->setInteger(kFlySpeedParam, flySpeed);
    }
    return;
  }
  const aloft::Input& input = engine().input();
  // Stored in a field because ReplacingLocalScale reads it in this mode.
  movement = {input.axisRaw("Horizontal"), input.axisRaw("Vertical")};
  if (mybody)
    mybody->movePosition(mybody->position() +
                         movement * (flyingVelocity * aloft::Time::deltaTime()));
  if (anim) anim->setInteger(kFlySpeedParam, Sign(movement.x));
}

void playercontroller::ReplacingLocalScale() {
  // Takes the axis that the matching mode of EnableFlying stored. Zero keeps the previous sign,
  // and the transform itself is not touched here.
  float axis = flywithVelocity ? horizontal_axis : movement.x;
  if (axis > 0) localscale = -1;
  if (axis < 0) localscale = 1;
}

ALOFT_REFLECT(playercontroller) {
  ALOFT_MEMBER(mybody);
  ALOFT_MEMBER(anim);
  ALOFT_MEMBER(canwalk);
  ALOFT_MEMBER(IsAttacking);
  ALOFT_MEMBER(horizontal_axis);
  ALOFT_MEMBER(vertical);
  ALOFT_MEMBER(flyingVelocity);
  ALOFT_MEMBER(flyingScele);
  ALOFT_MEMBER(angle);
  ALOFT_MEMBER(FindEnemy);
  ALOFT_MEMBER(target);
  ALOFT_MEMBER(blocking);
  ALOFT_MEMBER(AttackScript);
  ALOFT_MEMBER(Chakra_Player);
  ALOFT_MEMBER(playerTranformation);
  ALOFT_MEMBER(timerstart);
  ALOFT_MEMBER(timer);
  ALOFT_MEMBER(resetTimer);
  ALOFT_MEMBER(hitWithFireBall);
  ALOFT_MEMBER(TimerWhenHitbyFireball);
  ALOFT_MEMBER(resetTimerWhenHitbyFireball);
  ALOFT_MEMBER(hitWithShuriken);
  ALOFT_MEMBER(StartTimerAfterHitByShuriken);
  ALOFT_MEMBER(ResetHitWithShuriken);
  ALOFT_MEMBER(LastHit);
  ALOFT_MEMBER(LastHitTimer);
  ALOFT_MEMBER(LastHitDefoultTime);
  ALOFT_MEMBER(KnockDownHit);
  ALOFT_MEMBER(Edge_);
  ALOFT_MEMBER(EDGE);
  ALOFT_MEMBER(GameEdge_push1_P);
  ALOFT_MEMBER(GameEdge_push2_P);
  ALOFT_MEMBER(GameEdge_push1);
  ALOFT_MEMBER(GameEdge_push2);
  ALOFT_MEMBER(limiting_pos);
  ALOFT_MEMBER(limitingPos);
  ALOFT_MEMBER(localscale);
  ALOFT_MEMBER(IsSkeleton);
  ALOFT_MEMBER(Speed);
  ALOFT_MEMBER(jump_power);
  ALOFT_MEMBER(groundCheck);
  ALOFT_MEMBER(groundlayer);
  ALOFT_MEMBER(isGrounded);
  ALOFT_MEMBER(gh);
  ALOFT_MEMBER(Isselvane);
  ALOFT_MEMBER(flywithVelocity);
  ALOFT_MEMBER(movement);
  ALOFT_MEMBER(FlyingOnline);
  ALOFT_MEMBER(Moving_ASSISST_onFLYING);
  ALOFT_MEMBER(Stop_when_getHit_by_fireBall);
  ALOFT_MEMBER(Stop_movement_When_Getting_Hit_From_Enemy);
  ALOFT_MEMBER(AfterhitByShuriken);
  ALOFT_MEMBER(block);
  ALOFT_MEMBER(unblock);
  ALOFT_MEMBER(limitingPosition);
  ALOFT_MEMBER(knockDownsupport_link_to_collision_dectection);
  ALOFT_MEMBER(startFinghtDelay);
  ALOFT_MEMBER(changeDerection);
  ALOFT_MEMBER(cd);
  ALOFT_MEMBER(kkk);
  ALOFT_MEMBER(checkifgrounded);
  ALOFT_MEMBER(playerjump);
  ALOFT_MEMBER(EnableFlying);
  ALOFT_MEMBER(ReplacingLocalScale);
}

// What the code above sets and plays on the animator (checked against it at start-up).
namespace {
// Names and kinds must agree with the setInteger and setBool calls above; a new parameter has to
// be added here too.
const bool kAnimatorUse = aloft::DeclareAnimatorUse<playercontroller>(
    aloft::AnimatorUse::Own().ints({"Speed", "flySpeed"}).bools({"IsFlying", "jump"}));
}  // namespace

// The tags, object names and templates the code above reaches (checked at start-up).
namespace {
const bool kContentNames =
    aloft::DeclareContentNames<playercontroller>(aloft::ContentNames().tags({"enemy"}));
}  // namespace
