#include "apps/sim/FightCommand.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>

#include "apps/sim/FightSetup.h"
#include "apps/sim/FreshDataDir.h"
#include "fighter/player/PlayerBot.h"

namespace aloft::sim {

void AddFightSpecOptions(CLI::App& app, FightSpec& spec, const std::string& lengthOption) {
  app.add_option("--hero", spec.hero, "the player's hero (a roster index)")->capture_default_str();
  app.add_option("--opponent", spec.opponent, "the opponent (a roster index)")
      ->capture_default_str();
  app.add_option("--arena", spec.arena, "the arena index (0-9)")
      ->check(CLI::Range(0, 9))
      ->capture_default_str();
  app.add_option("--mode", spec.mode, "story, tournament, versus or practice")
      ->check(CLI::IsMember({"story", "tournament", "versus", "practice"}))
      ->capture_default_str();
  app.add_option("--difficulty", spec.difficulty, "easy, normal, hell or impossible")
      ->check(CLI::IsMember({"easy", "normal", "hell", "impossible"}))
      ->capture_default_str();
  app.add_option("--bot", spec.bot, "the player bot's style")
      ->check(CLI::IsMember(PlayerBot::Styles()))
      ->capture_default_str();
  app.add_option(lengthOption, spec.maxSeconds, "longest fight, in fight seconds")
      ->capture_default_str();
}

std::string RefuseFightSpec(const FightSpec& spec, const SessionOptions& options,
                            const std::string& lengthOption) {
  if (!std::isfinite(spec.maxSeconds) || spec.maxSeconds < 0) {
    char text[160];
    std::snprintf(text, sizeof text, "%s %g: a fight cannot last less than 0 seconds",
                  lengthOption.c_str(), spec.maxSeconds);
    return text;
  }
  FightChoice choice;
  choice.hero = spec.hero;
  choice.opponent = spec.opponent;
  // Only the roster is read: a fight that is refused leaves no data folder behind.
  SessionOptions rosterOnly = options;
  FreshDataDir fresh;
  if (rosterOnly.dataDir.empty()) rosterOnly.dataDir = fresh.create();
  GameSession session(rosterOnly);
  return RefuseFightChoice(session.engine(), choice);
}

int RunFightCommand(FightSpec spec, const SessionOptions& options,
                    const std::string& lengthOption) {
  spec.seed = options.seed;
  if (std::string refused = RefuseFightSpec(spec, options, lengthOption); !refused.empty()) {
    std::fprintf(stderr, "aloft-sim: %s\n", refused.c_str());
    return 2;
  }
  const FightResult result = RunHeadlessFight(spec, options);
  std::printf("%s\n", FightResultJson(spec, result).dump(2).c_str());
  return 0;
}

}  // namespace aloft::sim
