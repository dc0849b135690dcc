/*
 * Decides what the computer-controlled fighter does: each frame a fixed series of steps turns
 * distance, timers, hits and the chakra meter into a plan. The flags followPlayer, attackplayer
 * and attackP carry that plan from step to step, and jutsuIsGoingOn keeps an arrival at the player
 * from starting a melee during a technique. Reactions are picked by attack_or_Follow and
 * CounterAttack, which spend chakra or switch on charging when there is too little, and delayed
 * routines bring the enemy back to following or teleporting. awake must run before start and
 * update, since it fetches the animator and body and sets the distances and delays they use.
 */
#include "fighter/enemy/universal_anemy_attck.h"

#include <cmath>
#include "combat/DamageLedger.h"

#include "combat/Enemy_Health_Script.h"
#include "combat/HealthScript.h"
#include "combat/collision_detection.h"
#include "fighter/enemy/Chakra_load_Script.h"
#include "fighter/enemy/Enemy_Tranformation.h"
#include "fighter/player/attack.h"
#include "modes/TrainingRoomRules.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/core/Time.h"
#include "platform/services/Random.h"
#include "presentation/Player_and_Enemy_sounder_holder_script.h"
#include "presentation/Skeleton_Animation_Utilities.h"
#include "presentation/SpeedLine_BG.h"
#include "state/GameManager.h"
#include "state/NumberText.h"

using aloft::GameObject;
using aloft::Vec3;

namespace {

constexpr float kMeleeDistance = 3.7f;
constexpr float kStaggerSeconds = 0.29f;
constexpr float kShurikenRecoverySeconds = 0.8f;
constexpr float kDollySeconds = 2;
constexpr float kFlyingScale = 1.5f;
constexpr int kFlyingVelocity = 35;
constexpr float kFollowAfterStagger = 2.7f;
constexpr float kOpeningCounter = 5;
constexpr float kArrivalAttackTime = 3.9f;
constexpr float kCounterRange = 4;  // closer resumes the melee, farther follows again
constexpr float kCounterCost = 10;
constexpr float kVolleyCost = 25;
constexpr float kTechniqueCost = 150;
constexpr float kUprightLimit = 100;  // facing angles beyond +-100 degrees flip the figure
constexpr float kTransformedDash = 26;
constexpr float kBeamBaseDamage = 10;
constexpr float kFollowResumeAfterCounter = 1;
constexpr float kFollowResumeAfterVolley = 1.3f;
constexpr float kCounterAfterTechnique = 3;
constexpr float kCounterAfterStagger = 1;
constexpr float kBrannokTeleportDelay = 0.5f;
constexpr float kLandingMeleeHard = 0.1f;
constexpr float kLandingMeleeEasy = 1.35f;
constexpr float kShowDollyAfter = 0.02f;
constexpr float kShowMainAfter = 0.01f;
// Longer than any timed routine a technique waits on (the teleporting hero's teleport and its
// follow-resume, a landing's melee): a technique flag held this long with the enemy doing
// nothing has nothing left to end it.
constexpr float kIdleTechniqueRelease = 2;

// The clips a technique plays: the hand signs, the two launches, the teleport, the
// transformation. Leaving them for another clip that is not a rest (flying, standing) means
// something cut the technique short.
bool TechniqueClip(const std::string& state) {
  return state == "handsign" || state == "sp" || state == "jutsu_2" || state == "IT" ||
         state == "Tranformation";
}
bool RestingClip(const std::string& state) { return state == "idel" || state == "fly"; }

}  // namespace

// Without a GameManager this is false, so the fight takes the slower branches.
bool EnemyHardLevel() {
  GameManager* gm = GameManager::instance.get();
  return gm && (gm->Hell || gm->Impossible);
}

bool EnemyPracticeFight() {
  GameManager* gm = GameManager::instance.get();
  // The training room can let the practice enemy fight back (its health still refills).
  return gm && gm->ComingFromePracticeMode && !PracticeEnemyFightsBack();
}

// Values given to these tuning members before awake are lost, because the constants overwrite
// them. The x scale is set to -1.5 once here; faceThePlayer later changes only y.
void universal_anemy_attck::awake() {
  anime = getComponent<aloft::Animator>();
  mybody = getComponent<aloft::Rigidbody2D>();
  attack_distance = kMeleeDistance;
  meeleehitbytimer = kStaggerSeconds;
  ResetShurikenTimer = kShurikenRecoverySeconds;
  DefaultValueForstartCountDownForCameraReset = kDollySeconds;
  flyingScale = kFlyingScale;
  FlyingVelocity = kFlyingVelocity;
  DelayForfollowAfterGettingHitByPlayer = kFollowAfterStagger;
  if (GameObject* camera = engine().findWithTag("MainCamera01")) MainCamera01 = camera;
  if (GameObject* camera = engine().findWithTag("EnemyDolyCamera")) DolyCamera01 = camera;
  // The depth scale stays: a zero one would flatten the colliders' frame.
  transform().localScale = {-kFlyingScale, transform().localScale.y, transform().localScale.z};
}

