/*
 * Binds command-line flags to a FightPlan, checks the plan and runs one fight from it.
 * RunFightCommand takes the seed from the session options, lets RefuseFightPlan vet the length and
 * the heroes, and only then starts the fight, so a refused plan prints no JSON.
 */
#include "apps/sim/FightCommand.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>

#include "apps/sim/FightSetup.h"
#include "apps/sim/FreshDataDir.h"
#include "fighter/player/PlayerBot.h"

namespace aloft::sim {

// The option library keeps references to the plan's fields and writes them when it parses, so plan
// must outlive that. The defaults shown in the help are the values plan holds at this call.
void AddFightPlanOptions(CLI::App& app, FightPlan& plan, const std::string& lengthOption) {
  app.add_option("--hero", plan.hero, "the player's hero (a roster index)")->capture_default_str();
  app.add_option("--opponent", plan.opponent, "the opponent (a roster index)")
      ->capture_default_str();
  app.add_option("--arena", plan.arena, "the arena index (0-9)")
      ->check(CLI::Range(0, 9))
      ->capture_default_str();
  app.add_option("--mode", plan.mode, "story, tournament, versus or practice")
      ->check(CLI::IsMember({"story", "tournament", "versus", "practice"}))
      ->capture_default_str();
  app.add_option("--difficulty", plan.difficulty, "easy, normal, hell or impossible")
      ->check(CLI::IsMember({"easy", "normal", "hell", "impossible"}))
      ->capture_default_str();
  app.add_option("--bot", plan.bot, "the player bot's style")
      ->check(CLI::IsMember(PlayerBot::Styles()))
      ->capture_default_str();
  app.add_option(lengthOption, plan.maxSeconds, "longest fight, in fight seconds")
      ->capture_default_str();
}

std::string RefuseFightPlan(const FightPlan& plan, const SessionOptions& options,
                            const std::string& lengthOption) {
  // NaN would slip past the comparison with 0, hence the finite test; a length of 0 is accepted.
  if (!std::isfinite(plan.maxSeconds) || plan.maxSeconds < 0) {
    char text[160];
    std::snprintf(text, sizeof text, "%s %g: a fight cannot last less than 0 seconds",
                  lengthOption.c_str(), plan.maxSeconds);
    return text;
  }
  FightChoice choice;
  choice.hero = plan.hero;
  choice.opponent = plan.opponent;
  // Only the roster is read: a fight that is refused leaves no data folder behind.
  SessionOptions rosterOnly = options;
  FreshDataDir fresh;
  // A data folder named in the options is used as it is; a temporary one is made when none is
  // given.
  if (rosterOnly.dataDir.empty()) rosterOnly.dataDir = fresh.create();
  GameSession session(rosterOnly);
  return RefuseFightChoice(session.engine(), choice);
}

int RunFightCommand(FightPlan plan, const SessionOptions& options,
                    const std::string& lengthOption) {
  plan.seed = options.seed;
  if (std::string refused = RefuseFightPlan(plan, options, lengthOption); !refused.empty()) {
    std::fprintf(stderr, "aloft-sim: %s\n", refused.c_str());
    return 2;
  }
  const FightResult result = RunHeadlessFight(plan, options);
  std::printf("%s\n", FightResultJson(plan, result).dump(2).c_str());
  return 0;
}

}  // namespace aloft::sim
