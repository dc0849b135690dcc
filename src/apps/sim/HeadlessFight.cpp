/*
 * Plays one fight from plan to result. A session gets its first scene, BringUpFight steps the
 * fight setup until both fighters exist, and FightInSession adds the player bot and runs frames
 * until a knock-out or the time limit. After each frame the fighters are refreshed before the
 * watcher and the knock-out tests read them. The damage tally from CurrentDamageTally is shared
 * state: it is cleared at the start of a fight and read for stall detection, the last blow and the
 * result.
 */
#include "apps/sim/HeadlessFight.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "apps/sim/FightSetup.h"
#include "apps/sim/FreshDataDir.h"
#include "combat/Enemy_Health_Script.h"
#include "combat/HealthScript.h"
#include "fighter/enemy/Chakra_load_Script.h"
#include "fighter/enemy/universal_anemy_attck.h"
#include "fighter/player/Chakra_load_Script_player.h"
#include "fighter/player/PlayerBot.h"
#include "fighter/player/Player_Special_jutsu.h"
#include "match/FightStateHash.h"
#include "match/GamePlayManeger.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/services/Random.h"

namespace aloft::sim {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// Must stay the inverse of kFrameSeconds, since time limits and reported seconds are converted
// with it.
constexpr int kFramesPerSecond = 60;
// Frames allowed for the menu to make the game state and the fight scene to come up.
constexpr int kFramesToReachTheFight = 600;
// The arena's walls (floor top, ceiling underside, side walls), with room for a fighter's
// half-width pressed against them.
constexpr float kArenaMinX = -49, kArenaMaxX = 26.5f, kArenaMinY = -4, kArenaMaxY = 38;
// Longest a technique or a time stop may run before the soak calls it stuck.
constexpr int kStallFrames = 20 * kFramesPerSecond;

// Both fighters' parts, found once and kept while they live (lookups by tag and type are a
// good part of a headless frame's cost).
struct Fighters {
  // The Refs are kept between frames. The raw pointers below are copies taken by refresh and hold
  // for the current frame only, because a frame can destroy what they point to.
  Ref<GameObject> playerObject, enemyObject;
  Ref<HealthScript> playerHealthRef;
  Ref<Enemy_Health_Script> enemyHealthRef;
  Ref<Player_Special_jutsu> jutsuRef;
  Ref<universal_anemy_attck> enemyMindRef;
  Ref<Rigidbody2D> playerBodyRef, enemyBodyRef;
  GameObject* player = nullptr;
  GameObject* enemy = nullptr;
  HealthScript* playerHealth = nullptr;
  Enemy_Health_Script* enemyHealth = nullptr;