void universal_anemy_attck::start() {
  km = kOpeningCounter;
  if (GameObject* player = engine().findWithTag("Player")) {
    playerTarget = &player->transform();
    playerAnimator = player->getComponent<aloft::Animator>();
    attackPlayerScript = player->getComponent<attack>();
    Collision_Detection = player->getComponentInChildren<collision_detection>(true);
  }
  if (GameObject* o = engine().findWithTag("ITlocation")) itlocationPlayer = &o->transform();
  if (GameObject* o = engine().findWithTag("GameEdge_push1")) GameEdge_push1 = &o->transform();
  if (GameObject* o = engine().findWithTag("GameEdge_push2")) GameEdge_push2 = &o->transform();
  // The fight starts on the main camera.
  if (good) {
    // good is cleared only when both cameras were found, while the body is frozen in either case.
    if (MainCamera01 && DolyCamera01) {
      MainCamera01->setActive(true);
      DolyCamera01->setActive(false);
      good = false;
    }
    // Holds the body against physics. The enemy still moves, because flyToward and ITMove write
    // its transform directly.
    setConstraints(aloft::kFreezeAll);
  }
  attackP = false;
  attackplayer = false;
  // A practice enemy gets no opening throw, so it makes no first move from here.
  if (!EnemyPracticeFight()) invoke("OpeningCounter", km);
  speedLine = getComponent<SpeedLine_BG>();
}

// --- The decision loop ---------------------------------------------------------------------

void universal_anemy_attck::update() {
  // Counting comes first, so a follow switched on since the last frame by a routine or an event is
  // counted before followStep can end it again.
  countFollowStart();
  followStep();
  meleeStep();
  cameraCountdownStep();
  shurikenRecoveryStep();
  faceThePlayer();
  // Only the dash in ItRandom uses attack_speed; the ordinary approach keeps to FlyingVelocity.
  if (transformed()) attack_speed = kTransformedDash;
  // A knocked-down body must be free to slide. The end of a stagger and both star recoveries
  // freeze it again.
  if (Collision_Detection && Collision_Detection->Enemyknockdown)
    setConstraints(aloft::kFreezeNone);
  spiralStarRecoveryStep();
  // Runs after the follow and melee steps, so a hit found in this frame withdraws the plan they
  // have just made.
  if (Collision_Detection) staggerStep();
  // Comes after the stagger and recovery steps because it judges whether the enemy is idle by the
  // flags they leave behind.
  techniqueWatchStep();
  KeepInsideArena();
  // Compared with the value kept from the last frame: the change from true to false counts one
  // recovery, however many frames the knock-down lasted. Charging below is counted the same way,
  // but on its start.
  const bool knockedDown = Collision_Detection && Collision_Detection->Enemyknockdown;
  if (wasKnockedDown_ && !knockedDown) ++knockDownsRecovered;
  wasKnockedDown_ = knockedDown;
  const Chakra_load_Script* chakra = meter();
  const bool charging = chakra && chakra->ch;
  if (charging && !wasCharging_) ++chargesStarted;
  wasCharging_ = charging;
}

void universal_anemy_attck::countFollowStart() {
  if (followPlayer && !wasFollowing_) ++followsStarted;
  wasFollowing_ = followPlayer;
}

// Runs after the hit boxes' steps, so a knock-down slide never carries the enemy out.
void universal_anemy_attck::fixedUpdate() { KeepInsideArena(); }

// Depth is ignored. Without a player the distance reads as 1e9, so the "farther than" tests
// succeed and the "nearer than" tests fail.
float universal_anemy_attck::DistanceToPlayer() const {
  if (!playerTarget) return 1e9f;
  return aloft::Distance(transform().position().xy(), playerTarget->position().xy());
}

// Moves by at most maxStep and stops at the target instead of passing it. At 35 units a second, a
// frame of 0.02 seconds covers up to 0.7 units. Depth becomes 0 on each call.
void universal_anemy_attck::flyToward(Vec3 target, float maxStep) {
  const Vec3 at = transform().position();
  transform().setPosition(aloft::MoveTowards({at.x, at.y, 0}, {target.x, target.y, 0}, maxStep));
}

// One step of the approach. Beyond attack_distance the enemy keeps flying; within it, following
// ends and the arrival becomes a hover in practice, a melee in a real fight, or nothing while a
// technique is on.
void universal_anemy_attck::followStep() {
  if (!followPlayer || !playerTarget) return;
  // Flying drops any melee in progress along with its strike timer, so no half-counted strike is
  // left over on arrival.
  if (DistanceToPlayer() > attack_distance) {
    attackplayer = false;
    attackP = false;
    current_attack_time = 0;
    setBool("fly", true);
    flyToward(playerTarget->position(),
              static_cast<float>(FlyingVelocity) * aloft::Time::deltaTime());
    return;
  }
  if (EnemyPracticeFight()) {
    // Practice: hover at melee range, never strike.
    attackP = false;
    // Following stays off until something asks for it again, such as the end of a stagger.
    followPlayer = false;
    attackplayer = false;
    setBool("fly", false);
    if (!transformed()) setBool("movement", false);
    return;
  }
  followPlayer = false;
  setBool("fly", false);
  // During a technique the arrival only ends the flight. Starting a melee here would mix strikes
  // into the technique's clips.
  if (jutsuIsGoingOn) return;
  attackplayer = true;
  ++meleesStarted;
  // The strike timer starts at 3.9 rather than 0, so the first strike after an arrival comes that
  // much sooner than the ones after it. meleeStep runs next and adds this frame's time already.
  current_attack_time = kArrivalAttackTime;
  setBool("xx", true);
}

