// The opening of a fight: names, portraits, boosters, banners and opening sounds.
#include <gtest/gtest.h>

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "support/LogCheck.h"
#include "unit/match/MatchFixture.h"

namespace matchtest {
namespace {

using MatchStart = MatchFixture;

TEST_F(MatchStart, ShowsTheNamesAndPortraitsOfTheChosenFighters) {
  Versus();
  game->CharacterSelectedIndexPlayer = 3;
  game->EnemySelectedIndex = 4;
  StartFight();
  EXPECT_EQ(match->PlayerName->text, "Ryu");
  EXPECT_EQ(match->EnemyName->text, "Kage");
  EXPECT_EQ(match->Player_DP->sprite.name, "portrait/hestan");
  EXPECT_EQ(match->Enemy_DP->sprite.name, "portrait/palmyr");
  EXPECT_EQ(GamePlayManeger::instance.get(), match);
  EXPECT_EQ(engine->time().targetFrameRate, 60);
  EXPECT_EQ(engine->time().vSyncCount, 0);
}

TEST_F(MatchStart, StoryOpponentsShowTheHenchmanPortrait) {
  Story(3);
  game->EnemySelectedIndex = 12;
  game->HinchMen_DP.name = "henchman 40";
  StartFight();
  EXPECT_EQ(match->Enemy_DP->sprite.name, "henchman 40");
}

TEST_F(MatchStart, HealthAndChakraBoostersApplyOnce) {
  Versus();
  game->HealthBooster = true;
  game->fullChakra = true;
  StartFight();
  EXPECT_FLOAT_EQ(playerHealth->Current_health, 130);
  EXPECT_FLOAT_EQ(healthBar->value, 1);  // 1.3 of the maximum, held at the bar's end
  EXPECT_FLOAT_EQ(chakra->Chakra, 250);
  EXPECT_FLOAT_EQ(chakraBar->value, 1);
  EXPECT_EQ(chakraText->text, "250");
  Seconds(1);
  EXPECT_FLOAT_EQ(playerHealth->Current_health, 130);
}

TEST_F(MatchStart, WithoutBoostersNothingIsAdded) {
  Versus();
  StartFight();
  EXPECT_FLOAT_EQ(playerHealth->Current_health, 100);
  EXPECT_FLOAT_EQ(chakra->Chakra, 100);
  EXPECT_EQ(chakraText->text, "");
}

TEST_F(MatchStart, ReadyAndFightBannersComeAndGoByThemselves) {
  Versus();
  StartFight();
  EXPECT_FALSE(Shown("Ready banner"));
  Seconds(1.05);
  EXPECT_TRUE(Shown("Ready banner"));
  EXPECT_EQ(Object("Ready banner").getComponent<aloft::Animator>()->currentState(), "ready");
  EXPECT_FALSE(Shown("Fight banner"));
  Seconds(0.9);                         // 1.95 s in
  EXPECT_FALSE(Shown("Ready banner"));  // its animation's last frame hid it
  EXPECT_TRUE(Shown("Fight banner"));
  EXPECT_EQ(Object("Fight banner").getComponent<aloft::Animator>()->currentState(), "fight");
  Seconds(1);
  EXPECT_FALSE(Shown("Fight banner"));
}

TEST_F(MatchStart, OpeningSoundsAreRemovedAfterThreeSeconds) {
  Versus();
  StartFight();
  Seconds(2.9);
  EXPECT_TRUE(match->a && match->b);
  Seconds(0.2);
  EXPECT_FALSE(match->a);
  EXPECT_FALSE(match->b);
}

TEST_F(MatchStart, ASecondMatchManagerRemovesItselfWithoutBoostingAgain) {
  Versus();
  game->HealthBooster = true;
  StartFight();
  aloft::Ref<aloft::GameObject> second =
      &engine->instantiate(engine->content().resource("Fight/Match"));
  Frames(2);
  EXPECT_FALSE(second);
  EXPECT_EQ(GamePlayManeger::instance.get(), match);
  EXPECT_FLOAT_EQ(playerHealth->Current_health, 130);
}

// A match manager with no game state, fighters or panels (a scene put together by hand) does
// nothing harmful, whatever a button or an animation event calls on it.
TEST(MatchAlone, EveryOperationIsHarmless) {
  aloft::test::TempDir tmp;
  aloft::Engine engine({ALOFT_SOURCE_DIR "/assets", tmp.path()});
  auto& match = engine.createObject("Match").addComponent<GamePlayManeger>();
  engine.runFrames(2);
  // Restarting reloads the active scene, and this engine has none loaded.
  aloft::test::ExpectLog noScene("no scene named '' in the build list");
  for (const aloft::OperationInfo& op : match.typeInfo().operations) {
    const aloft::Value argument =
        op.arg == aloft::ArgKind::String ? aloft::Value("x") : aloft::Value();
    EXPECT_TRUE(aloft::Engine::callOperation(match, op.name, argument)) << op.name;
  }
  // Leaving for the menu was among them.
  engine.runFrame(1.0 / 60.0);
  EXPECT_EQ(engine.activeSceneName(), "menu");
}

}  // namespace
}  // namespace matchtest
