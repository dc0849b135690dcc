/*
 * Runs the strike chain and the camera switch on timers counted in update. A press in attack_combo
 * advances the strike number, sets its trigger and starts the lock-out that refuses further
 * presses, the hold that keeps the fighter in place, and the window after which the chain starts
 * over. These timers share playercontroller's canwalk, which update may write several times in a
 * frame, so the order of its blocks decides which value stays. References to the sibling
 * components, cameras and enemy are gathered in awake and start, and are tested for null before
 * use.
 */
#include "fighter/player/attack.h"

#include <array>
#include <string>

#include "combat/collision_detection.h"
#include "fighter/enemy/universal_anemy_attck.h"
#include "fighter/player/Chakra_load_Script_player.h"
#include "fighter/player/playercontroller.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorUse.h"
#include "platform/content/ContentNames.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/core/Time.h"
#include "presentation/Player_and_Enemy_sounder_holder_script.h"

using aloft::GameObject;

namespace {
// Shorter than kMovementStop, so the next strike can be started while the fighter is still held
// from the last one.
constexpr float kStrikeLockOut = 0.27f;
constexpr float kMovementStop = 0.9f;
constexpr float kForwardStepSpeed = 80;
constexpr int kForwardStepMinDistance = 4;
constexpr int kStrikesPerCombo = 5;

// The triggers "attack_1" to "attack_5", resolved once.
int strikeTrigger(int strike) {
  // Slot 0 stays unused so that the strike number is the index: strike 3 reads the id of
  // "attack_3". Callers must keep to 1 to kStrikesPerCombo.
  static const auto ids = [] {
    std::array<int, kStrikesPerCombo + 1> out{};
    for (int i = 1; i <= kStrikesPerCombo; ++i)
      out[i] = aloft::Animator::parameterId("attack_" + std::to_string(i));
    return out;
  }();
  return ids[strike];
}
constexpr float kDollyCameraDelay = 0.02f;
constexpr float kMainCameraDelay = 0.01f;
}  // namespace

void attack::awake() {
  canDoUltimateJutsu = true;
  playerwalk = getComponent<playercontroller>();
  anime = getComponent<aloft::Animator>();
  mybody = getComponent<aloft::Rigidbody2D>();
  if (GameObject* dolly = engine().findWithTag("PlayerDolyCamera")) {
    DolyCamera_01 = dolly;
    dolly->setActive(false);
  }
  // These three values come from the constants and replace whatever the fields held before.
  DefaultTimerForstopMovement = kMovementStop;
  AttackcomboMoveMinDistance = kForwardStepMinDistance;
  move = kForwardStepSpeed;
}

void attack::start() {
  attackmove = attack_move::none;
  // Filled in advance, because a press starts the window without setting its length.
  current_combo_timer = default_combo_timer;
  this_Chakra = getComponent<Chakra_load_Script_player>();
  target = gameObject().getComponentInChildren<collision_detection>();
  aloft::Engine& e = engine();
  if (GameObject* foe = e.findWithTag("enemy")) {
    u = foe->getComponent<universal_anemy_attck>();
    enemyTarget = &foe->transform();
  }
  if (GameObject* camera = e.findWithTag("MainCamera01")) {
    MainCamera = camera;
    camera->setActive(true);
  }
  if (GameObject* player = e.findWithTag("Player")) Playertarget = &player->transform();
  maxtimeforAnimation = kStrikeLockOut;
}

void attack::setCanWalk(bool on) {
  if (playerwalk) playerwalk->canwalk = on;
}

void attack::attack_combo() {
  // IsAttacking works as permission to strike: playercontroller clears it while a hit holds the
  // fighter and sets it again afterwards.
  if (!playerwalk || !playerwalk->IsAttacking) return;
  activate_timer_to_reset = true;
  // A press inside the lock-out only keeps the window running: the chain has not moved on.
  if (allowA) return;
  allowA = true;
  // The number keeps growing until the window closes. A sixth press in one window makes it 6,
  // which takes the lock-out but sets no trigger and does not restart the movement stop.
  attackmove = static_cast<attack_move>(static_cast<int>(attackmove) + 1);
  setCanWalk(false);
  const int strike = static_cast<int>(attackmove);
  if (strike < 1 || strike > kStrikesPerCombo) return;  // past the fifth: only the lock-out
  if (anime) anime->setTrigger(strikeTrigger(strike));
  // Each strike refills the stop, so a strike 0.5 s after the previous one holds the fighter until
  // 1.4 s after that earlier strike.
  OkNowMove = false;
  stopMovementwhileAttckTimer = DefaultTimerForstopMovement;
  if (strike == 2) setCanWalk(false);
}