// attackP is a strike waiting to be thrown. The timer below raises it, and the next call spends it
// by firing attack_1, so each raise gives one strike. A running stagger holds the strike back.
void universal_anemy_attck::meleeStep() {
  if (!attackplayer) return;
  if (attackP && !enemyIsGettingHitByPlayerAndTimerIsRunning) {
    attackP = false;
    setTrigger("attack_1");
    ++strikesThrown;
  }
  current_attack_time += aloft::Time::deltaTime();
  if (current_attack_time > default_Attack_time) {
    setBool("xx", true);
    attackP = true;
    current_attack_time = 0;
  }
  // The flight stops at attack_distance, but the melee ends only past that plus
  // chess_player_afterattack. A positive margin keeps a small step back by the player from ending
  // the melee at once.
  if (DistanceToPlayer() > attack_distance + chess_player_afterattack) {
    attackplayer = false;
    setBool("fly", false);
    // The range starts at 1, which leaves out plain following: a player who breaks away is
    // answered with an attack. Ranges that start at 0, used after star hits, can choose following
    // too.
    if (!jutsuIsGoingOn) attack_or_Follow(aloft::Random::Range(1, 3));
    current_attack_time = 0;
    attackP = false;
  }
}

// The counter goes up for each call, even when the value has no case or the chosen attack then
// lacks the chakra and charges instead.
void universal_anemy_attck::attack_or_Follow(int choice) {
  ++reactionsChosen;
  switch (choice) {
    case 0:
    case 4:
      followPlayer = true;
      break;
    case 1:
      SpecialAttack_1();
      break;
    case 2:
      SpecialAttack2();
      break;
    case 3:
      CounterAttack();
      break;
    default:
      break;
  }
}

void universal_anemy_attck::faceThePlayer() {
  if (!playerTarget) return;
  const Vec3 at = transform().position();
  const Vec3 to = playerTarget->position();
  // The factor turns radians into degrees, giving an angle from -180 to 180 with 0 pointing right.
  const float angle = std::atan2(to.y - at.y, to.x - at.x) * 57.29578f;
  if (mybody)
    mybody->setRotation(angle);
  else
    transform().setRotation(angle);
  // Turning the figure toward a player on its left would leave it upside down, so its y scale is
  // negated. A player 3 units left and 1 up gives about 162 degrees, which is past 100 and flips;
  // straight up is 90 and does not.
  const bool flipped = angle > kUprightLimit || angle < -kUprightLimit;
  transform().localScale.y = flipped ? -flyingScale : flyingScale;
}

// Runs the stagger after a hit by the player. The caller must have checked Collision_Detection.
// Without a new hit or a running stagger it returns without touching the plan.
void universal_anemy_attck::staggerStep() {
  if (Collision_Detection->hitEnemy) {
    // Taking the flag down makes each hit count once, while the countdown starts over. With the
    // 0.29 second timer, a second hit 0.2 seconds after the first ends the stagger about 0.49
    // seconds after the first.
    Collision_Detection->hitEnemy = false;
    resetingTimerOnEveryHit = true;
    meeleehitbyplayer = meeleehitbytimer;
  } else if (!resetingTimerOnEveryHit) {
    return;
  }
  // Cleared again in each frame of the stagger, because a delayed routine may switch a plan back
  // on while it lasts.
  attackP = false;
  followPlayer = false;
  attackplayer = false;
  setBool("movement", false);
  setBool("fly", false);
  enemyIsGettingHitByPlayerAndTimerIsRunning = true;
  meeleehitbyplayer -= aloft::Time::deltaTime();
  if (meeleehitbyplayer > 0) return;

  if (EnemyPracticeFight()) {
    // Practice goes straight back to following, which ends in a hover and not in a strike.
    followPlayer = true;
    attackplayer = false;
    attackP = false;
  } else if (EnemyHardLevel()) {
    setBool("movement", false);
    // If another stagger is running when this second is up, CounterAttack switches on charging
    // instead of throwing.
    invoke("CounterAttack", kCounterAfterStagger);
    jutsuIsGoingOn = false;
  } else {
    // Outside the hard levels the player gets 2.7 seconds before the enemy comes back.
    startRoutine(FollowAfter(DelayForfollowAfterGettingHitByPlayer));
    jutsuIsGoingOn = false;
  }
  enemyIsGettingHitByPlayerAndTimerIsRunning = false;
  ++staggersEnded;
  // Ends the freedom given for a knock-down's slide. If Enemyknockdown is still set, the next
  // update frees the body once more.
  setConstraints(aloft::kFreezeAll);
  resetingTimerOnEveryHit = false;
  meeleehitbyplayer = meeleehitbytimer;
}

aloft::Routine universal_anemy_attck::FollowAfter(float seconds) {
  co_await aloft::Wait(seconds);
  followPlayer = true;
}

