#pragma once
// One whole fight without a window, as fast as the machine runs it: a fresh engine over its own
// empty data folder, the fight chosen as the command line chooses it, the player bot on the
// player's side, exact 1/60 s frames, until a knock-out or the time limit. Used by
// `aloft-sim fight`, `balance` and `soak`; each fight depends only on its plan.

#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/sim/GameSession.h"
#include "combat/DamageLedger.h"

namespace aloft::sim {

struct FightPlan {
  int hero = 1, opponent = 2, arena = 0;
  std::string mode = "versus";
  std::string difficulty = "normal";
  std::string bot = "aggressive";
  std::uint64_t seed = 1;
  double maxSeconds = 180;
};

// What the soak looks for while a fight runs.
struct FightWatch {
  bool nan = false;         // a position, velocity, health or chakra that is not a number
  bool outOfArena = false;  // a fighter's centre outside the arena's walls
  bool stalled = false;     // a technique or a time stop that never ends
  std::string problem;      // the first problem seen, with its frame
};

struct FightResult {
  std::string winner = "none";  // "player" | "enemy" | "none"
  std::string ended;            // "knockout" | "time limit" | "no fight"
  int frames = 0;               // frames of the fight scene
  double fightSeconds = 0;
  float playerHealth = 0, playerChakra = 0, enemyHealth = 0, enemyChakra = 0;
  DamageTally damage;
  std::map<std::string, int> enemyActivities;
  int botPresses = 0;
  std::uint64_t stateHash = 0;
  FightWatch watch;
  double fightCpuSeconds = 0;  // processor time of the fight's frames alone (not in the JSON)
};

// Runs the fight. `base` gives the content folder (its data folder is ignored unless set: a
// fresh one is made and removed). Throws ContentError for bad content.
FightResult RunHeadlessFight(const FightPlan& plan, const SessionOptions& base, bool watch = false);

// Starts the first scene (the menu, which makes the game state): what every fight begins from.
void PrepareFightSession(GameSession& session);
// Writes the plan's choice into the game state and runs frames until the fight scene has both
// fighters (false when it never does). The match's own opening is still to come.
bool BringUpFight(Engine& engine, const FightPlan& plan);
// The fight in a prepared session: brought up, then the player bot against the enemy.
FightResult FightInSession(GameSession& session, const FightPlan& plan, bool watch = false);

nlohmann::json FightResultJson(const FightPlan& plan, const FightResult& result);

// The state hash as the result prints it.
std::string StateHashText(std::uint64_t hash);

}  // namespace aloft::sim
