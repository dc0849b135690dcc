#pragma once
// Starting a fight straight from the command line: once the game state exists (it is created by
// the first scene), its selection is written through the reflection registry and the fight scene
// is loaded.

#include <optional>
#include <string>

namespace aloft {
class Engine;
}

namespace aloft::desktop {

struct FightChoice {
  std::optional<int> hero, opponent, arena;
  std::string mode;        // story | tournament | versus | practice, or empty
  std::string difficulty;  // easy | normal | hell | impossible, or empty
  bool wanted() const { return hero || opponent || arena || !mode.empty() || !difficulty.empty(); }
};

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

}  // namespace aloft::desktop