void attack::update() {
  const float dt = aloft::Time::deltaTime();
  // The strike's lock-out.
  if (allowA) {
    setCanWalk(false);
    TimerForCompleteAnimation += dt;
    if (TimerForCompleteAnimation >= maxtimeforAnimation) {
      allowA = false;
      // With a lock-out of 0.27 s and a stop of 0.9 s this release does not last: the next block
      // clears canwalk again in the same frame until the stop is over too.
      setCanWalk(true);
      TimerForCompleteAnimation = 0;
    }
  }
  // The stop after a strike.
  if (!OkNowMove) {
    setCanWalk(false);
    stopMovementwhileAttckTimer -= dt;
    if (stopMovementwhileAttckTimer < 0) {
      OkNowMove = true;
      setCanWalk(true);
      stopMovementwhileAttckTimer = DefaultTimerForstopMovement;
    }
  }
  // The dolly camera's automatic return; a countdown of 0 or less returns it every frame.
  if (timerForResetTheCamera) startCountDownForCameraReset -= dt;
  if (startCountDownForCameraReset <= 0) {
    timerForResetTheCamera = false;
    startCountDownForCameraReset = DefaultValueForstartCountDownForCameraReset;
    DolyCameraOff();
  }
  // The combo window runs from the chain's first press; later presses do not extend it.
  if (activate_timer_to_reset) {
    current_combo_timer -= dt;
    if (current_combo_timer <= 0) {
      activate_timer_to_reset = false;
      // Back to none, so the next accepted press starts again at "attack_1".
      attackmove = attack_move::none;
      current_combo_timer = default_combo_timer;
      setCanWalk(true);
      if (playerwalk) playerwalk->IsAttacking = true;
    }
  }
}

// Makes one frame's share of the step per call: at 80 units per second and a 1/60 s frame that is
// about 1.33 units. From 5 units away the fighter ends about 3.67 away, and the next call does
// nothing because the distance is no longer above 4.
void attack::mv() {
  if (!enemyTarget) return;
  aloft::Vec3 here = transform().position();
  const aloft::Vec3 there = enemyTarget->position();
  movePlayerWhileAttack =
      aloft::Distance(here, there) > static_cast<float>(AttackcomboMoveMinDistance);
  if (!movePlayerWhileAttack) return;
  here = aloft::MoveTowards(here, there, move * aloft::Time::deltaTime());
  // Keeps the fighter at depth 0 whatever the enemy's depth is.
  here.z = 0;
  transform().setPosition(here);
}

void attack::hit1() { Player_and_Enemy_sounder_holder_script::PlayOnInstance("hit"); }
void attack::hit2() { Player_and_Enemy_sounder_holder_script::PlayOnInstance("punch 2"); }
void attack::hit3() { Player_and_Enemy_sounder_holder_script::PlayOnInstance("punch 3"); }
void attack::knockdownPlayer() {
  Player_and_Enemy_sounder_holder_script::PlayOnInstance("hurt big");
}
void attack::shuriken_Shoot() {
  Player_and_Enemy_sounder_holder_script::PlayOnInstance("shuriken shoot");
}

// Refused while canDoUltimateJutsu is false, as during a fireball or melee stun. The main camera
// goes off at once and the dolly camera follows 0.02 s later; meanwhile the enemy may not start a
// technique.
void attack::DolyCameraOn() {
  if (!canDoUltimateJutsu) return;
  timerForResetTheCamera = true;
  if (u) u->EnemyCanDoJutsu = false;
  if (MainCamera) MainCamera->setActive(false);
  DolyCameraStatus = true;
  startRoutine(ShowDollyCameraAfter(kDollyCameraDelay));
}

