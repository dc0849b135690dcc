#pragma once
// `aloft-sim fight`: one headless fight with the player bot, its result as JSON on stdout.
// `aloft-sim play` is the same fight under its old name, its length given by `--seconds`.

#include <string>

#include "apps/sim/GameSession.h"
#include "apps/sim/HeadlessFight.h"

namespace CLI {
class App;
}

namespace aloft::sim {

// --hero, --opponent, --arena, --mode, --difficulty, --bot, --seed-less: the seed is the
// runner's own --seed. `lengthOption` names the length flag ("--max-seconds" or "--seconds").
void AddFightPlanOptions(CLI::App& app, FightPlan& plan, const std::string& lengthOption);

// Empty when the plan can be fought; otherwise the refusal ("--hero 41: the roster has no
// hero 41; ...", "--max-seconds -1: a fight cannot last less than 0 seconds").
std::string RefuseFightPlan(const FightPlan& plan, const SessionOptions& options,
                            const std::string& lengthOption);

// Runs the fight and prints its result; 0, or 2 with the refusal on stderr.
int RunFightCommand(FightPlan plan, const SessionOptions& options, const std::string& lengthOption);

}  // namespace aloft::sim
