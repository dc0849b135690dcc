#pragma once
// Many headless fights at once, one worker process per core. Each fight gets a fresh engine in
// its worker, so fights share nothing and each depends only on its plan. The game keeps its
// live singletons (the match manager, the game state) in process-wide statics, so a worker is
// a process, not a thread: a fight that crashes takes down only its worker, is reported as a
// crash, and a new worker carries on with the rest.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/sim/GameSession.h"
#include "apps/sim/HeadlessFight.h"

namespace aloft::sim {

struct PoolOptions {
  int jobs = 1;
  bool watch = false;  // the soak's checks on every frame
  // Each worker reads the content once and runs every fight in a copy of itself (a child
  // process made for the fight): fast. Off, a worker runs its fights one after another, each
  // with a new engine, in its own process: what the soak's memory check watches.
  bool processPerFight = true;
  // Called in the parent after every finished fight (done of total).
  std::function<void(std::size_t done, std::size_t total)> progress;
};

// One finished fight: its result JSON (FightResultJson) plus "watch" (nan, out_of_arena,
// stalled, problem), "worker" (which worker ran it), "worker_fight" (its count in that worker),
// "rss_kb" and "peak_rss_kb" (the worker's memory after the fight) and "cpu_seconds"; or
// {"crashed": true, "why": ...} when its worker died running it.
std::vector<nlohmann::json> RunFightPool(const std::vector<FightPlan>& plans,
                                         const SessionOptions& base, const PoolOptions& options);

// The cores this machine offers (at least 1).
int CoreCount();

}  // namespace aloft::sim
