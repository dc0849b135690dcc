/*
 * Runs the player's two techniques and the star throw, from button press to projectile. A press
 * checks chakra and readiness, pays, closes the movement and attack gates, and starts delayed
 * routines chosen by the character's flags; these set animator triggers. The animation events
 * further down then spawn or set up the projectiles, and some of them end the time stop. JutsuIsOn
 * and the gates are shared by both techniques and reopen together when the cooldown ends. Most
 * delays run in real seconds because a technique may slow game time almost to a halt.
 */
#include "fighter/player/Player_Special_jutsu.h"

#include <cmath>
#include "combat/DamageLedger.h"

#include "achievements/AchievementEvents.h"
#include "combat/Enemy_Health_Script.h"
#include "combat/HealthScript.h"
#include "combat/collision_detection.h"
#include "fighter/enemy/universal_anemy_attck.h"
#include "fighter/player/Chakra_load_Script_player.h"
#include "fighter/player/attack.h"
#include "fighter/player/playercontroller.h"
#include "fighter/projectiles/firevortelshuriken.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/core/Time.h"
#include "presentation/Player_Speedline_BG.h"
#include "presentation/Player_and_Enemy_sounder_holder_script.h"
#include "presentation/Skeleton_Animation_Utilities.h"

namespace {

// PlayerBot.cpp holds its own copy of this price, so the two have to change together.
constexpr float kStarCost = 35;
constexpr float kStoppedTimeScale = 0.001f;
constexpr float kTimeStopStartDelay = 0.3f;  // game seconds after the press
constexpr float kTeleportStrikeFollowUp = 0.5f;
constexpr float kResidentSpeed = 50;
constexpr float kPushNearDistance = 6;
constexpr float kPushNearDelay = 0.5f;
constexpr float kPushFarDelay = 1.7f;
constexpr float kRhunelDelay = 0.8f;
constexpr float kSelfDeathDamage = 9;
constexpr float kSelfHeal = 12;
constexpr float kLongResumeTimer = 3.35f;

void PlaySound(const char* name) { Player_and_Enemy_sounder_holder_script::PlayOnInstance(name); }

// Looks on the object itself first and then among its children, so the script may sit on either.
firevortelshuriken* ProjectileOf(aloft::GameObject& o) {
  if (auto* p = o.getComponent<firevortelshuriken>()) return p;
  return o.getComponentInChildren<firevortelshuriken>(true);
}

}  // namespace

void Player_Special_jutsu::start() {
  this_Chakra = getComponent<Chakra_load_Script_player>();
  PlayerController = getComponent<playercontroller>();
  Attack = getComponent<attack>();
  anim = getComponent<aloft::Animator>();
  SpeedlineBG = getComponent<Player_Speedline_BG>();
  // Needs PlayerController from above. For other characters the Ref stays empty, and that is what
  // turns off glowPulse and sends the teleport through the Animator trigger.
  if (PlayerController && PlayerController->IsSkeleton)
    SkeletonAnimationUtilities = getComponent<Skeleton_Animation_Utilities>();
  findEnemy();
  JutsuIsOn = true;
}

void Player_Special_jutsu::findEnemy() {
  // Stops searching once both parts are known. If either is missing, later calls look again, which
  // is why becomeInvincible and Force call this before they touch obj.
  if (Enemy_attack_script && obj) return;
  aloft::GameObject* enemy = engine().findWithTag("enemy");
  if (!enemy) return;
  Enemy_attack_script = enemy->getComponent<universal_anemy_attck>();
  obj = enemy->getComponentInChildren<collision_detection>(true);
}

bool Player_Special_jutsu::chakraAtLeast(float amount) const {
  // The exact amount is enough, and a player without a chakra component can afford nothing.
  return this_Chakra && this_Chakra->Chakra >= amount;
}

void Player_Special_jutsu::spendChakra(float amount) {
  if (!this_Chakra) return;
  // Nothing is checked here: callers test chakraAtLeast first, and the meter has to be refreshed
  // after each change.
  this_Chakra->Chakra -= amount;
  this_Chakra->RefreshMeter();
}

void Player_Special_jutsu::setGates(bool open) {
  if (!PlayerController) return;
  PlayerController->canwalk = open;
  PlayerController->IsAttacking = open;
}