// Has no such condition, so the view and the enemy's permission come back even if the player was
// hit in between.
void attack::DolyCameraOff() {
  if (DolyCamera_01) DolyCamera_01->setActive(false);
  if (u) u->EnemyCanDoJutsu = true;
  DolyCameraStatus = false;
  startRoutine(ShowMainCameraAfter(kMainCameraDelay));
}

// The delayed half of each switch happens only if no switch back came in between, so the two
// cameras are never shown together.
aloft::Routine attack::ShowDollyCameraAfter(float seconds) {
  co_await aloft::Wait(seconds);
  if (DolyCameraStatus && DolyCamera_01) DolyCamera_01->setActive(true);
}

aloft::Routine attack::ShowMainCameraAfter(float seconds) {
  co_await aloft::Wait(seconds);
  if (!DolyCameraStatus && MainCamera) MainCamera->setActive(true);
}

ALOFT_REFLECT(attack) {
  // The enum is exposed as its integer. A value that is not a number is refused and leaves the
  // strike as it was.
  r.property(
      "attackmove", [](attack& a) { return aloft::Value(static_cast<int>(a.attackmove)); },
      [](attack& a, const aloft::Value& v) {
        if (!v.isNumber()) return false;
        a.attackmove = static_cast<attack_move>(static_cast<int>(v.asNumber()));
        return true;
      });
  ALOFT_MEMBER(activate_timer_to_reset);
  ALOFT_MEMBER(default_combo_timer);
  ALOFT_MEMBER(current_combo_timer);
  ALOFT_MEMBER(allowA);
  ALOFT_MEMBER(TimerForCompleteAnimation);
  ALOFT_MEMBER(maxtimeforAnimation);
  ALOFT_MEMBER(OkNowMove);
  ALOFT_MEMBER(stopMovementwhileAttckTimer);
  ALOFT_MEMBER(DefaultTimerForstopMovement);
  ALOFT_MEMBER(move);
  ALOFT_MEMBER(AttackcomboMoveMinDistance);
  ALOFT_MEMBER(movePlayerWhileAttack);
  ALOFT_MEMBER(canDoUltimateJutsu);
  ALOFT_MEMBER(playerwalk);
  ALOFT_MEMBER(anime);
  ALOFT_MEMBER(mybody);
  ALOFT_MEMBER(this_Chakra);
  ALOFT_MEMBER(target);
  ALOFT_MEMBER(u);
  ALOFT_MEMBER(enemyTarget);
  ALOFT_MEMBER(Playertarget);
  ALOFT_MEMBER(MainCamera);
  ALOFT_MEMBER(DolyCamera_01);
  ALOFT_MEMBER(DolyCameraStatus);
  ALOFT_MEMBER(timerForResetTheCamera);
  ALOFT_MEMBER(startCountDownForCameraReset);
  ALOFT_MEMBER(DefaultValueForstartCountDownForCameraReset);
  ALOFT_MEMBER(attack_combo);
  ALOFT_MEMBER(DolyCameraOn);
  ALOFT_MEMBER(DolyCameraOff);
  ALOFT_MEMBER(hit1);
  ALOFT_MEMBER(hit2);
  ALOFT_MEMBER(hit3);
  ALOFT_MEMBER(knockdownPlayer);
  ALOFT_MEMBER(shuriken_Shoot);
  ALOFT_MEMBER(mv);
}

// What the code above sets and plays on the animator (checked against it at start-up).
namespace {
// Has to list the same names that strikeTrigger builds; a change to kStrikesPerCombo needs a
// change here as well.
const bool kAnimatorUse = aloft::DeclareAnimatorUse<attack>(aloft::AnimatorUse::Own().triggers(
    {"attack_1", "attack_2", "attack_3", "attack_4", "attack_5"}));
}  // namespace

// The tags, object names and templates the code above reaches (checked at start-up).
namespace {
const bool kContentNames = aloft::DeclareContentNames<attack>(
    aloft::ContentNames().tags({"PlayerDolyCamera", "enemy", "MainCamera01", "Player"}));
}  // namespace
