/*
 * Folds the state of a running fight into one 64-bit number, so that two runs can be compared
 * frame by frame. Values are read but not changed, and go through one hasher in a fixed order:
 * time and random state, the match and its fighters, then the physics bodies. Adding, dropping or
 * reordering a value changes the result, so only hashes made with the same sequence can be
 * compared. Different hashes mean different hashed state; equal ones make equality very likely but
 * do not prove it.
 */
#include "match/FightStateHash.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <string>

#include "combat/Enemy_Health_Script.h"
#include "combat/HealthScript.h"
#include "fighter/enemy/Chakra_load_Script.h"
#include "fighter/enemy/universal_anemy_attck.h"
#include "fighter/player/Chakra_load_Script_player.h"
#include "fighter/player/playercontroller.h"
#include "match/GamePlayManeger.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Random.h"

namespace aloft {

namespace {

// Word-at-a-time mixing (a multiply and a rotate per word, finished with a full avalanche):
// cheap enough to run every frame, and the same on every platform.
class StateHasher {
 public:
  void word(std::uint64_t w) {
    // Each word is mixed into the result of those before it, so 1 then 2 ends differently from 2
    // then 1. The arithmetic is unsigned and wraps on overflow by definition, which keeps it the
    // same on each platform.
    h_ ^= w * 0x9e3779b97f4a7c15ULL;
    h_ = std::rotl(h_, 27) * 0xff51afd7ed558ccdULL + 0x52dce729ULL;
  }
  void flag(bool b) { word(b ? 1 : 0); }
  // A negative value wraps to a large unsigned one, -1 becoming 64 set bits, so the sign is not
  // lost.
  void integer(std::int64_t i) { word(static_cast<std::uint64_t>(i)); }
  void real(float f) {
    // NaN has many bit patterns; one fixed word stands for them all, so runs do not differ just by
    // which NaN they hold.
    if (std::isnan(f)) return word(0x7fc00000u);
    if (f == 0) return word(0);  // -0 and 0
    std::uint32_t bits;          // the browser build's library has no std::bit_cast
    std::memcpy(&bits, &f, sizeof bits);
    word(bits);
  }
  // Doubles keep all 64 bits instead of being narrowed. The same number therefore hashes
  // differently by type, 1.0f as 0x3f800000 and 1.0 as 0x3ff0000000000000, and changing a field's
  // type changes the hash.
  void real(double d) {
    if (std::isnan(d)) return word(0x7ff8000000000000ULL);
    if (d == 0) return word(0);
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    word(bits);
  }
  void vec(Vec2 v) {
    real(v.x);
    real(v.y);
  }
  void vec(Vec3 v) {
    real(v.x);
    real(v.y);
    real(v.z);
  }
  // A marker between sections, so a missing part cannot line up with the next one.
  void section(std::uint64_t tag) { word(tag ^ 0xa5a5a5a5a5a5a5a5ULL); }
  std::uint64_t finish() const {
    // Works on a copy, so the running state is unchanged. The shifts and multiplications spread
    // each bit of it over the whole result.
    std::uint64_t z = h_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t h_ = 0x6a09e667f3bcc908ULL;
};

void HashAnimator(StateHasher& h, const Animator* anim) {
  // The marker goes in before the null test, so a fighter without an animator still leaves its
  // trace in the sequence.
  h.section(3);
  if (!anim) return;
  h.integer(anim->currentStateIndex());
  h.real(anim->stateTime());
  h.real(anim->speed);
  h.flag(anim->unscaledTime);
  for (float v : anim->parameterValues()) h.real(v);
}

void HashFighterBody(StateHasher& h, const GameObject& fighter) {
  h.section(2);
  h.flag(fighter.isShown());
  const Transform& t = fighter.transform();
  // Position and rotation come from the transform's accessors, but the scale is the local one.
  h.vec(t.position());
  h.real(t.rotation());
  h.vec(t.localScale);
  if (const auto* body = fighter.getComponent<Rigidbody2D>()) {
    h.vec(body->velocity());
    h.real(body->angularVelocity());
    h.integer(body->constraints);
    h.real(body->gravityScale);
  }
  HashAnimator(h, fighter.getComponent<Animator>());
}

void HashPlayer(StateHasher& h, const GamePlayManeger& match) {
  h.section(10);
  if (const HealthScript* health = match.PlayerHealth.get()) {
    h.real(health->Current_health);
    h.real(health->Max_health);
    h.flag(health->dead);
  }
  const playercontroller* p = match.PlayerController.get();
  // Health comes from the match and is hashed even without a controller. The body, animator and
  // chakra are reached through the controller's object, so they need it.
  if (!p) return;
  HashFighterBody(h, p->gameObject());
  if (const auto* chakra = p->gameObject().getComponent<Chakra_load_Script_player>()) {
    h.real(chakra->Chakra);
    h.real(chakra->maxChakra);
    h.flag(chakra->ch);
  }
  h.flag(p->canwalk);
  h.flag(p->IsAttacking);
  h.real(p->horizontal_axis);
  h.real(p->vertical);
  h.real(p->angle);
  h.flag(p->timerstart);
  h.real(p->timer);
  h.flag(p->hitWithFireBall);
  h.real(p->TimerWhenHitbyFireball);
  h.flag(p->hitWithShuriken);
  h.real(p->StartTimerAfterHitByShuriken);
  h.flag(p->LastHit);
  h.real(p->LastHitTimer);
  h.flag(p->KnockDownHit);
  h.integer(p->localscale);
}

void HashEnemy(StateHasher& h, const GamePlayManeger& match) {
  h.section(20);
  if (const Enemy_Health_Script* health = match.EnemyHealth.get()) {
    h.real(health->Current_health);
    h.real(health->Max_health);
    h.flag(health->dead);
  }
  const universal_anemy_attck* e = match.universal.get();
  // As with the player, health is already in, and the rest depends on this component being there.
  if (!e) return;
  HashFighterBody(h, e->gameObject());
  if (const auto* chakra = e->gameObject().getComponent<Chakra_load_Script>()) {
    h.real(chakra->Chakra);
    h.real(chakra->maxChakra);
    h.flag(chakra->ch);
  }
  h.real(e->current_attack_time);
  h.flag(e->followPlayer);
  h.flag(e->attackplayer);
  h.flag(e->attackP);
  h.real(e->timer_when_hit_by_vortelshuriken);
  h.real(e->meeleehitbytimer);
  h.flag(e->KnockDownHit);
  h.flag(e->hitWithShuriken);
  h.real(e->shuriken_timer);
  h.real(e->startCountDownForCameraReset);
  h.flag(e->jutsuIsGoingOn);
  h.flag(e->enemyIsGettingHitByPlayerAndTimerIsRunning);
  h.real(e->DelayForfollowAfterGettingHitByPlayer);
  // The counters tell apart fights that look alike at this moment but got there differently, such
  // as 3 strikes thrown against 4.
  h.integer(e->strikesThrown);
  h.integer(e->techniquesOne);
  h.integer(e->techniquesTwo);
  h.integer(e->volleysThrown);
  h.integer(e->chargesStarted);
  h.integer(e->teleports);
}

}  // namespace

std::uint64_t FightStateHash(Engine& engine) {
  StateHasher h;
  const TimeState& time = engine.time();
  h.section(1);
  h.integer(static_cast<std::int64_t>(time.frameCount));
  h.real(time.time);
  h.real(time.unscaledTime);
  h.real(time.fixedTime);
  h.real(time.timeScale);
  // Only the number of running routines goes in, not how far each one has got.
  h.integer(static_cast<std::int64_t>(engine.runningRoutineCount()));
  // With the generator's state included, two runs that look the same but would draw different
  // numbers next already differ here.
  for (std::uint64_t w : engine.random().state()) h.word(w);

  // Without a match this part is skipped, and the time, random state and bodies are still hashed.
  if (const GamePlayManeger* match = GamePlayManeger::instance.get()) {
    h.section(5);
    h.real(match->StopWatch);
    h.flag(match->reviveOnce);
    HashPlayer(h, *match);
    HashEnemy(h, *match);
  }

  // Every body in creation order: the fighters again, and whatever flies (stars, fireballs).
  h.section(30);
  if (const PhysicsWorld* world = PhysicsWorld::of(engine)) {
    const std::size_t n = world->bodyCount();
    // The count goes in ahead of the bodies, so it marks how many groups of values follow.
    h.integer(static_cast<std::int64_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
      const Rigidbody2D& body = world->bodyAt(i);
      // Hidden bodies are hashed too, with this flag telling them from shown ones. Their order
      // counts: the same bodies at other indices give another hash.
      h.flag(body.gameObject().isShown());
      h.vec(body.position());
      h.real(body.rotation());
      h.vec(body.velocity());
      h.real(body.angularVelocity());
    }
  }
  return h.finish();
}

}  // namespace aloft