void Player_Special_jutsu::closeGates() { setGates(false); }

// Either technique, once accepted: no other until the cooldown ends, the speed lines show which
// one it is, the gates close and its chakra is spent.
void Player_Special_jutsu::beginJutsu(bool smallJutsu, float cooldownRealSeconds, float cost) {
  JutsuIsOn = false;
  if (SpeedlineBG) {
    // Exactly one of the two is true after this, whichever technique was used last.
    SpeedlineBG->JutsuOne = smallJutsu;
    SpeedlineBG->JutsuTwo = !smallJutsu;
  }
  // The cooldown counts from the press and not from the end of the attack, so it has to cover the
  // delay and the animation as well.
  startRoutine(JutsuCooldown(cooldownRealSeconds));
  closeGates();
  spendChakra(cost);
  OnTechniqueUsed();
}

void Player_Special_jutsu::BiG_jutsu() {
  const bool accepted = chakraAtLeast(static_cast<float>(MinimumAmountOfChakraForJustsu2)) &&
                        JutsuIsOn && Attack && Attack->canDoUltimateJutsu;
  if (accepted) {
    beginJutsu(false, JutsuCoolDownTwo, static_cast<float>(MinimumAmountOfChakraForJustsu2));

    // The flags from here on are tested one by one, not as alternatives. A character with several
    // of them set starts several routines from a single press.
    if (Do_Handsign_On_Big_jutsu && anim) anim->setTrigger("handsign");
    if (StopTime_2) beginTimeStop(TimeStopTimerForJustsu_2);
    if (MakePlayerInvincible) becomeInvincible();
    if (brannok) {
      // The teleport comes 0.8 s after the press and the strike 0.5 s later, so the blow starts at
      // about 1.3 real seconds.
      startRoutine(brannokjutsudelay(0.8f));
      glowPulse();
    }
    if (NewMethodVeriableDelayForJustu) {
      // A melee character teleports to the enemy before striking; any other only plays the attack
      // once its own delay has passed.
      if (ItMeleeTypeSP) {
        startRoutine(brannokjutsudelay(DelayForJutsuTwo));
        glowPulse();
      } else {
        startRoutine(vortel(DelayForJutsuTwo));
      }
    }
    // vortel only sets the attack trigger. The projectile appears later, when the animation calls
    // one of the event methods below.
    if (tavrin) startRoutine(vortel(0.7f));
    if (palmyr) startRoutine(vortel(0.6f));
    if (hestan) startRoutine(vortel(0.1f));
    if (NewChaTypeAttackInstant) startRoutine(vortel(0.1f));
    if (ForThoseWhoHavebothFireBallJutsu) startRoutine(vortel(0.8f));
    if (longtimerforGravanTypeAttack) {
      // Sets the limit that jutsuoff counts up to, so its timer and the regular cooldown are set
      // separately.
      maxtimerforResumingTheJutsu = kLongResumeTimer;
      startRoutine(vortel(0.8f));
    }
    PlaySound("jutsu");
  }
  // Refused or not, the press ends charging.
  if (this_Chakra) this_Chakra->ch = false;
}

void Player_Special_jutsu::Small_jutsu() {
  // A refused press returns here and changes nothing, whereas a refused BiG_jutsu still ends
  // charging.
  if (!chakraAtLeast(static_cast<float>(MinimumAmountOfChakraForJustsu1)) || !JutsuIsOn ||
      !Attack || !Attack->canDoUltimateJutsu)
    return;
  if (this_Chakra) this_Chakra->ch = false;
  beginJutsu(true, JutsuCoolDownOne, static_cast<float>(MinimumAmountOfChakraForJustsu1));

  if (Do_Handsign_On_small_jutsu && anim) anim->setTrigger("handsign");
  if (StopTimeOn_1) beginTimeStop(TimeStopTimerJustsu_1);
  if (NewMethodVeriableDelayForJustu) {
    startRoutine(jutsu_2_release(DelayForJustsuOne));
    // Melee characters are protected during the small technique whatever MakePlayerInvincible
    // says; only BiG_jutsu reads that flag.
    if (ItMeleeTypeSP) becomeInvincible();
  }
  // The same flags as in BiG_jutsu, but with delays of their own and the other trigger, so each
  // technique can be timed separately for a character.
  if (tavrin) startRoutine(jutsu_2_release(0.1f));
  if (palmyr) startRoutine(jutsu_2_release(0.4f));
  if (hestan) startRoutine(jutsu_2_release(0.4f));
  if (brannok) startRoutine(jutsu_2_release(0.7f));
  if (ForThoseWhoHavebothFireBallJutsu) startRoutine(jutsu_2_release(0.8f));
  if (NewChaTypeAttackInstant) startRoutine(jutsu_2_release(0.1f));
  if (longtimerforGravanTypeAttack) startRoutine(jutsu_2_release(0.6f));
  PlaySound("jutsu");
}