// A technique ends by its launch, a self-technique, the follow-resume routine or a stagger's
// end. When a hit or a counter throw cuts its clips short, or the flag is left with nothing
// going on, none of those comes, so the enemy is let go here.
void universal_anemy_attck::techniqueWatchStep() {
  // With no technique on, the watch is kept at its starting state, so idle time from an earlier
  // technique cannot shorten the next one.
  if (!jutsuIsGoingOn) {
    techniqueClipAsked_ = techniqueClipBegun_ = false;
    idleUnderTechnique_ = 0;
    return;
  }
  if (techniqueClipAsked_ && anime) {
    const std::string& state = anime->currentState();
    if (TechniqueClip(state)) {
      // Remembers that the animator has reached a technique clip. Before that, a different clip
      // only means the trigger has not taken effect yet and must not count as a technique cut
      // short.
      techniqueClipBegun_ = true;
    } else if (techniqueClipBegun_) {
      techniqueClipAsked_ = techniqueClipBegun_ = false;
      // A hit clip such as E_H4 means the technique was broken off, so the enemy is let go now.
      // Reaching idel or fly means the clips ran out by themselves, and the flag is left to its
      // usual endings.
      if (!RestingClip(state)) return releaseTechnique();
      // The clips are over with the hand signs' slow motion still on (a technique with no
      // launch clip, such as the teleporting hero's): nothing else would end it.
      if (stoppedTime_) endCinematic();
    }
  }
  const Chakra_load_Script* chakra = meter();
  const bool busy = followPlayer || attackplayer || resetingTimerOnEveryHit || hitWithShuriken ||
                    hitwithR || (chakra && chakra->ch) ||
                    (Collision_Detection && Collision_Detection->Enemyknockdown) ||
                    (anime && TechniqueClip(anime->currentState()));
  // Only unbroken idleness counts: after 1.5 idle seconds a single busy frame sets the sum back to
  // 0, and more than 2 further seconds are needed.
  idleUnderTechnique_ = busy ? 0 : idleUnderTechnique_ + aloft::Time::deltaTime();
  if (idleUnderTechnique_ > kIdleTechniqueRelease) releaseTechnique();
}

// Ends a technique that has no other ending left. The flag and slow motion are cleared first, so
// they are gone even when a stagger or a decided fight stops the enemy from getting a new plan.
void universal_anemy_attck::releaseTechnique() {
  jutsuIsGoingOn = false;
  techniqueClipAsked_ = techniqueClipBegun_ = false;
  idleUnderTechnique_ = 0;
  endCinematic();
  if (enemyIsGettingHitByPlayerAndTimerIsRunning) return;  // the stagger's end decides
  // A fight already decided stays still.
  const auto* ownHealth = getComponent<Enemy_Health_Script>();
  GameObject* player = engine().findWithTag("Player");
  const auto* playerHealth = player ? player->getComponent<HealthScript>() : nullptr;
  // A health component that is missing does not count as a decided fight.
  if ((ownHealth && ownHealth->Current_health <= 0) ||
      (playerHealth && playerHealth->Current_health <= 0))
    return;
  // Back to the fight as after the follow-resume routine.
  if (EnemyHardLevel())
    Instent_Transmission();
  else
    followPlayer = true;
}

// The hand signs' slow motion and cinematic camera end with the technique.
void universal_anemy_attck::endCinematic() {
  if (DolyCameraStatus) DolyCameraOff();
  // DolyCameraOff already restores time and clears stoppedTime_, so this acts only when slow
  // motion was on without the dolly camera.
  if (stoppedTime_) resumeTime();
}

// --- Counter throw and follow-resume -----------------------------------------------------------

// A switched-off decision loop (a test holding the enemy still) does not open the fight.
void universal_anemy_attck::OpeningCounter() {
  if (enabled()) CounterAttack();
}

// Throws a star for 10 chakra and picks the next plan by distance. Many paths lead back here,
// including the opening, the end of a technique and the stagger on hard levels, so it checks the
// enemy's state itself.
void universal_anemy_attck::CounterAttack() {
  setBool("movement", false);
  setBool("fly", false);
  Chakra_load_Script* chakra = meter();
  // With 9 chakra the enemy charges; with exactly 10 it throws and is left with 0. A running
  // stagger also leads to charging, whatever the meter holds.
  if (enemyIsGettingHitByPlayerAndTimerIsRunning || !chakra || chakra->Chakra < kCounterCost) {
    if (chakra) chakra->ch = true;
    followPlayer = false;
    return;
  }
  // A charge already under way is not broken off for a throw.
  if (chakra->ch) return;
  followPlayer = false;
  attackplayer = false;
  attackP = false;
  setTrigger("ShurikenShoot");
  ++countersThrown;
  chakra->Chakra -= kCounterCost;
  chakra->RefreshMeter();
  const float d = DistanceToPlayer();
  // A far throw is followed a second later by a flight or teleport. A near one goes straight into
  // melee with attackP raised, so the next meleeStep strikes without waiting for the timer.
  if (d > kCounterRange) FollowResume(kFollowResumeAfterCounter);
  // At exactly 4 neither branch runs: the enemy waits for another event.
  if (d < kCounterRange && !jutsuIsGoingOn) {
    attackP = true;
    attackplayer = true;
  }
}

void universal_anemy_attck::FollowResume(float seconds) {
  startRoutine(FollowResumeAfter(seconds));
}

aloft::Routine universal_anemy_attck::FollowResumeAfter(float seconds) {
  co_await aloft::Wait(seconds);
  ++followResumes;
  // Must be cleared before the flight begins, or followStep would end the coming arrival without a
  // melee.
  jutsuIsGoingOn = false;
  // Hard levels close the distance by teleport, the others by flying.
  if (EnemyHardLevel())
    Instent_Transmission();
  else
    followPlayer = true;
}

// --- Techniques and the star volley ------------------------------------------------------------

