// The player bot plays only through what a person touches: the joystick axes and the shown
// on-screen buttons. With the buttons off the screen it cannot strike, charge or fire, though it
// still flies; with them shown its presses land as strikes and techniques.
#include <gtest/gtest.h>

#include "apps/sim/GameSession.h"
#include "apps/sim/HeadlessFight.h"
#include "combat/DamageLedger.h"
#include "fighter/player/PlayerBot.h"
#include "fighter/player/touchControl.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "support/TempDir.h"

namespace {

// Plays twelve-second headless fights with a PlayerBot in the scene and judges it by its presses,
// its steering, the distance covered and the damage dealt. RunBot builds a new session for each
// call and returns these as a BotRun, which the tests check style by style.
constexpr const char* kGameAssets = ALOFT_SOURCE_DIR "/assets";

struct BotRun {
  int presses = 0;
  double damageToEnemy = 0;
  float travelled = 0;
  bool steered = false;
};

BotRun RunBot(const std::string& style, bool buttonsShown) {
  // Declared before the session, so the data directory outlives it.
  aloft::test::TempDir data;
  aloft::SessionOptions options;
  options.assetsDir = kGameAssets;
  options.dataDir = data.str();
  aloft::GameSession session(options);
  aloft::sim::PrepareFightSession(session);
  aloft::Engine& engine = session.engine();
  aloft::sim::FightPlan plan;
  plan.difficulty = "easy";
  EXPECT_TRUE(aloft::sim::BringUpFight(engine, plan));
  // The true argument includes inactive children, so buttons that are hidden at this point are
  // covered too.
  if (!buttonsShown)
    for (const auto& root : engine.roots())
      for (auto* button : root->getComponentsInChildren<touchControl>(true))
        button->gameObject().setActive(false);
  // Cleared after the fight is up and before the bot exists, so the total holds only this run's
  // damage.
  aloft::CurrentDamageTally() = {};
  auto& bot = engine.createObject("Player bot").addComponent<PlayerBot>();
  bot.style = style;
  aloft::GameObject* player = engine.findWithTag("Player");
  const aloft::Vec3 start = player->transform().position();
  BotRun run;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    engine.runFrame(1.0 / 60.0);
    // Sampled after each frame and kept once true, so a single frame of steering is enough.
    run.steered |=
        engine.input().axisRaw("Horizontal") != 0 || engine.input().axisRaw("Vertical") != 0;
  }
  run.presses = bot.presses;
  for (double d : aloft::CurrentDamageTally().toEnemy) run.damageToEnemy += d;
  // Straight-line distance from start to end, not the length of the path: a bot that circles back
  // scores low.
  run.travelled = aloft::Distance(player->transform().position(), start);
  return run;
}

TEST(PlayerBot, WithoutShownButtonsItOnlyFlies) {
  for (const std::string& style : PlayerBot::Styles()) {
    SCOPED_TRACE(style);
    const BotRun run = RunBot(style, false);
    EXPECT_EQ(run.presses, 0);
    EXPECT_EQ(run.damageToEnemy, 0);
    EXPECT_TRUE(run.steered);
    EXPECT_GT(run.travelled, 1.0f);
  }
}

TEST(PlayerBot, ItsPressesOnTheShownButtonsHurtTheEnemy) {
  for (const std::string& style : {std::string("aggressive"), std::string("zoner")}) {
    SCOPED_TRACE(style);
    const BotRun run = RunBot(style, true);
    EXPECT_GT(run.presses, 0);
    EXPECT_GT(run.damageToEnemy, 0);
  }
}

}  // namespace