void Player_Special_jutsu::shurikenShoot() {
  // The throw ignores JutsuIsOn and the gates and has no cooldown; chakra alone limits it. 100
  // chakra pays for two stars and leaves 30.
  if (!chakraAtLeast(kStarCost)) return;
  spendChakra(kStarCost);
  // The star itself is created by shurikenprojectileshoot_from_animation_event, so the chakra is
  // gone before it appears.
  if (anim) anim->setTrigger("shuriken_shoot");
}

void Player_Special_jutsu::beginTimeStop(float realSecondsFromPress) {
  // The stop waits in game seconds and the resume in real seconds, both from the press. A value of
  // 2 gives about 1.7 s of slowed time at normal speed; it has to exceed 0.3, or the resume would
  // run before the stop.
  startRoutine(StopTimeAfter(kTimeStopStartDelay));
  startRoutine(REsumeTime(realSecondsFromPress));
}

void Player_Special_jutsu::glowPulse() {
  if (SkeletonAnimationUtilities && this_Chakra) this_Chakra->ChakraFxOnForJutsu();
}

void Player_Special_jutsu::becomeInvincible() {
  findEnemy();
  // The mark is kept on the enemy's collision script rather than on the player, and the routine
  // below takes it off after InvincibleCoolDown real seconds.
  if (obj) obj->InvencibleTypeJustuGoingOnOfPlayer = true;
  startRoutine(MakePlayerNormalAfterMeleeJutsuFinished(InvincibleCoolDown));
}

void Player_Special_jutsu::teleportToEnemy() {
  aloft::GameObject* spot = engine().findWithTag("IT_enemy");
  // If no object carries the tag, the player stays in place and the attack goes on from there.
  if (spot) transform().setPosition(spot->transform().position());
}

// ---- animation events ----

void Player_Special_jutsu::fire(const aloft::Ref<aloft::GameObject>& source, bool small,
                                bool marked) {
  // With no source or no shooting position nothing is spawned, but the call still reaches
  // ResumeTime, so a slowed fight gets going again.
  if (source && shoot_pos) {
    aloft::GameObject& copy = engine().instantiate(*source, shoot_pos->position(), 0);
    copy.setActive(true);
    // Marking tells the projectile which technique it belongs to by setting one flag and clearing
    // the other. Unmarked copies keep the flags they came with.
    if (marked)
      if (firevortelshuriken* p = ProjectileOf(copy)) {
        p->jutsu1 = small;
        p->jutsu2 = !small;
      }
  }
  ResumeTime();
}

void Player_Special_jutsu::BigJutsu() { fire(shoot_projectile_big, false, true); }
void Player_Special_jutsu::SmallJutsu() { fire(shoot_projectile_small, true, true); }
void Player_Special_jutsu::fireball_from_animation_events() {
  fire(shoot_projectile_big, false, false);
}

void Player_Special_jutsu::setUpResident(aloft::GameObject* projectile, bool small) {
  if (!projectile) return;
  // Works on the object it is given instead of a copy, so these settings stay on it for its next
  // use.
  firevortelshuriken* p = ProjectileOf(*projectile);
  if (!p) return;
  p->speed = kResidentSpeed;
  p->NumberOfBlastFXcanInstantiate = true;
  p->NewMathodeProjectile = true;
  p->jutsu1 = small;
  p->jutsu2 = !small;
}