// Both techniques stop the enemy's other plans and tell the speed lines which one is on.
void universal_anemy_attck::enterTechnique(bool firstTechnique) {
  setBool("jutsu2", false);
  // The player's ultimate stays locked until DolyCameraOff sets this flag again.
  if (attackPlayerScript) attackPlayerScript->canDoUltimateJutsu = false;
  jutsuIsGoingOn = true;
  // Arms techniqueWatchStep. The begun flag is cleared with it, so a clip seen during an earlier
  // technique is not taken for this one.
  techniqueClipAsked_ = true;
  techniqueClipBegun_ = false;
  attackP = false;
  followPlayer = false;
  attackplayer = false;
  if (speedLine) {
    speedLine->JutsuOne = firstTechnique;
    speedLine->JutsuTwo = !firstTechnique;
  }
}

void universal_anemy_attck::finishTechnique(Chakra_load_Script& chakra, int& performed) {
  chakra.Chakra -= kTechniqueCost;
  chakra.RefreshMeter();
  ++performed;
  // Three seconds on, CounterAttack brings the enemy back into the fight. If it throws from beyond
  // 4 units, the FollowResume it starts also clears jutsuIsGoingOn.
  invoke("CounterAttack", kCounterAfterTechnique);
}

// Needs 150 chakra and no stagger to perform, and charges when the meter is at or below its own
// minimum. With more than that minimum and a stagger running, neither branch acts and only the two
// animator flags have changed.
void universal_anemy_attck::SpecialAttack_1() {
  setBool("movement", false);
  setBool("fly", false);
  Chakra_load_Script* chakra = meter();
  if (!chakra) return;
  if (!enemyIsGettingHitByPlayerAndTimerIsRunning && chakra->Chakra >= kTechniqueCost) {
    enterTechnique(true);
    // This variant sets no jutsu1 flag: half a second after the hand signs are triggered it
    // teleports instead.
    if (brannok) {
      setTrigger("hangsign");
      startRoutine(TeleportAfter(kBrannokTeleportDelay));
    } else {
      setBool("jutsu1", true);
      setTrigger("hangsign");
    }
    finishTechnique(*chakra, techniquesOne);
  } else if (chakra->Chakra <= static_cast<float>(chakra->MinimunChakraToPerformJutsu)) {
    chakra->ch = true;
  }
}

void universal_anemy_attck::SpecialAttack2() {
  setBool("movement", false);
  setBool("fly", false);
  Chakra_load_Script* chakra = meter();
  if (!chakra) return;
  const auto threshold = static_cast<float>(chakra->MinimunChakraToPerformJutsu);
  if (!enemyIsGettingHitByPlayerAndTimerIsRunning && chakra->Chakra >= threshold) {
    enterTechnique(false);
    // Both techniques fire the same hangsign trigger, so the two flags must not be on together.
    // enterTechnique clears jutsu2 for the same reason.
    setBool("jutsu1", false);
    setBool("jutsu2", true);
    setTrigger("hangsign");
    finishTechnique(*chakra, techniquesTwo);
  } else if (chakra->Chakra <= threshold) {
    chakra->ch = true;
  }
}

void universal_anemy_attck::ShurikenShoot() {
  setBool("movement", false);
  Chakra_load_Script* chakra = meter();
  if (!chakra) return;
  // Fires the same animator trigger as CounterAttack but costs 25 instead of 10, so 100 chakra
  // pays for four volleys. It resumes the approach after 1.3 seconds whatever the distance.
  if (chakra->Chakra >= kVolleyCost) {
    setTrigger("ShurikenShoot");
    chakra->Chakra -= kVolleyCost;
    ++volleysThrown;
    chakra->RefreshMeter();
    FollowResume(kFollowResumeAfterVolley);
  } else {
    chakra->ch = true;
    followPlayer = false;
  }
}

aloft::Routine universal_anemy_attck::TeleportAfter(float seconds) {
  co_await aloft::Wait(seconds);
  Instent_Transmission();
}

// --- Recoveries ---------------------------------------------------------------------------------

void universal_anemy_attck::onTriggerEnter(GameObject& other) {
  // In practice a hit stops the enemy but sets no recovery flag, so the attacks that end a
  // recovery do not follow.
  const bool practice = EnemyPracticeFight();
  auto stop = [this] {
    followPlayer = false;
    attackplayer = false;
    setBool(transformed() ? "fly" : "movement", false);
  };
  if (other.compareTag("R")) {
    if (practice)
      stop();
    else
      hitwithR = true;
    followPlayer = false;
    attackplayer = false;
    // Another hit of this kind during the recovery gives it its full length again. The Shuriken
    // branch leaves its timer running instead.
    timer_when_hit_by_vortelshuriken = resetclock_after_hit_by_vortelshuriken;
  } else if (other.compareTag("Shuriken")) {
    if (practice) {
      setBool("fly", false);
    } else {
      hitWithShuriken = true;
      if (Chakra_load_Script* chakra = meter()) {
        // A star breaks off charging, and the charging effect has to be stopped with it.
        chakra->ch = false;
        if (chakra->fxon) {
          chakra->fxon = false;
          if (chakra->ChakraFX) chakra->ChakraFX->stop();
        }
      }
    }
    followPlayer = false;
    attackplayer = false;
  } else if (other.compareTag("BASE_SOLEN")) {
    if (auto* health = getComponent<Enemy_Health_Script>())
      aloft::DealDamageAs(aloft::DamageSource::Beam, *health, kBeamBaseDamage);
    // This is not a technique clip, so techniqueWatchStep sees a technique it interrupts as cut
    // short and releases it.
    if (anime) anime->play("E_H4");
    if (practice)
      stop();
    else
      hitWithShuriken = true;
    // The beam may land during the slow motion of the hand signs, which must not outlast the hit.
    resumeTime();
  }
}

