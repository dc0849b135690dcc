/*
 * Turns the fight options of the command line into writes on the game state. The options fill a
 * FightChoice, RefuseFightChoice checks its heroes against the roster, and FightSetup carries it
 * into the running engine. step is called once a frame: it waits until the game state can be
 * reached, writes the choice once, asks for the fight scene and from then on reports done. Each
 * write goes through a PathResolver path below GameManager.instance.
 */
#include "apps/sim/FightSetup.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "apps/sim/PathResolver.h"
#include "menu/Roster.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"

namespace aloft::sim {

namespace {

// With 3, two calls of step without a game state return false and the third goes on without it.
constexpr int kFramesToWaitForGameState = 3;

// The path is resolved anew for every write. A member that resolves but has no setter, or whose
// setter refuses the value, ends in the same "cannot be set" error.
bool Write(Engine& engine, const std::string& member, const Value& value, std::string& error) {
  sim::PathResolver resolver(engine);
  sim::Target target;
  const std::string path = "GameManager.instance." + member;
  if (!resolver.resolve(path, target, error)) return false;
  if (!target.set || !target.set(value)) {
    error = path + " cannot be set";
    return false;
  }
  return true;
}

// Resolving one known member is the test: it fails while the instance reference is empty. The
// error text is dropped because absence is expected in the first frames.
bool GameStateExists(Engine& engine) {
  sim::PathResolver resolver(engine);
  sim::Target target;
  std::string error;
  return resolver.resolve("GameManager.instance.stageSelected_index_M", target, error);
}

}  // namespace

// An option that is not given leaves its field empty, which later means "leave the game's own
// value". The hero indices have no range here, since the roster needs an engine; RefuseFightChoice
// checks them.
void AddFightOptions(CLI::App& app, FightChoice& fight) {
  app.add_option("--hero", fight.hero,
                 "start a fight with this hero (a roster index; a wrong one lists the valid)");
  app.add_option("--opponent", fight.opponent, "the opponent's roster index");
  app.add_option("--arena", fight.arena, "the arena index (0-9)")->check(CLI::Range(0, 9));
  app.add_option("--mode", fight.mode, "story, tournament, versus or practice")
      ->check(CLI::IsMember({"story", "tournament", "versus", "practice"}));
  app.add_option("--difficulty", fight.difficulty, "easy, normal, hell or impossible")
      ->check(CLI::IsMember({"easy", "normal", "hell", "impossible"}));
}

std::string RefuseFightChoice(Engine& engine, const FightChoice& choice) {
  // The roster is not read when no hero was chosen.
  if (!choice.hero && !choice.opponent) return "";
  const Roster roster = GameRoster(engine);
  // The player's hero is checked first, so when both are wrong just that one is reported.
  for (auto [option, index] : {std::pair{"--hero", choice.hero}, {"--opponent", choice.opponent}})
    if (index)
      if (std::string why = roster.refusal(*index); !why.empty())
        return std::string(option) + " " + std::to_string(*index) + ": " + why;
  return "";
}

bool FightSetup::apply(Engine& engine, std::string& error) {
  bool ok = true;
  auto set = [&](const char* member, const Value& v) {
    // After a failed write the later ones are skipped, so error keeps the first failure. Writes
    // made before it stay.
    if (ok) ok = Write(engine, member, v, error);
  };
  // A fight asked for on the command line is not the first-run tutorial.
  set("PlayingForfirstTime_M", Value(false));
  // The names the fight shows, as the fight button records them from the roster.
  const Roster roster = GameRoster(engine);
  if (choice_.hero) {
    set("CharacterSelectedIndexPlayer", Value(static_cast<double>(*choice_.hero)));
    // The index is written even when the roster does not know it; the name is then left as it was.
    if (const RosterHero* h = roster.hero(*choice_.hero)) set("PlayerDisplayName", Value(h->name));
  }
  if (choice_.opponent) {
    set("EnemySelectedIndex", Value(static_cast<double>(*choice_.opponent)));
    if (const RosterHero* h = roster.hero(*choice_.opponent))
      set("EnemyDisPlayName", Value(h->name));
  }
  if (choice_.arena) set("stageSelected_index_M", Value(static_cast<double>(*choice_.arena)));
  // All four flags are written, so "versus" also clears a story, tournament or practice flag set
  // earlier. An empty mode touches none.
  if (!choice_.mode.empty()) {
    set("ComingFromeStoryMode", Value(choice_.mode == "story"));
    set("ComingFromeTornament", Value(choice_.mode == "tournament"));
    set("ComingFromVSMove", Value(choice_.mode == "versus"));
    set("ComingFromePracticeMode", Value(choice_.mode == "practice"));
  }
  if (!choice_.difficulty.empty()) {
    set("Easy", Value(choice_.difficulty == "easy"));
    set("Normal", Value(choice_.difficulty == "normal"));
    set("Hell", Value(choice_.difficulty == "hell"));
    set("Impossible", Value(choice_.difficulty == "impossible"));
  }
  return ok;
}

bool FightSetup::step(Engine& engine) {
  // With nothing chosen this is done at once and no scene is loaded.
  if (done_ || !choice_.wanted()) return done_ = true;
  // The count grows only while the state is absent; a state found on the third call still gets the
  // choice, as waited_ is then 2.
  if (!GameStateExists(engine) && ++waited_ < kFramesToWaitForGameState) return false;
  std::string error;
  if (waited_ >= kFramesToWaitForGameState)
    std::fprintf(stderr,
                 "aloft: the first scene made no game state; the fight starts with defaults\n");
  else if (!apply(engine, error))
    std::fprintf(stderr, "aloft: cannot set the fight up: %s\n", error.c_str());
  engine.loadScene("fight");
  return done_ = true;
}

}  // namespace aloft::sim