void Player_Special_jutsu::BigProjectileAnimationEvent() {
  setUpResident(shoot_projectile_big.get(), false);
}
void Player_Special_jutsu::SmallProjectileAnimationEvent() {
  setUpResident(shoot_projectile_small.get(), true);
}
void Player_Special_jutsu::ZepharBigProjectileAnimationEvent() {
  // Switches the object on itself before setting it up, while the two events above expect that to
  // be done elsewhere, for example by BigProjectileOn.
  if (shoot_projectile_big) shoot_projectile_big->setActive(true);
  setUpResident(shoot_projectile_big.get(), true);
}

void Player_Special_jutsu::BigProjectileOn() {
  if (SpeedlineBG) SpeedlineBG->Speedline_BG_new();
  if (shoot_projectile_big) shoot_projectile_big->setActive(true);
}
void Player_Special_jutsu::SmallProjectileOn() {
  if (SpeedlineBG) SpeedlineBG->Speedline_BG_new();
  if (shoot_projectile_small) shoot_projectile_small->setActive(true);
}

void Player_Special_jutsu::shurikenprojectileshoot_from_animation_event() {
  if (!shurikenProjectile || !shuriken_shoot_pos) return;
  // The star takes the player's rotation, unlike the technique projectiles in fire, which start at
  // 0.
  aloft::GameObject& star = engine().instantiate(
      *shurikenProjectile, shuriken_shoot_pos->position(), transform().rotation());
  star.setActive(true);
}

void Player_Special_jutsu::showFor(const aloft::Ref<aloft::GameObject>& object, float seconds) {
  if (!object) return;
  object->setActive(true);
  // HideAfter takes its own copy of the Ref, because this call returns long before the wait is
  // over.
  startRoutine(HideAfter(object, seconds));
}

void Player_Special_jutsu::solenOn() { showFor(Solen_TYPE, SolenTYpeAttackTimer); }
void Player_Special_jutsu::IFbothAttackisWave() {
  showFor(shoot_projectile_small, SolenTYpeAttackTimer);
}

void Player_Special_jutsu::zepharVRY4_SmallJutsu() {
  if (PS) PS->play();
  PlaySound("Solen_HAAA");
  // The long delay also applies when no enemy is found.
  float delay = kPushFarDelay;
  if (aloft::GameObject* enemy = engine().findWithTag("enemy")) {
    const aloft::Vec3 e = enemy->transform().position();
    const aloft::Vec3 me = transform().position();
    // Measured in the x-y plane and strictly below 6: an enemy 3 across and 4 up is 5 away and is
    // pushed after 0.5 s, one at exactly 6 after 1.7 s.
    if (std::hypot(e.x - me.x, e.y - me.y) < kPushNearDistance) delay = kPushNearDelay;
  }
  startRoutine(Force(delay));
}

void Player_Special_jutsu::Rhunelfornow() {
  // The player moves at once and the strike follows 0.8 real seconds later.
  teleportToEnemy();
  startRoutine(RhunelStrikeAfter(kRhunelDelay));
}

void Player_Special_jutsu::rhunelsecoundfornow() {}

void Player_Special_jutsu::morlekSelfdeath() {
  aloft::GameObject* enemy = engine().findWithTag("enemy");
  if (!enemy) return;
  // The 9 points go to the enemy, credited as technique damage; the player's own health is not
  // touched.
  if (auto* health = enemy->getComponent<Enemy_Health_Script>())
    aloft::DealDamageAs(aloft::DamageSource::Technique, *health, kSelfDeathDamage);
  // The effect is a copy placed on the enemy, and it appears even if the enemy has no health
  // component.
  if (shoot_projectile_small) {
    aloft::GameObject& copy =
        engine().instantiate(*shoot_projectile_small, enemy->transform().position(), 0);
    copy.setActive(true);
  }
}

void Player_Special_jutsu::belisaSelfHeal() {
  auto* health = getComponent<HealthScript>();
  if (!health) return;
  health->Current_health += kSelfHeal;
  // Health is written directly above, so the bar has to be given the new value by hand.
  if (health->healthBar) health->healthBar->setValue(health->CalculateHealth());
}

void Player_Special_jutsu::StopTime() {
  // The player's animator leaves game time so that its animation goes on during the stop and can
  // reach the events that call ResumeTime.
  if (anim) anim->unscaledTime = true;
  aloft::Time::setTimeScale(kStoppedTimeScale);
}