// Holds the enemy still after a star or beam hit, then lets it react by distance. The plan and
// charging are switched off in each frame, which overrides anything a delayed call turned on
// meanwhile.
void universal_anemy_attck::shurikenRecoveryStep() {
  if (!hitWithShuriken) return;
  DolyCameraOff();
  shuriken_timer -= aloft::Time::deltaTime();
  followPlayer = false;
  attackplayer = false;
  attackP = false;
  if (Chakra_load_Script* chakra = meter()) chakra->ch = false;
  // DolyCameraOn returns at once while this is false, so no cinematic starts during the recovery.
  EnemyCanDoJutsu = false;
  setBool("movement", false);
  setBool("fly", false);
  if (shuriken_timer > 0) return;
  // The recovery is closed and its timer refilled before the reaction is chosen, so the next
  // update does not wipe out the new plan.
  hitWithShuriken = false;
  ++shurikenRecoveries;
  shuriken_timer = ResetShurikenTimer;
  EnemyCanDoJutsu = true;
  setConstraints(aloft::kFreezeAll);
  if (DistanceToPlayer() >= kCounterRange) attack_or_Follow(aloft::Random::Range(0, 3));
  // Measured again: the reaction may have moved the enemy. At exactly 4 both run.
  if (DistanceToPlayer() <= kCounterRange) CounterAttack();
}

void universal_anemy_attck::spiralStarRecoveryStep() {
  if (!hitwithR) return;
  timer_when_hit_by_vortelshuriken -= aloft::Time::deltaTime();
  followPlayer = false;
  attackplayer = false;
  attackP = false;
  setBool("fly", false);
  if (timer_when_hit_by_vortelshuriken > 0) return;
  hitwithR = false;
  ++spiralStarRecoveries;
  setConstraints(aloft::kFreezeAll);
  // Hard levels answer with an attack from afar and with an immediate strike up close; at exactly
  // 4 units neither check passes. The other levels choose without regard to distance and may
  // simply follow.
  if (EnemyHardLevel()) {
    if (DistanceToPlayer() > kCounterRange) attack_or_Follow(aloft::Random::Range(1, 3));
    if (DistanceToPlayer() < kCounterRange) {
      attackplayer = true;
      attackP = true;
    }
  } else {
    attack_or_Follow(aloft::Random::Range(0, 3));
  }
  timer_when_hit_by_vortelshuriken = resetclock_after_hit_by_vortelshuriken;
}

void universal_anemy_attck::onCollisionEnter(GameObject& other) {
  if (other.compareTag("kam")) col = true;
  if (other.compareTag("kam2")) col2 = true;
}

// --- Teleport -------------------------------------------------------------------------------

void universal_anemy_attck::Instent_Transmission() {
  // Only starts the clip. The position changes in ITMove, which is called separately.
  setTrigger("IT");
  ++teleports;
  if (IsSkeleton)
    if (auto* skeleton = getComponent<Skeleton_Animation_Utilities>()) skeleton->Iton();
}

// Carries out the jump. The distance is measured before moving, so it tells whether the teleport
// was needed at all.
void universal_anemy_attck::ITMove() {
  const float d = DistanceToPlayer();
  if (d > attack_distance) {
    if (itlocationPlayer) {
      const Vec3 to = itlocationPlayer->position();
      transform().setPosition({to.x, to.y, 0});
      // The arrival point keeps a fixed offset from the player, so near a border it can lie
      // outside the arena.
      KeepInsideArena();
    }
    startRoutine(MeleeAfterLanding(EnemyHardLevel() ? kLandingMeleeHard : kLandingMeleeEasy));
  } else if (d < kCounterRange) {
    SpecialAttack2();
  }
}

aloft::Routine universal_anemy_attck::MeleeAfterLanding(float seconds) {
  co_await aloft::Wait(seconds);
  // Following is switched off so that followStep does not restart the approach. If the player has
  // left by now, meleeStep ends the melee and chooses another reaction.
  followPlayer = false;
  attackplayer = true;
  attackP = true;
}

void universal_anemy_attck::ItRandom(int value) {
  if (value == 1) {
    // Covers one frame's share of a dash: at the transformed speed of 26, a frame of 0.02 seconds
    // moves up to 0.52 units. Values other than 0 and 1 do nothing.
    if (playerTarget) flyToward(playerTarget->position(), attack_speed * aloft::Time::deltaTime());
  } else if (value == 0) {
    Instent_Transmission();
  }
}

void universal_anemy_attck::StartAttacking() {
  attackP = true;
  attackplayer = true;
}

// --- Dolly camera and time ----------------------------------------------------------------------

void universal_anemy_attck::DolyCameraOn() {
  if (!EnemyCanDoJutsu) return;
  if (attackPlayerScript) attackPlayerScript->canDoUltimateJutsu = false;
  // Starts the countdown in cameraCountdownStep, which returns to the main camera even if no other
  // call does.
  timerForResetTheCamera = true;
  if (MainCamera01) MainCamera01->setActive(false);
  startRoutine(ShowCameraAfter(DolyCamera01, kShowDollyAfter));
  DolyCameraStatus = true;
}

