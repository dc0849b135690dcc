#pragma once
// Starting a fight straight from the command line: once the game state exists (it is created by
// the first scene), its selection is written through the reflection registry and the fight scene
// is loaded. The heroes must be ones the roster holds: `refusal` says why one is not.

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace aloft {
class Engine;
}

namespace aloft::sim {

struct FightChoice {
  std::optional<int> hero, opponent, arena;
  std::string mode;        // story | tournament | versus | practice, or empty
  std::string difficulty;  // easy | normal | hell | impossible, or empty
  bool wanted() const { return hero || opponent || arena || !mode.empty() || !difficulty.empty(); }
};

// The fight options shared by `aloft` and `aloft-sim play`: --hero, --opponent, --arena,
// --mode, --difficulty.
void AddFightOptions(CLI::App& app, FightChoice& choice);

// Empty when the roster holds the chosen heroes; otherwise the message that refuses them
// ("--hero 41: the roster has no hero 41; the roster holds heroes 1-4").
std::string RefuseFightChoice(Engine& engine, const FightChoice& choice);

class FightSetup {
 public:
  explicit FightSetup(FightChoice choice) : choice_(std::move(choice)) {}
  // Call after every frame; returns true once the fight has been asked for (or given up on).
  bool step(Engine& engine);
  bool done() const { return done_; }

 private:
  bool apply(Engine& engine, std::string& error);
  FightChoice choice_;
  int waited_ = 0;
  bool done_ = false;
};

}  // namespace aloft::sim