void Player_Special_jutsu::ResumeTime() {
  // Reached both from fire and from the timed REsumeTime. A second call does no harm, as it sets
  // the same values again.
  aloft::Time::setTimeScale(1);
  if (anim) anim->unscaledTime = false;
}

void Player_Special_jutsu::jutsuoff() {
  // A second way out of the cooldown, which advances only while a technique is blocking and only
  // when it is called. It adds up game time, so it hardly moves during a time stop. At the 3.35
  // limit and 0.05 s per call it takes about 67 calls.
  if (JutsuIsOn) return;
  timerForRemusingTheJutsu += aloft::Time::deltaTime();
  if (timerForRemusingTheJutsu >= maxtimerforResumingTheJutsu) {
    timerForRemusingTheJutsu = 0;
    setGates(true);
    JutsuIsOn = true;
  }
}

void Player_Special_jutsu::MakePlayerInvincibleWhileMeleeSpecialJustu() { becomeInvincible(); }

// ---- timed routines ----

aloft::Routine Player_Special_jutsu::JutsuCooldown(float realSeconds) {
  co_await aloft::WaitReal(realSeconds);
  // The gates and JutsuIsOn reopen in the same step, so the player regains movement and techniques
  // together.
  setGates(true);
  JutsuIsOn = true;
}

aloft::Routine Player_Special_jutsu::vortel(float realSeconds) {
  co_await aloft::WaitReal(realSeconds);
  if (anim) anim->setTrigger("sp");
}

aloft::Routine Player_Special_jutsu::jutsu_2_release(float realSeconds) {
  co_await aloft::WaitReal(realSeconds);
  if (anim) anim->setTrigger("jutsu_2");
}

aloft::Routine Player_Special_jutsu::brannokjutsudelay(float realSeconds) {
  co_await aloft::WaitReal(realSeconds);
  // Starts the vanishing animation before the move, then leaves 0.5 s before the strike trigger.
  // Real seconds keep both steps on time when the technique has also slowed the game.
  if (SkeletonAnimationUtilities)
    SkeletonAnimationUtilities->Iton();
  else if (anim)
    anim->setTrigger("Instent_transmission");
  teleportToEnemy();
  co_await aloft::WaitReal(kTeleportStrikeFollowUp);
  if (anim) anim->setTrigger("sp");
}

aloft::Routine Player_Special_jutsu::StopTimeAfter(float seconds) {
  // Waits in game time, unlike the routines around it, because the slowdown has not begun yet.
  co_await aloft::Wait(seconds);
  StopTime();
}

aloft::Routine Player_Special_jutsu::REsumeTime(float realSeconds) {
  co_await aloft::WaitReal(realSeconds);
  ResumeTime();
}

aloft::Routine Player_Special_jutsu::MakePlayerNormalAfterMeleeJutsuFinished(float realSeconds) {
  co_await aloft::WaitReal(realSeconds);
  if (obj) obj->InvencibleTypeJustuGoingOnOfPlayer = false;
}

aloft::Routine Player_Special_jutsu::Force(float realSeconds) {
  co_await aloft::WaitReal(realSeconds);
  // The enemy may not have been there at start, so it is looked up again before being knocked
  // down.
  findEnemy();
  if (obj) obj->Enemyknockdown = true;
  // Searched for separately because the animator is on the enemy itself, while obj may belong to
  // one of its children.
  if (aloft::GameObject* enemy = engine().findWithTag("enemy"))
    if (auto* enemyAnim = enemy->getComponent<aloft::Animator>()) enemyAnim->play("hurtBack");
  PlaySound("SolenHitPush");
}

aloft::Routine Player_Special_jutsu::HideAfter(aloft::Ref<aloft::GameObject> object,
                                               float seconds) {
  co_await aloft::Wait(seconds);
  // The object may have been destroyed while this was waiting.
  if (object) object->setActive(false);
}

aloft::Routine Player_Special_jutsu::RhunelStrikeAfter(float realSeconds) {
  co_await aloft::WaitReal(realSeconds);
  // Read after the wait, so it is the projectile assigned at that moment, and none at all ends the
  // strike quietly.
  aloft::GameObject* projectile = shoot_projectile_big.get();
  if (!projectile) co_return;
  projectile->setActive(true);
  if (firevortelshuriken* p = ProjectileOf(*projectile))
    if (p->Spriterenderer) p->Spriterenderer->setEnabled(false);
  setUpResident(projectile, false);
}