void universal_anemy_attck::DolyCameraOff() {
  if (DolyCamera01) DolyCamera01->setActive(false);
  startRoutine(ShowCameraAfter(MainCamera01, kShowMainAfter));
  if (attackPlayerScript) attackPlayerScript->canDoUltimateJutsu = true;
  resumeTime();
  DolyCameraStatus = false;
}

// The camera reference is taken by value because the routine outlives the call that started it. It
// is tested after the wait, as the object may be gone by then.
aloft::Routine universal_anemy_attck::ShowCameraAfter(aloft::Ref<GameObject> camera,
                                                      float seconds) {
  co_await aloft::Wait(seconds);
  if (camera) camera->setActive(true);
}

void universal_anemy_attck::cameraCountdownStep() {
  // Counted in unscaled time, so the cinematic lasts two real seconds even while the game runs at
  // a twentieth of its speed.
  if (timerForResetTheCamera) startCountDownForCameraReset -= aloft::Time::unscaledDeltaTime();
  if (startCountDownForCameraReset > 0) return;
  resumeTime();
  timerForResetTheCamera = false;
  startCountDownForCameraReset = DefaultValueForstartCountDownForCameraReset;
  DolyCameraOff();
  if (attackPlayerScript) attackPlayerScript->canDoUltimateJutsu = true;
}

void universal_anemy_attck::resumeTime() {
  // Clears the mark that endCinematic tests, so slow motion already ended is not ended a second
  // time.
  stoppedTime_ = false;
  aloft::Time::setTimeScale(1);
  if (aloft::Animator* a = anime.get()) a->unscaledTime = false;
}

void universal_anemy_attck::StopTime() {
  stoppedTime_ = true;
  aloft::Time::setTimeScale(0.05f);
  // The enemy's own clips keep their full speed while the rest of the game runs at 0.05.
  if (aloft::Animator* a = anime.get()) a->unscaledTime = true;
}

// --- Arena limits
// ---------------------------------------------------------------------------------

void universal_anemy_attck::limitingPosition() {
  Vec3 p = transform().position();
  if (GameEdge_push2 && (p.x <= -47 || p.x >= 24.5f || p.y >= 47)) {
    p.x = GameEdge_push2->position().x;
    transform().setPosition(p);
  }
  if (p.y <= -2 && GameEdge_push2) {
    GameEdge_push2->setPosition(p);
    col2 = true;
  }
}

void universal_anemy_attck::KeepInsideArena() {
  const Vec3 p = transform().position();
  const Vec3 kept{aloft::Clamp(p.x, ArenaMin.x, ArenaMax.x),
                  aloft::Clamp(p.y, ArenaMin.y, ArenaMax.y), p.z};
  // Writes the transform only when a limit was crossed, so a position inside the arena is left
  // untouched. Depth passes through unchanged.
  if (kept.x != p.x || kept.y != p.y) transform().setPosition(kept);
}

// --- Sounds and small events ------------------------------------------------------------------

void universal_anemy_attck::ITsound() {
  Player_and_Enemy_sounder_holder_script::PlayOnInstance("instent");
}
void universal_anemy_attck::hit1() {
  Player_and_Enemy_sounder_holder_script::PlayOnInstance("hit");
}
void universal_anemy_attck::hit2() {
  Player_and_Enemy_sounder_holder_script::PlayOnInstance("punch 2");
}
void universal_anemy_attck::hit3() {
  Player_and_Enemy_sounder_holder_script::PlayOnInstance("punch 3");
}
void universal_anemy_attck::knockdown() {
  Player_and_Enemy_sounder_holder_script::PlayOnInstance("hurt big");
}
void universal_anemy_attck::knockdownPlayer() {
  Player_and_Enemy_sounder_holder_script::PlayOnInstance("hurt big");
}
void universal_anemy_attck::shuriken_Shoot() {
  Player_and_Enemy_sounder_holder_script::PlayOnInstance("shuriken shoot");
}
void universal_anemy_attck::knockDownsupport_link_to_collision_dectection() { KnockDownHit = true; }
void universal_anemy_attck::knockdownfalse() {
  // Acts on the player's animator, not on the enemy's own.
  if (playerAnimator) playerAnimator->setBool("knckBool", false);
}

// --- Helpers -----------------------------------------------------------------------------------

void universal_anemy_attck::setBool(const char* name, bool value) const {
  if (aloft::Animator* a = anime.get()) a->setBool(name, value);
}

void universal_anemy_attck::setTrigger(const char* name) const {
  if (aloft::Animator* a = anime.get()) a->setTrigger(name);
}

void universal_anemy_attck::setConstraints(int constraints) const {
  if (aloft::Rigidbody2D* body = mybody.get()) body->constraints = constraints;
}

// Looked up anew on each call and null when the object has no meter, so callers test the result
// before use.
Chakra_load_Script* universal_anemy_attck::meter() const {
  return getComponent<Chakra_load_Script>();
}

// An enemy without the transformation component counts as not transformed.
bool universal_anemy_attck::transformed() const {
  auto* t = getComponent<Enemy_Tranformation>();
  return t && t->enemytranformed;
}