  void refresh(Engine& engine) {
    // If either fighter is gone both are looked up again, with their parts. A missing fighter or
    // part becomes a null Ref, so users must test for it.
    if (!playerObject || !enemyObject) {
      playerObject = engine.findWithTag("Player");
      enemyObject = engine.findWithTag("enemy");
      GameObject* p = playerObject.get();
      GameObject* e = enemyObject.get();
      playerHealthRef = p ? p->getComponent<HealthScript>() : nullptr;
      jutsuRef = p ? p->getComponent<Player_Special_jutsu>() : nullptr;
      playerBodyRef = p ? p->getComponent<Rigidbody2D>() : nullptr;
      enemyHealthRef = e ? e->getComponent<Enemy_Health_Script>() : nullptr;
      enemyMindRef = e ? e->getComponent<universal_anemy_attck>() : nullptr;
      enemyBodyRef = e ? e->getComponent<Rigidbody2D>() : nullptr;
    }
    player = playerObject.get();
    enemy = enemyObject.get();
    playerHealth = playerHealthRef.get();
    enemyHealth = enemyHealthRef.get();
  }
};

Fighters FindFighters(Engine& engine) {
  Fighters f;
  f.refresh(engine);
  return f;
}

// The plan's plain integers become filled optionals, so arena 0 is written too, and
// FightChoice::wanted is true for every plan.
FightChoice ChoiceOf(const FightPlan& plan) {
  FightChoice c;
  c.hero = plan.hero;
  c.opponent = plan.opponent;
  c.arena = plan.arena;
  c.mode = plan.mode;
  c.difficulty = plan.difficulty;
  return c;
}

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

double TotalTaken(const std::array<double, kDamageSourceCount>& amounts) {
  double total = 0;
  for (double a : amounts) total += a;
  return total;
}

// The total has no meaning of its own; Watcher compares it between frames to see whether the enemy
// did anything.
double EnemyActivitySum(const universal_anemy_attck& e) {
  return e.followsStarted + e.meleesStarted + e.strikesThrown + e.reactionsChosen +
         e.countersThrown + e.techniquesOne + e.techniquesTwo + e.volleysThrown + e.chargesStarted +
         e.staggersEnded + e.knockDownsRecovered + e.teleports + e.followResumes;
}

// Looks at both fighters after a frame; notes the first problem.
class Watcher {
 public:
  void look(const Fighters& f, Engine& engine, int frame) {
    // The first problem ends the watching, so at most one flag is set and the text belongs to it.
    if (!watch.problem.empty()) return;
    for (auto [o, body] :
         {std::pair{f.player, f.playerBodyRef.get()}, std::pair{f.enemy, f.enemyBodyRef.get()}}) {
      if (!o) continue;
      const Vec3 p = o->transform().position();
      Vec2 v;
      if (body) v = body->velocity();
      // This test has to come before the bounds: comparisons with a NaN are false, so a NaN
      // position would pass as inside the arena.
      if (!Finite(p) || !std::isfinite(v.x) || !std::isfinite(v.y))
        return note(watch.nan, frame, o->tag() + " position or velocity is not a number");
      if (p.x < kArenaMinX || p.x > kArenaMaxX || p.y < kArenaMinY || p.y > kArenaMaxY) {
        char at[96];
        std::snprintf(at, sizeof at, " left the arena at (%.2f, %.2f)", p.x, p.y);
        return note(watch.outOfArena, frame, o->tag() + at);
      }
    }
    if (f.playerHealth && !std::isfinite(f.playerHealth->Current_health))
      return note(watch.nan, frame, "the player's health is not a number");
    if (f.enemyHealth && !std::isfinite(f.enemyHealth->Current_health))
      return note(watch.nan, frame, "the enemy's health is not a number");

    auto* jutsu = f.jutsuRef.get();
    auto* enemy = f.enemyMindRef.get();
    // Counts frames in a row with JutsuIsOn false, the state taken here as a technique running;
    // one frame with it true starts again at 0.
    playerTechnique_ = jutsu && !jutsu->JutsuIsOn ? playerTechnique_ + 1 : 0;
    // The enemy's technique flag also stays up through plain close-range attacks: it is stuck
    // only while the enemy does nothing at all (no activity, no damage) under it.
    const double doing =
        enemy ? EnemyActivitySum(*enemy) + TotalTaken(CurrentDamageTally().toPlayer) : 0;
    // Exact comparison of doubles works here: unchanged amounts added in the same order give the
    // same sum.
    const bool idle = doing == enemyDoing_;
    enemyDoing_ = doing;
    enemyTechnique_ = enemy && enemy->jutsuIsGoingOn && idle ? enemyTechnique_ + 1 : 0;
    timeStopped_ = engine.time().timeScale == 0 ? timeStopped_ + 1 : 0;
    // The limit is 20 * 60 = 1200 frames, so the 1201st in a row is the one reported.
    if (playerTechnique_ > kStallFrames)
      return note(watch.stalled, frame, "the player's technique never ends");
    if (enemyTechnique_ > kStallFrames)
      return note(watch.stalled, frame, "the enemy's technique never ends");
    if (timeStopped_ > kStallFrames) return note(watch.stalled, frame, "time stays stopped");
  }

  FightWatch watch;