ALOFT_REFLECT(Player_Special_jutsu) {
  ALOFT_MEMBER(JutsuIsOn);
  ALOFT_MEMBER(MinimumAmountOfChakraForJustsu1);
  ALOFT_MEMBER(MinimumAmountOfChakraForJustsu2);
  ALOFT_MEMBER(JutsuCoolDownOne);
  ALOFT_MEMBER(JutsuCoolDownTwo);
  ALOFT_MEMBER(DelayForJustsuOne);
  ALOFT_MEMBER(DelayForJutsuTwo);
  ALOFT_MEMBER(TimeStopTimerJustsu_1);
  ALOFT_MEMBER(TimeStopTimerForJustsu_2);
  ALOFT_MEMBER(InvincibleCoolDown);
  ALOFT_MEMBER(SolenTYpeAttackTimer);
  ALOFT_MEMBER(timerForRemusingTheJutsu);
  ALOFT_MEMBER(maxtimerforResumingTheJutsu);
  ALOFT_MEMBER(Do_Handsign_On_Big_jutsu);
  ALOFT_MEMBER(Do_Handsign_On_small_jutsu);
  ALOFT_MEMBER(StopTime_2);
  ALOFT_MEMBER(StopTimeOn_1);
  ALOFT_MEMBER(MakePlayerInvincible);
  ALOFT_MEMBER(brannok);
  ALOFT_MEMBER(NewMethodVeriableDelayForJustu);
  ALOFT_MEMBER(ItMeleeTypeSP);
  ALOFT_MEMBER(tavrin);
  ALOFT_MEMBER(palmyr);
  ALOFT_MEMBER(hestan);
  ALOFT_MEMBER(NewChaTypeAttackInstant);
  ALOFT_MEMBER(ForThoseWhoHavebothFireBallJutsu);
  ALOFT_MEMBER(longtimerforGravanTypeAttack);
  ALOFT_MEMBER(shoot_pos);
  ALOFT_MEMBER(shuriken_shoot_pos);
  ALOFT_MEMBER(ShootPos2);
  ALOFT_MEMBER(shoot_projectile_big);
  ALOFT_MEMBER(shoot_projectile_small);
  ALOFT_MEMBER(shurikenProjectile);
  ALOFT_MEMBER(Solen_TYPE);
  ALOFT_MEMBER(PS);
  ALOFT_MEMBER(this_Chakra);
  ALOFT_MEMBER(PlayerController);
  ALOFT_MEMBER(Attack);
  ALOFT_MEMBER(anim);
  ALOFT_MEMBER(SpeedlineBG);
  ALOFT_MEMBER(SkeletonAnimationUtilities);
  ALOFT_MEMBER(Enemy_attack_script);
  ALOFT_MEMBER(obj);
  ALOFT_MEMBER(BiG_jutsu);
  ALOFT_MEMBER(Small_jutsu);
  ALOFT_MEMBER(shurikenShoot);
  ALOFT_MEMBER(BigJutsu);
  ALOFT_MEMBER(SmallJutsu);
  ALOFT_MEMBER(fireball_from_animation_events);
  ALOFT_MEMBER(BigProjectileAnimationEvent);
  ALOFT_MEMBER(SmallProjectileAnimationEvent);
  ALOFT_MEMBER(ZepharBigProjectileAnimationEvent);
  ALOFT_MEMBER(BigProjectileOn);
  ALOFT_MEMBER(SmallProjectileOn);
  ALOFT_MEMBER(shurikenprojectileshoot_from_animation_event);
  ALOFT_MEMBER(solenOn);
  ALOFT_MEMBER(IFbothAttackisWave);
  ALOFT_MEMBER(zepharVRY4_SmallJutsu);
  ALOFT_MEMBER(Rhunelfornow);
  ALOFT_MEMBER(rhunelsecoundfornow);
  ALOFT_MEMBER(morlekSelfdeath);
  ALOFT_MEMBER(belisaSelfHeal);
  ALOFT_MEMBER(StopTime);
  ALOFT_MEMBER(ResumeTime);
  ALOFT_MEMBER(jutsuoff);
  ALOFT_MEMBER(MakePlayerInvincibleWhileMeleeSpecialJustu);
}