ALOFT_REFLECT(universal_anemy_attck) {
  r.order(10);  // after the hit boxes, whose knock-down slides it keeps inside the arena
  ALOFT_MEMBER(anime);
  ALOFT_MEMBER(mybody);
  ALOFT_MEMBER(attack_distance);
  ALOFT_MEMBER(chess_player_afterattack);
  ALOFT_MEMBER(current_attack_time);
  ALOFT_MEMBER(default_Attack_time);
  ALOFT_MEMBER(followPlayer);
  ALOFT_MEMBER(attackplayer);
  ALOFT_MEMBER(attackP);
  ALOFT_MEMBER(hitwithR);
  ALOFT_MEMBER(attack_speed);
  ALOFT_MEMBER(km);
  ALOFT_MEMBER(timer_when_hit_by_vortelshuriken);
  ALOFT_MEMBER(resetclock_after_hit_by_vortelshuriken);
  ALOFT_MEMBER(meeleehitbyplayer);
  ALOFT_MEMBER(meeleehitbytimer);
  ALOFT_MEMBER(Collision_Detection);
  ALOFT_MEMBER(KnockDownHit);
  ALOFT_MEMBER(MainCamera01);
  ALOFT_MEMBER(DolyCamera01);
  ALOFT_MEMBER(attackPlayerScript);
  ALOFT_MEMBER(EnemyCanDoJutsu);
  ALOFT_MEMBER(hitWithShuriken);
  ALOFT_MEMBER(shuriken_timer);
  ALOFT_MEMBER(ResetShurikenTimer);
  ALOFT_MEMBER(timerForResetTheCamera);
  ALOFT_MEMBER(startCountDownForCameraReset);
  ALOFT_MEMBER(DefaultValueForstartCountDownForCameraReset);
  ALOFT_MEMBER(good);
  ALOFT_MEMBER(flyingScale);
  ALOFT_MEMBER(itlocationPlayer);
  ALOFT_MEMBER(GameEdge_push1);
  ALOFT_MEMBER(GameEdge_push2);
  ALOFT_MEMBER(playerAnimator);
  ALOFT_MEMBER(playerTarget);
  ALOFT_MEMBER(col);
  ALOFT_MEMBER(col2);
  ALOFT_MEMBER(jutsuIsGoingOn);
  ALOFT_MEMBER(enemyIsGettingHitByPlayerAndTimerIsRunning);
  ALOFT_MEMBER(FlyingVelocity);
  ALOFT_MEMBER(brannok);
  ALOFT_MEMBER(resetingTimerOnEveryHit);
  ALOFT_MEMBER(DolyCameraStatus);
  ALOFT_MEMBER(DelayForfollowAfterGettingHitByPlayer);
  ALOFT_MEMBER(IsSkeleton);
  ALOFT_MEMBER(speedLine);
  ALOFT_MEMBER(ArenaMin);
  ALOFT_MEMBER(ArenaMax);
  // The counters from here to followResumes are only added to in this class; none of its decisions
  // read them.
  ALOFT_MEMBER(followsStarted);
  ALOFT_MEMBER(meleesStarted);
  ALOFT_MEMBER(strikesThrown);
  ALOFT_MEMBER(reactionsChosen);
  ALOFT_MEMBER(countersThrown);
  ALOFT_MEMBER(techniquesOne);
  ALOFT_MEMBER(techniquesTwo);
  ALOFT_MEMBER(volleysThrown);
  ALOFT_MEMBER(chargesStarted);
  ALOFT_MEMBER(staggersEnded);
  ALOFT_MEMBER(knockDownsRecovered);
  ALOFT_MEMBER(shurikenRecoveries);
  ALOFT_MEMBER(spiralStarRecoveries);
  ALOFT_MEMBER(teleports);
  ALOFT_MEMBER(followResumes);
  // This method and OpeningCounter are passed to invoke as strings, so renaming either one means
  // changing its string as well.
  ALOFT_MEMBER(CounterAttack);
  ALOFT_MEMBER(OpeningCounter);
  ALOFT_MEMBER(attack_or_Follow);
  ALOFT_MEMBER(SpecialAttack_1);
  ALOFT_MEMBER(SpecialAttack2);
  ALOFT_MEMBER(ShurikenShoot);
  ALOFT_MEMBER(Instent_Transmission);
  ALOFT_MEMBER(DolyCameraOn);
  ALOFT_MEMBER(DolyCameraOff);
  ALOFT_MEMBER(resumeTime);
  ALOFT_MEMBER(StopTime);
  ALOFT_MEMBER(StartAttacking);
  ALOFT_MEMBER(ITMove);
  ALOFT_MEMBER(ItRandom);
  ALOFT_MEMBER(ITsound);
  ALOFT_MEMBER(hit1);
  ALOFT_MEMBER(hit2);
  ALOFT_MEMBER(hit3);
  ALOFT_MEMBER(knockdown);
  ALOFT_MEMBER(knockdownPlayer);
  ALOFT_MEMBER(shuriken_Shoot);
  ALOFT_MEMBER(knockDownsupport_link_to_collision_dectection);
  ALOFT_MEMBER(knockdownfalse);
  ALOFT_MEMBER(limitingPosition);
  ALOFT_MEMBER(KeepInsideArena);
  ALOFT_MEMBER(DistanceToPlayer);
  ALOFT_MEMBER(FollowResume);
}