 private:
  void note(bool& flag, int frame, const std::string& what) {
    flag = true;
    watch.problem = "frame " + std::to_string(frame) + ": " + what;
  }
  int playerTechnique_ = 0, enemyTechnique_ = 0, timeStopped_ = 0;
  // Starts at -1 so that a first sum of 0 differs from it and does not count as an idle frame.
  double enemyDoing_ = -1;
};

void ReadEnemyActivities(const Fighters& f, FightResult& r) {
  auto* e = f.enemy ? f.enemy->getComponent<universal_anemy_attck>() : nullptr;
  // Without an enemy the map stays empty rather than holding zeros.
  if (!e) return;
  r.enemyActivities = {
      {"follows", e->followsStarted},       {"melees", e->meleesStarted},
      {"strikes", e->strikesThrown},        {"reactions", e->reactionsChosen},
      {"counters", e->countersThrown},      {"small_techniques", e->techniquesOne},
      {"big_techniques", e->techniquesTwo}, {"star_volleys", e->volleysThrown},
      {"charges", e->chargesStarted},       {"teleports", e->teleports},
  };
}

// Also used when no fight came up, so each part is tested and a missing one leaves its result at
// 0. The tally and the hash are taken in either case.
void ReadFinalState(Engine& engine, const Fighters& f, FightResult& r) {
  if (f.playerHealth) r.playerHealth = f.playerHealth->Current_health;
  if (f.enemyHealth) r.enemyHealth = f.enemyHealth->Current_health;
  if (f.player)
    if (auto* c = f.player->getComponent<Chakra_load_Script_player>()) r.playerChakra = c->Chakra;
  if (f.enemy)
    if (auto* c = f.enemy->getComponent<Chakra_load_Script>()) r.enemyChakra = c->Chakra;
  ReadEnemyActivities(f, r);
  r.damage = CurrentDamageTally();
  r.stateHash = FightStateHash(engine);
}

// Counts only the processor time of the calling thread, so waiting and other threads' work stay
// out of the figure.
double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The match manager clears the fighters' `dead` flags as it starts the knock-out: what stays is
// its delayed call to the game over or the win (and the enemy's health at or below 0).
bool PlayerKnockedOut(Engine& engine, const Fighters& f) {
  // Health answers first; the match manager is asked only when health shows nothing, and without a
  // manager the answer is no.
  if (f.playerHealth && (f.playerHealth->dead || f.playerHealth->Current_health <= 0)) return true;
  GamePlayManeger* match = GamePlayManeger::instance.get();
  return match && (engine.isInvoking(*match, "go") ||
                   (match->GameOverPanel && match->GameOverPanel->isShown()));
}

bool EnemyKnockedOut(Engine& engine, const Fighters& f) {
  // Same order as for the player, with the win call and the win panel as the later signs.
  if (f.enemyHealth && (f.enemyHealth->dead || f.enemyHealth->Current_health <= 0)) return true;
  GamePlayManeger* match = GamePlayManeger::instance.get();
  return match && (engine.isInvoking(*match, "GameWin") ||
                   (match->GameWinPanel && match->GameWinPanel->isShown()));
}

}  // namespace

std::string StateHashText(std::uint64_t hash) {
  // Sixteen hexadecimal digits and the closing zero. Padding keeps the width fixed: 255 gives
  // 00000000000000ff.
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, hash);
  return text;
}

FightResult RunHeadlessFight(const FightPlan& plan, const SessionOptions& base, bool watch) {
  SessionOptions options = base;
  options.seed = plan.seed;
  // Declared before the session so that it is destroyed after it: the engine is gone before its
  // folder is removed.
  FreshDataDir fresh;
  // A folder given by the caller is used as it is; fresh then has no path and removes nothing.
  if (options.dataDir.empty()) options.dataDir = fresh.create();
  GameSession session(options);
  PrepareFightSession(session);
  return FightInSession(session, plan, watch);
}

void PrepareFightSession(GameSession& session) { session.startFirstScene(); }

// Steps the setup before each frame, so that the scene it asks for can come up in the frames that
// follow. It gives up after 600 frames, ten seconds of game time.
bool BringUpFight(Engine& engine, const FightPlan& plan) {
  FightSetup setup(ChoiceOf(plan));
  for (int frame = 0; frame < kFramesToReachTheFight; ++frame) {
    if (!setup.done()) setup.step(engine);
    engine.runFrame(kFrameSeconds);
    // The scene's name alone is not enough: another switch may still be queued, or the fighters
    // may not be there yet.
    if (setup.done() && engine.activeSceneName() == "fight" && !engine.hasPendingSceneSwitch() &&
        engine.findWithTag("Player") && engine.findWithTag("enemy"))
      return true;
  }
  return false;
}

