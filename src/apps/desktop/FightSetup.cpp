/*
 * Starts a fight with preselected options by writing them into the game manager by member name and
 * then loading the fight scene. The caller steps it after each frame until it reports done; while
 * the manager does not exist yet, a step only waits. If the wait runs out or a write fails, a
 * message is printed and the scene is loaded all the same.
 */
#include "apps/desktop/FightSetup.h"

#include <cstdio>

#include "apps/sim/PathResolver.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"

namespace aloft::desktop {

namespace {

constexpr int kFramesToWaitForGameState = 3;

bool Write(Engine& engine, const std::string& member, const Value& value, std::string& error) {
  sim::PathResolver resolver(engine);
  sim::Target target;
  const std::string path = "GameManager.instance." + member;
  if (!resolver.resolve(path, target, error)) return false;
  // A member can resolve and yet have no setter, or the setter can refuse the value; both give the
  // same error.
  if (!target.set || !target.set(value)) {
    error = path + " cannot be set";
    return false;
  }
  return true;
}

// Probes one member by resolving it. The error text is dropped, because failing is normal in the
// first frames.
bool GameStateExists(Engine& engine) {
  sim::PathResolver resolver(engine);
  sim::Target target;
  std::string error;
  return resolver.resolve("GameManager.instance.stageSelected_index_M", target, error);
}

}  // namespace

bool FightSetup::apply(Engine& engine, std::string& error) {
  bool ok = true;
  auto set = [&](const char* member, const Value& v) {
    // After a failed write the rest are skipped, so the error keeps the first reason; values
    // already written stay.
    if (ok) ok = Write(engine, member, v, error);
  };
  // A fight asked for on the command line is not the first-run tutorial.
  set("PlayingForfirstTime_M", Value(false));
  // The optional is tested for presence, so index 0 is written too.
  if (choice_.hero) set("CharacterSelectedIndexPlayer", Value(static_cast<double>(*choice_.hero)));
  if (choice_.opponent) set("EnemySelectedIndex", Value(static_cast<double>(*choice_.opponent)));
  if (choice_.arena) set("stageSelected_index_M", Value(static_cast<double>(*choice_.arena)));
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
  if (done_ || !choice_.wanted()) return done_ = true;
  // With a limit of 3, the first two misses return false and the third gives up. A state found in
  // time leaves the counter below the limit, which the next test relies on.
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

}  // namespace aloft::desktop
