// Heroes bought in the menu: with coins (the shortage panel one coin short, the exact price
// leaving 0), and with videos (the fifth of five unlocks), each saved before its panel shows.
#include <gtest/gtest.h>

#include <memory>

#include "economy/AdsManager.h"
#include "economy/shop.h"
#include "menu/CharacterSelection.h"
#include "menu/Character_info.h"
#include "menu/MainMenuController.h"
#include "platform/ads/ScriptedAdsService.h"
#include "platform/core/Engine.h"
#include "platform/services/Settings.h"
#include "state/GameManager.h"
#include "unit/state/GameStateLaunch.h"

namespace aloft::state_test {
namespace {

// Makes menu purchases in a launched game session and checks them in the GameManager's fields, the
// panels and the stored settings. The fixture loads the menu, makes sure a hero picker and a
// roster exist, and prices hero 21 in coins and hero 22 in videos. Each test then points the
// picker's Index at a hero and acts through the shop or the AdsManager. They are reached through
// static instances, so the menu must be loaded before a test touches them.
class HeroPurchaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session = launch.launch();
    Engine& e = session->engine();
    e.loadSceneNow("menu");
    e.runFrame(kFrame);
    game().PlayingForfirstTime_M = false;
    // The hero picker and the roster records the purchases read.
    if (!CharacterSelection::instance || !Character_info::instance) {
      // Holds only what the menu scene didn't supply; an instance that already exists is kept.
      GameObject& pickers = e.createObject("Test pickers");
      if (!CharacterSelection::instance)
        CharacterSelection::instance = &pickers.addComponent<CharacterSelection>();
      if (!Character_info::instance)
        Character_info::instance = &pickers.addComponent<Character_info>();
    }
    auto& roster = Character_info::instance->CHARACTER_INFO;
    // Makes indices 0 to 40 valid before 21 and 22 are written; a longer roster is never cut.
    if (roster.size() < 41) roster.resize(41);
    roster[21].price_Type = "COIN";
    roster[21].Price_Amount = 800;
    roster[22].price_Type = "VIDEO_ADS";
    roster[22].Price_Amount = 5;
    e.runFrame(kFrame);
  }
  GameManager& game() { return *GameManager::instance; }
  shop& store() { return *shop::instance; }

  // Declared before the session it launches, so it is destroyed after it.
  GameStateLaunch launch;
  std::unique_ptr<GameSession> session;
};

TEST_F(HeroPurchaseTest, OneCoinShortShowsTheShortagePanelAndTheExactPriceBuysAndSaves) {
  CharacterSelection::instance->Index = 21;
  game().CoinCount_M = 799;
  // 799 against a price of 800: the refusal must leave both the coins and the lock as they were.
  store().BuyCharaterWIthCoins();
  EXPECT_EQ(store().warnning->text, "NOT ENOUGH COIN");
  EXPECT_EQ(store().buy_item_from_ADS_txt->text, "320");
  EXPECT_FALSE(game().UnLockHeros_M[21]);
  EXPECT_EQ(game().CoinCount_M, 799);

  game().CoinCount_M = 800;
  // Having exactly the price is enough: 800 - 800 leaves 0.
  store().BuyCharaterWIthCoins();
  EXPECT_EQ(game().CoinCount_M, 0);
  EXPECT_TRUE(game().UnLockHeros_M[21]);
  EXPECT_EQ(game().CharacterSelectedIndexPlayer, 21);
  EXPECT_TRUE(MainMenuController::instance->CharacterUnlockPenal_Claim->activeSelf());
  // What the save holds now, as a restart reads it.
  game().CoinCount_M = 12345;
  // Memory held 12345 just before, so the 0 below can only come from the save. The unlock flag
  // wasn't cleared first; its check shows that loading keeps the hero.
  game().LocalLoadData();
  EXPECT_EQ(game().CoinCount_M, 0);
  EXPECT_TRUE(game().UnLockHeros_M[21]);
}

