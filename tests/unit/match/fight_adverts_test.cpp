// The fight's advert buttons while no advert is ever loaded: each stores its id, interstitials
// go straight on with what they interrupted, rewarded videos take their decline path. Also the
// advert manager's singleton, and that the buttons use the menu's id table.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "economy/AdsManager.h"
#include "platform/core/Time.h"
#include "unit/match/MatchFixture.h"

namespace matchtest {
namespace {

using FightAdverts = MatchFixture;

TEST_F(FightAdverts, RestartReloadsTheFightAtOnce) {
  Versus();
  StartFight();
  Click("HUD/Pause button");
  Click("Pause panel/Frame/Restart button");
  // Entries 20 to 25 of the table belong to the fight's buttons: 20 restarts, 21 resumes, 22 opens
  // the controls, 23 leaves for the menu and 24 asks for the revive.
  EXPECT_EQ(game->Temp_Button_id, game->Button_ID[20]);
  EXPECT_TRUE(Shown("Loading screen"));
  EXPECT_FLOAT_EQ(aloft::Time::timeScale(), 1);
  EXPECT_TRUE(SwitchingTo(kTestScene));
  // The test scene was active before the click too, so its name alone proves no reload. The match
  // being gone does.
  EXPECT_FALSE(GamePlayManeger::instance);
  EXPECT_EQ(game->Temp_Button_id, game->Button_ID[20]);  // no advert ran, so nothing cleared
}

TEST_F(FightAdverts, MainMenuLeavesForTheMenu) {
  Versus();
  StartFight();
  Click("HUD/Pause button");
  Click("Pause panel/Frame/Main menu button");
  EXPECT_EQ(game->Temp_Button_id, game->Button_ID[23]);
  EXPECT_TRUE(Shown("Loading screen"));
  EXPECT_TRUE(SwitchingTo("menu"));
}

TEST_F(FightAdverts, ResumeAndControlsGoOnAtOnce) {
  Versus();
  StartFight();
  Click("HUD/Pause button");
  Click("Pause panel/Frame/Controls button");
  EXPECT_EQ(game->Temp_Button_id, game->Button_ID[22]);
  EXPECT_TRUE(Shown("Controls panel"));
  Click("Controls panel/Frame/Close button");
  Click("Pause panel/Frame/Resume button");
  EXPECT_EQ(game->Temp_Button_id, game->Button_ID[21]);
  // 0.3 s is 18 frames, time for the pause panel to close after the click.
  Seconds(0.3);
  EXPECT_FALSE(Shown("Pause panel"));
  EXPECT_FLOAT_EQ(aloft::Time::timeScale(), 1);
}

TEST_F(FightAdverts, WithoutAnAdvertManagerTheButtonsStillWork) {
  Versus();
  StartFight();
  // The fixture's constructor made this manager. Instance turns false once the object is gone,
  // which the frame below completes and the ASSERT confirms before any button is pressed.
  engine->destroy(AdsManager::Instance->gameObject());
  Frames(1);
  ASSERT_FALSE(AdsManager::Instance);
  Click("HUD/Pause button");
  Click("Pause panel/Frame/Controls button");
  EXPECT_TRUE(Shown("Controls panel"));
  playerHealth->dead = true;
  Click("Controls panel/Frame/Close button");
  Click("Pause panel/Frame/Resume button");
  // Leaves room for the pause to end and for the game over panel, which comes about 1.2 s after a
  // knock-out.
  Seconds(1.6);
  Click("Game over panel/Frame/Revive button");
  EXPECT_TRUE(Shown("Revive declined panel"));
}

TEST_F(FightAdverts, AnIdThatIsNoFightButtonDoesNothing) {
  Versus();
  StartFight();
  Click("HUD/Pause button");
  // These entries lie on both sides of the fight's range of 20 to 25. Each id is offered to the
  // interstitial and the rewarded path, and neither may act on it.
  for (std::size_t entry : {0, 3, 18, 26}) {
    match->Button_id_Giver_Gameplaymanager(game->Button_ID[entry]);
    match->ShowIntertialAds_GAMEPLAYMANAGER();
    match->ShowRewardedVideoAds_GAMEPLAYMANAGER();
  }
  match->Button_id_Giver_Gameplaymanager("");
  match->ShowIntertialAds_GAMEPLAYMANAGER();
  EXPECT_FALSE(engine->hasPendingSceneSwitch());
  EXPECT_FALSE(Shown("Warning panel"));
  EXPECT_FALSE(Shown("Controls panel"));
  // The pause animation is unchanged, so no id was taken for the resume button's.
  EXPECT_EQ(match->PauseAnimator->currentState(), "pause manu");
}

// Uses its own engine because the fixture already creates a manager, which would be the first one
// here.
TEST(AdvertManager, TheFirstIsKeptAcrossLoadsAndALaterOneRemovesItself) {
  aloft::test::TempDir tmp;
  aloft::Engine engine({ALOFT_SOURCE_DIR "/assets", tmp.path()});
  AdsManager& first = engine.createObject("Ads").addComponent<AdsManager>();
  EXPECT_EQ(AdsManager::Instance.get(), &first);
  EXPECT_TRUE(first.gameObject().survivesLoads());
  // Held through a Ref, which turns false when the object is destroyed, so the check after the
  // frame touches no dead object.
  aloft::Ref<aloft::GameObject> second = &engine.createObject("Ads again");
  second->addComponent<AdsManager>();
  engine.runFrame(1.0 / 60.0);
  EXPECT_FALSE(second);
  EXPECT_EQ(AdsManager::Instance.get(), &first);
}

// Every advert button of the fight passes one of the menu's ids, at the entry that routes it.
TEST_F(FightAdverts, ButtonsUseTheMenusIdTable) {
  // The loop below reads up to entry 25, so the table needs at least 26 entries.
  ASSERT_GE(game->Button_ID.size(), 26u);
  std::set<std::string> fightIds;
  for (std::size_t entry = 20; entry <= 25; ++entry) fightIds.insert(game->Button_ID[entry]);
  // A set drops duplicates, so six members mean six distinct ids. Two buttons sharing an id could
  // not be routed apart.
  EXPECT_EQ(fightIds.size(), 6u);

  std::set<std::string> used;
  // A std::function, because the lambda calls itself by name to reach the children. The ASSERT
  // inside ends only the current call of the lambda.
  std::function<void(const aloft::GameObject&)> walk = [&](const aloft::GameObject& o) {
    if (auto* button = o.getComponent<aloft::Button>())
      for (const auto& binding : button->onClick)
        if (binding.operation == "Button_id_Giver_Gameplaymanager") {
          ASSERT_TRUE(binding.argument.isString()) << o.name();
          used.insert(binding.argument.asString());
        }
    for (const auto& child : o.children()) walk(*child);
  };
  // Walks the template and not a running copy, so StartFight is not needed.
  walk(engine->content().resource("Fight/Match"));
  // Equality works both ways: a button with a foreign id fails, and so does a fight id that no
  // button passes.
  EXPECT_EQ(used, fightIds);
}

}  // namespace
}  // namespace matchtest
