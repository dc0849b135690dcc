#pragma once
// A computer player for the player's side of a fight, for headless fights, balance runs and
// soaks. It plays only through what a person touches: it holds the joystick axes and presses
// and lets go of the shown on-screen fight buttons through the input layer, deciding a few
// times a second from what the screen shows (where both fighters are, the chakra meter).
// Styles: "aggressive" closes in and strikes, "defensive" keeps a middle distance, shields
// and strikes back, "zoner" keeps away and fires techniques and stars, "random" mashes.
// Its choices come from its own generator, seeded, so a fight with the same seed plays the same.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/services/Random.h"

class touchControl;

class PlayerBot : public aloft::Component {
 public:
  std::string style = "aggressive";
  int seed = 1;
  int thinkEveryFrames = 6;  // a person's reaction: about a tenth of a second
  // What it has done (read by tests and the fight's result).
  int presses = 0;
  int decisions = 0;

  static const std::vector<std::string>& Styles();
  static bool IsStyle(std::string_view name);

  void start() override;
  void update() override;

 private:
  enum Button { Strike, Shield, Charge, SmallTechnique, BigTechnique, Star, Teleport, Transform };
  static constexpr int kButtonCount = 8;

  struct Held {
    aloft::Ref<aloft::GameObject> button;
    int framesLeft = 0;
  };

  struct View {
    aloft::Vec2 toEnemy;  // from the player to the enemy
    float distance = 0;
    float chakra = 0, maxChakra = 0;
    float smallCost = 0, bigCost = 0;
  };

  bool see(View& view);
  void decide(const View& view);
  void decideAggressive(const View& view);
  void decideDefensive(const View& view);
  void decideZoner(const View& view);
  void decideRandom();
  // Keeps at `distance` from the enemy: toward when farther, away when nearer.
  void keepAt(const View& view, float distance, float slack);
  void steer(aloft::Vec2 axes);
  void press(Button button, int frames = 1);
  bool chance(float p);
  aloft::GameObject* shownButton(Button button);
  void findButtons();
  void releaseDue();

  aloft::RandomSource random_;
  std::vector<aloft::Ref<touchControl>> buttons_;
  std::vector<Held> held_;
  aloft::Ref<aloft::GameObject> player_, enemy_;
  int frame_ = 0;
};