FightResult FightInSession(GameSession& session, const FightPlan& plan, bool watch) {
  Engine& engine = session.engine();
  // The seed is set here, not at the engine's making, so that a session made once and copied
  // for many fights (a worker's) plays each exactly as a session of its own would.
  engine.setRandom(std::make_unique<RandomSource>(plan.seed));
  // Cleared before the fight is brought up, so damage from an earlier fight in this process does
  // not count.
  CurrentDamageTally() = {};
  FightResult result;
  result.ended = "no fight";
  Fighters f;
  if (BringUpFight(engine, plan)) f = FindFighters(engine);
  // The result still carries the hash and the tally, with "no fight" as its ending.
  if (!f.player || !f.enemy) {
    ReadFinalState(engine, f, result);
    return result;
  }

  auto& bot = engine.createObject("Player bot").addComponent<PlayerBot>();
  bot.style = plan.bot;
  // Keeps the low 31 bits so that the int is never negative: 4294967295 becomes 2147483647. Seeds
  // that differ only in higher bits give the bot the same seed.
  bot.seed = static_cast<int>(plan.seed & 0x7fffffff);
  // Held as a Ref because the object may be destroyed during the fight; the presses are then left
  // at 0.
  const Ref<PlayerBot> botRef(&bot);

  Watcher watcher;
  // The match manager refills a knocked-out player's health in the frame of the knock-out; the
  // result shows what the last blow left.
  float healthBefore = f.playerHealth ? f.playerHealth->Current_health : 0;
  double takenBefore = TotalTaken(CurrentDamageTally().toPlayer);
  // Rounded up, so 180 s gives 10800 frames and 0.01 s still gives one. A limit of 0 runs none and
  // ends as "time limit".
  const int maxFrames = static_cast<int>(std::ceil(plan.maxSeconds * kFramesPerSecond));
  result.ended = "time limit";
  const double cpuBefore = ThreadCpuSeconds();
  while (result.frames < maxFrames) {
    engine.runFrame(kFrameSeconds);
    ++result.frames;
    f.refresh(engine);
    if (watch) watcher.look(f, engine, result.frames);
    // This must be taken before takenBefore moves on. On a knock-out the loop breaks first,
    // leaving healthBefore and takenBefore at the values of the frame before.
    const double takenThisFrame = TotalTaken(CurrentDamageTally().toPlayer) - takenBefore;
    const bool playerDown = PlayerKnockedOut(engine, f);
    const bool enemyDown = EnemyKnockedOut(engine, f);
    if (playerDown || enemyDown) {
      result.ended = "knockout";
      // Both down in the same frame is a knock-out with no winner.
      result.winner = enemyDown ? (playerDown ? "none" : "player") : "enemy";
      break;
    }
    if (f.playerHealth) healthBefore = f.playerHealth->Current_health;
    takenBefore += takenThisFrame;
  }
  result.fightCpuSeconds = ThreadCpuSeconds() - cpuBefore;
  result.fightSeconds = result.frames / static_cast<double>(kFramesPerSecond);
  if (PlayerBot* b = botRef.get()) result.botPresses = b->presses;
  result.watch = watcher.watch;
  ReadFinalState(engine, f, result);
  // Replaces the refilled health whenever the player went down, also in a double knock-out. With
  // 12 health before the frame and a tally that rose from 88 to 108, the result is 12 - 20 = -8.
  if (result.winner == "enemy" || (result.ended == "knockout" && result.winner == "none"))
    result.playerHealth = static_cast<float>(
        healthBefore - (TotalTaken(CurrentDamageTally().toPlayer) - takenBefore));
  return result;
}

nlohmann::json FightResultJson(const FightPlan& plan, const FightResult& r) {
  // Every damage source gets a key, also with an amount of 0, so all results have the same shape.
  auto bySource = [](const std::array<double, kDamageSourceCount>& amounts) {
    nlohmann::json j = nlohmann::json::object();
    for (int s = 0; s < kDamageSourceCount; ++s)
      j[DamageSourceName(static_cast<DamageSource>(s))] = amounts[static_cast<std::size_t>(s)];
    return j;
  };
  nlohmann::json j;
  j["fight"] = {{"hero", plan.hero}, {"opponent", plan.opponent},     {"arena", plan.arena},
                {"mode", plan.mode}, {"difficulty", plan.difficulty}, {"bot", plan.bot},
                {"seed", plan.seed}, {"max_seconds", plan.maxSeconds}};
  j["winner"] = r.winner;
  j["ended"] = r.ended;
  j["fight_seconds"] = r.fightSeconds;
  j["frames"] = r.frames;
  j["player"] = {{"health", r.playerHealth}, {"chakra", r.playerChakra}};
  j["enemy"] = {{"health", r.enemyHealth}, {"chakra", r.enemyChakra}};
  j["damage_to_enemy"] = bySource(r.damage.toEnemy);
  j["damage_to_player"] = bySource(r.damage.toPlayer);
  j["enemy_activities"] = r.enemyActivities;
  j["bot_presses"] = r.botPresses;
  // Written as text because many JSON readers hold numbers as doubles, which cannot keep all 64
  // bits.
  j["state_hash"] = StateHashText(r.stateHash);
  return j;
}

}  // namespace aloft::sim