TEST_F(HeroPurchaseTest, TheFourthVideoOnlyCountsAndTheFifthUnlocksAndSelects) {
  Engine& e = session->engine();
  auto* ads = dynamic_cast<ScriptedAdsService*>(&e.ads());
  ASSERT_NE(ads, nullptr);
  // Both outcomes are set before the frame below, so the service has its script when the first
  // video is needed.
  ads->setLoadOutcome("Rewarded_Android", ScriptedAdsService::Outcome::Ok);
  ads->setShowOutcome("Rewarded_Android", ScriptedAdsService::Outcome::Completed);
  e.runFrame(kFrame);
  CharacterSelection::instance->Index = 22;
  // The stored count and the shop's own count both start at 3, and Temp_Button_id names the same
  // key. The first video makes it 4, still short of the price of 5; the second reaches it.
  e.settings().setInt("TALLUM", 3);
  store().CharacterCurruntVideoCount = 3;
  game().Temp_Button_id = "TALLUM";

  AdsManager::Instance->ShowReawardedVideoAds();
  // The reward is checked only after a frame has run.
  e.runFrame(kFrame);
  EXPECT_EQ(e.settings().getInt("TALLUM"), 4);
  EXPECT_FALSE(game().UnLockHeros_M[22]);

  e.runFrame(kFrame);  // the next video loads
  AdsManager::Instance->ShowReawardedVideoAds();
  e.runFrame(kFrame);
  EXPECT_EQ(e.settings().getInt("TALLUM"), 5);
  EXPECT_TRUE(game().UnLockHeros_M[22]);
  EXPECT_EQ(game().CharacterSelectedIndexPlayer, 22);
  EXPECT_TRUE(MainMenuController::instance->CharacterUnlockPenal_Claim->activeSelf());
  EXPECT_FALSE(MainMenuController::instance->buy_character_penal->activeSelf());
  game().LocalLoadData();
  EXPECT_TRUE(game().UnLockHeros_M[22]);
}

TEST_F(HeroPurchaseTest,
       ATrialOnTheOpponentSideLastsFifteenMinutesAndNoVideoMeansAThreeMinuteWait) {
  Engine& e = session->engine();
  ASSERT_TRUE(store().CanTrailTheCharacter);
  CharacterSelection& picker = *CharacterSelection::instance;
  // These two flags choose the side: the trial hero ends up in EnemySelectedIndex.
  picker.Player = false;
  picker.Enemy = true;
  picker.Index = 9;
  picker.tempChIndex_charceterselction = 9;
  game().Temp_Button_id = "HeroTrialVideo";
  // No video loaded: the wait, the message, no hero.
  AdsManager::Instance->ShowReawardedVideoAds();
  EXPECT_FLOAT_EQ(store().TimerInsec_for_TrailCharacter, 180);
  EXPECT_TRUE(store().IfAdsIsNotAvailble);
  EXPECT_EQ(e.settings().getInt("NOADS"), 1);
  EXPECT_EQ(game().TempCharacterIndex, 0);
  EXPECT_EQ(MainMenuController::instance->NoInternetPenalTxtAndWarningText->text,
            AdsManager::kVideoNotAvailableForTrial);
  // 543 steps of a third of a second make 181 s, one second past the 180 s wait, so rounding in
  // the steps can't decide the result.
  for (int i = 0; i < 3 * 181; ++i) e.runFrame(1.0 / 3);
  EXPECT_TRUE(store().CanTrailTheCharacter);

  // With a video: hero 9, still locked, is the opponent until the 900 s are over.
  store().TrailingTheCharacter();
  EXPECT_EQ(game().EnemySelectedIndex, 9);
  EXPECT_EQ(game().TempCharacterIndex, 9);
  // A trial lends the hero without unlocking it.
  EXPECT_FALSE(game().UnLockHeros_M[9]);
  EXPECT_EQ(e.settings().getInt("NOADS"), 0);
  // 2697 steps make 899 s, just inside the trial; the six steps after the checks bring it to 901
  // s, just past the end.
  for (int i = 0; i < 3 * 899; ++i) e.runFrame(1.0 / 3);
  EXPECT_EQ(game().TempCharacterIndex, 9);
  EXPECT_FALSE(store().CanTrailTheCharacter);
  for (int i = 0; i < 3 * 2; ++i) e.runFrame(1.0 / 3);
  EXPECT_EQ(game().TempCharacterIndex, 0);
  EXPECT_TRUE(store().CanTrailTheCharacter);
}

}  // namespace
}  // namespace aloft::state_test
