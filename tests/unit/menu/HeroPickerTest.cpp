// The hero pickers on the real menu scene, with a full roster of 40 heroes put in place of the
// shipped one: taps on unlocked, locked, trial and video heroes, the previews, the stat boxes,
// the badges and the hero-unlocked panel.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/shop.h"
#include "menu/CharacterSelection.h"
#include "menu/Character_info.h"
#include "menu/MainMenuController.h"
#include "platform/core/Engine.h"
#include "platform/services/Network.h"
#include "platform/services/Settings.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/ui/Widgets.h"
#include "state/GameManager.h"
#include "unit/state/GameStateLaunch.h"

namespace aloft::state_test {
namespace {

// A roster record the way the roster file would give it.
character_info_variable Record(int index, std::string price, int amount, std::string clip) {
  character_info_variable r;
  r.name = "Hero" + std::to_string(index);
  r.akt = 10 + index;
  r.hp = 100 + index;
  r.chakra = 200 + index;
  r.crit = index;
  r.price_Type = std::move(price);
  r.Price_Amount = amount;
  r.animationClip = std::move(clip);
  r.CharacterDP.name = "portrait/tavrin";
  return r;
}

class HeroPickerTest : public ::testing::Test, protected GameStateLaunch {
 protected:
  void SetUp() override {
    writeSave(ReturningPlayerRecord());
    session_ = launch();
    RunToFrame(engine(), 3);
    ASSERT_TRUE(Character_info::instance && CharacterSelection::instance);
    // Forty heroes: coins, gems and videos in turn; each previews a state of its own.
    std::vector<character_info_variable> heroes(1);
    for (int i = 1; i <= 40; ++i) {
      const char* types[] = {"COIN", "GEMS", "VIDEO_ADS"};
      heroes.push_back(Record(i, types[i % 3], 100 * i, i % 2 ? "Chakra_load" : "no such state"));
    }
    info().CHARACTER_INFO = heroes;
    for (int i = 0; i < 200; ++i) game().UnLockHeros_M[static_cast<std::size_t>(i)] = i < 4;
    info().BuildHeroGrids();
    engine().runFrame(kFrame);  // the old buttons go at the end of the frame
    store().CanTrailTheCharacter = false;
    game().TempCharacterIndex = 0;
    game().ComingFromVSMove = true;
    picker().Player = true;
    picker().Enemy = false;
  }
  Engine& engine() { return session_->engine(); }
  GameManager& game() { return *GameManager::instance.get(); }
  Character_info& info() { return *Character_info::instance.get(); }
  CharacterSelection& picker() { return *CharacterSelection::instance.get(); }
  MainMenuController& menu() { return *MainMenuController::instance.get(); }
  shop& store() { return *engine().findObjectOfType<shop>(); }
  GameObject& purchasePanel() { return *menu().buy_character_penal.get(); }
  // Which slots of a preview list are showing, as "0", "6" or "0 6".
  static std::string Shown(const std::vector<Ref<GameObject>>& list) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i] && list[i]->activeSelf()) out += (out.empty() ? "" : " ") + std::to_string(i);
    return out;
  }
  static std::string FigureOf(const Ref<Animator>& anim) {
    return anim->gameObject().getComponent<SkeletonAnimation>()->skeleton;
  }
  std::string visibleBuyButtons() {
    std::string out;
    const std::pair<const char*, GameObject*> buttons[] = {
        {"coin", store().Coin_button.get()},
        {"gems", store().Gems_button.get()},
        {"video", store().VIDEO_ADS_BUTTON.get()},
        {"trial", store().Trail_button.get()}};
    for (const auto& [name, o] : buttons)
      if (o->activeSelf()) out += (out.empty() ? "" : " ") + std::string(name);
    return out;
  }

  std::unique_ptr<GameSession> session_;
};

TEST_F(HeroPickerTest, AnAvailableHeroIsPickedForTheSideBeingPicked) {
  game().UnLockHeros_M[9] = true;
  game().TempCharacterIndex = 12;  // on trial, though locked
  const struct {
    int hero;
    bool player, enemy;
    int expectPlayer, expectEnemy;
  } kCases[] = {
      {9, true, false, 9, 2},   {9, false, true, 1, 9},
      {12, true, false, 12, 2},  // the hero on trial
      {9, false, false, 1, 2},   // neither side: nothing is picked
      {45, true, false, 1, 2},   // no such hero (trial index pointing past the roster)
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE("hero " + std::to_string(c.hero));
    game().CharacterSelectedIndexPlayer = 1;
    game().EnemySelectedIndex = 2;
    game().PlayerDisplayName = game().EnemyDisPlayName = "before";
    if (c.hero == 45) game().TempCharacterIndex = 45;
    picker().Player = c.player;
    picker().Enemy = c.enemy;
    picker().ChSelection(c.hero);
    EXPECT_EQ(picker().Index, c.hero);
    EXPECT_EQ(game().CharacterSelectedIndexPlayer, c.expectPlayer);
    EXPECT_EQ(game().EnemySelectedIndex, c.expectEnemy);
    EXPECT_EQ(game().PlayerDisplayName,
              c.expectPlayer == c.hero ? "Hero" + std::to_string(c.hero) : "before");
    EXPECT_EQ(game().EnemyDisPlayName,
              c.expectEnemy == c.hero ? "Hero" + std::to_string(c.hero) : "before");
    EXPECT_FALSE(purchasePanel().activeSelf());
  }
  // The opponent shows on the generic figure with its own skeleton and preview state.
  picker().Player = false;
  picker().Enemy = true;
  game().UnLockHeros_M[31] = true;
  picker().ChSelection(31);
  EXPECT_EQ(picker().EnemyAnim->currentState(), "Chakra_load");
}

TEST_F(HeroPickerTest, ALockedHeroOpensThePurchasePanelWithItsPrice) {
  engine().settings().setInt("TALLUM", 2);
  info().CHARACTER_INFO[22].price_Type = "VIDEO_ADS";
  info().CHARACTER_INFO[22].Price_Amount = 5;
  const struct {
    int hero;
    const char* buttons;
    const char* price;
    const char* message;
  } kCases[] = {
      {6, "coin", "600", "SPEND COINS TO UNLOCK THIS CHARACTER"},  // 6 % 3 == 0: coins
      {7, "gems", "700", "SPEND GEMS TO UNLOCK THIS CHARACTER"},
      {22, "video", "2", "WATCH VIDEO TO UNLOCK THIS CHARACTER"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE("hero " + std::to_string(c.hero));
    info().CHARACTER_INFO[6].price_Type = "COIN";
    info().CHARACTER_INFO[7].price_Type = "GEMS";
    purchasePanel().setActive(false);
    const int before = game().CharacterSelectedIndexPlayer;
    picker().ChSelection(c.hero);
    EXPECT_TRUE(purchasePanel().activeSelf());
    EXPECT_EQ(visibleBuyButtons(), c.buttons);
    EXPECT_EQ(store().price_COIN->text, c.price);
    EXPECT_EQ(store().Character_Info_Text_About_Coin_gems_and_trail->text, c.message);
    EXPECT_EQ(game().CharacterSelectedIndexPlayer, before);
    EXPECT_EQ(Shown(picker().IdleNewCha), "0");  // the VS preview behind shows slot 0 only
  }
  EXPECT_EQ(store().CharacterCurruntVideoCount, 2);
  EXPECT_EQ(store().video_txt->text, "     /5");
  EXPECT_EQ(game().Temp_Button_id, "TALLUM");

  // A price the panel cannot take leaves no buy button of the hero before it.
  for (const char* type : {"", "VIDEO_ADS"}) {
    info().CHARACTER_INFO[10].price_Type = type;  // 10 is none of the video heroes
    picker().ChSelection(6);
    picker().ChSelection(10);
    EXPECT_EQ(visibleBuyButtons(), "");
  }
}

TEST_F(HeroPickerTest, WhileATrialCanBeTakenALockedHeroOffersOnlyTheTrial) {
  store().CanTrailTheCharacter = true;
  picker().ChSelection(9);
  EXPECT_EQ(picker().tempChIndex_charceterselction, 9);
  EXPECT_TRUE(purchasePanel().activeSelf());
  EXPECT_EQ(visibleBuyButtons(), "trial");
  EXPECT_EQ(store().Character_Info_Text_About_Coin_gems_and_trail->text,
            "YOU CAN TRAIL CHARACTER ONCE PER 15 MINUTES");
  EXPECT_EQ(Shown(picker().IdleNewCha), "0");

  // Offline: the message, and neither the panel nor a selection.
  purchasePanel().setActive(false);
  engine().network().setReachable(false);
  picker().ChSelection(11);
  EXPECT_EQ(picker().tempChIndex_charceterselction, 11);
  EXPECT_FALSE(purchasePanel().activeSelf());
  EXPECT_TRUE(menu().NoInternetWarningPenal->activeSelf());
  EXPECT_EQ(menu().NoInternetPenalTxtAndWarningText->text,
            "NO INTERNET CONNECTION,TURN ON MOBILE DATA OR WIFI AND TRY AGAIN..");
  EXPECT_EQ(game().CharacterSelectedIndexPlayer, 1);
}

TEST_F(HeroPickerTest, AHeroWithAReadyMadePreviewShowsItAloneOthersTheGenericFigure) {
  for (int i = 1; i <= 40; ++i) game().UnLockHeros_M[static_cast<std::size_t>(i)] = true;
  picker().stt_mode = true;  // both the VS and the shared preview follow the pick
  const struct {
    int hero;
    const char* shown;
    const char* state;  // of the generic animator, when slot 0 shows
  } kCases[] = {
      {7, "6", nullptr},       {30, "1", nullptr}, {12, "10", nullptr}, {5, "2", nullptr},
      {9, "0", "Chakra_load"}, {8, "0", "idel"},  // a preview state the generic animator lacks: it
                                                  // stands idle
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE("hero " + std::to_string(c.hero));
    picker().ChSelection(c.hero);
    EXPECT_EQ(Shown(picker().IdleNewCha), c.shown);
    EXPECT_EQ(Shown(picker().IdleNewChaStoryMode), c.shown);
    if (c.state) {
      EXPECT_EQ(picker().PlayerAnim->currentState(), c.state);
      EXPECT_EQ(picker().PlayerAnim_StoryTournamentAndTranningMode->currentState(), c.state);
    }
  }
  // The generic figure takes the picked hero's own skeleton (of the shipped roster).
  picker().ChSelection(2);
  EXPECT_EQ(FigureOf(picker().PlayerAnim), "brannok");

  // A stored selection outside the roster shows the generic slot and keeps its figure.
  for (int stored : {-1, 99}) {
    picker().ShowInVS(7);
    game().CharacterSelectedIndexPlayer = stored;
    menu().Fixing();
    EXPECT_EQ(Shown(picker().IdleNewCha), "0");
    EXPECT_EQ(FigureOf(picker().PlayerAnim), "brannok");
  }
}

TEST_F(HeroPickerTest, TheStatBoxesShowTheTappedHeroOrQuestionMarks) {
  auto texts = [](std::initializer_list<Ref<Text>*> list) {
    std::string out;
    for (auto* t : list) out += (out.empty() ? "" : ",") + (*t)->text;
    return out;
  };
  Character_info& c = info();
  c.CharcterInfo_Player(9);
  EXPECT_EQ(texts({&c.ATK, &c.HP, &c.CHAKRA, &c.CRIT, &c.NAME}), "19,109,209,9,Hero9");
  EXPECT_EQ(texts({&c.atk, &c.hp, &c.cha, &c.crit, &c.Name}), "19,109,209,9,Hero9");
  EXPECT_EQ(texts({&c.ATk_TP, &c.HP_TP, &c.CHAKRA_TP, &c.CRIT_TP, &c.NAME_TP}),
            "19,109,209,9,Hero9");

  // The opponent side fills its own box and the side box; the shared copy stays the player's.
  picker().Player = false;
  picker().Enemy = true;
  c.CharcterInfo_Player(3);
  EXPECT_EQ(texts({&c.ATK_E, &c.HP_E, &c.CHAKRA_E, &c.CRIT_E, &c.NAME_E}), "13,103,203,3,Hero3");
  EXPECT_EQ(texts({&c.atk, &c.hp, &c.cha, &c.crit, &c.Name}), "13,103,203,3,Hero3");
  EXPECT_EQ(texts({&c.NAME_TP}), "Hero9");

  c.CharcterInfo_Player(41);  // past the roster: unchanged
  EXPECT_EQ(texts({&c.NAME_E, &c.NAME}), "Hero3,Hero9");
  c.CharcterInfo_Player(0);
  EXPECT_EQ(texts({&c.ATK, &c.HP, &c.CHAKRA, &c.CRIT, &c.NAME}), "??,??,??,??,??");
  EXPECT_EQ(texts({&c.NAME_E}), "Hero3");
  c.CharcterInfo_Enemy(-3);
  EXPECT_EQ(texts({&c.ATK_E, &c.HP_E, &c.CHAKRA_E, &c.CRIT_E, &c.NAME_E}), "??,??,??,??,??");
  c.CharcterInfo_Enemy(40);
  EXPECT_EQ(texts({&c.NAME_E, &c.ATK_E}), "Hero40,50");
}

TEST_F(HeroPickerTest, LockBadgesAndTrialBadgesCoverExactlyHeroes4To30) {
  Character_info& c = info();
  auto& heroes = c.CHARACTER_INFO;
  // Everything unlocked, every badge shown: only 4 to 30 lose theirs.
  for (int i = 1; i <= 40; ++i) {
    game().UnLockHeros_M[static_cast<std::size_t>(i)] = true;
    auto& h = heroes[static_cast<std::size_t>(i)];
    for (auto* badge : {&h.lockImage, &h.PriceTypeImage, &h.Lockimage_S_T, &h.PriceTypeImage_S_T})
      (*badge)->setActive(true);
  }
  game().UnLockHeros_M[17] = false;
  picker().RefreshLockBadges();
  for (int i : {3, 4, 17, 30, 31, 40}) {
    SCOPED_TRACE("hero " + std::to_string(i));
    const bool expectHidden = i >= 4 && i <= 30 && i != 17;
    const auto& h = heroes[static_cast<std::size_t>(i)];
    for (const auto* badge :
         {&h.lockImage, &h.PriceTypeImage, &h.Lockimage_S_T, &h.PriceTypeImage_S_T})
      EXPECT_EQ((*badge)->activeSelf(), !expectHidden);
  }

  // Trial badges: on locked heroes of 4 to 30 while a trial can be taken, nowhere otherwise.
  for (int i = 1; i <= 40; ++i) heroes[static_cast<std::size_t>(i)].TRAIL_iMAGE->setActive(true);
  store().CanTrailTheCharacter = true;
  game().UnLockHeros_M[33] = false;
  c.TrailImageOnkrrheh();
  for (int i : {3, 4, 17, 30, 33}) {
    SCOPED_TRACE("trial badge of " + std::to_string(i));
    EXPECT_EQ(heroes[static_cast<std::size_t>(i)].TRAIL_iMAGE->activeSelf(),
              i == 17 || i == 3 || i == 33);
  }
  store().CanTrailTheCharacter = false;
  c.TrailImageOnkrrheh();
  EXPECT_FALSE(heroes[17].TRAIL_iMAGE->activeSelf());
  EXPECT_TRUE(heroes[3].TRAIL_iMAGE->activeSelf());  // outside the range: left alone
}

TEST_F(HeroPickerTest, TheGridHasOneButtonPerHeroWithItsPortraitAndBadges) {
  GameObject* grid = info().HeroGridVS.get();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->children().size(), 40u);
  GameObject* hero9 = grid->findChild("Hero 9");
  ASSERT_NE(hero9, nullptr);
  EXPECT_EQ(hero9->findChild("Portrait")->getComponent<Image>()->sprite.name, "portrait/tavrin");
  EXPECT_EQ(hero9->findChild("Name")->getComponent<Text>()->text, "Hero9");
  EXPECT_EQ(hero9->findChild("Price/Amount")->getComponent<Text>()->text, "900");
  EXPECT_EQ(grid->findChild("Hero 8/Price/Amount")->getComponent<Text>()->text, "x800");  // videos
  EXPECT_EQ(grid->findChild("Hero 8/Price/Icon")->getComponent<Image>()->sprite.name, "play");
  EXPECT_TRUE(hero9->findChild("Lock")->activeSelf());
  EXPECT_FALSE(grid->findChild("Hero 2")->findChild("Lock")->activeSelf());
  // A tap on the button picks the hero and fills the stat box.
  game().UnLockHeros_M[9] = true;
  hero9->getComponent<Button>()->click();
  EXPECT_EQ(game().CharacterSelectedIndexPlayer, 9);
  EXPECT_EQ(info().NAME->text, "Hero9");
  EXPECT_EQ(info().HeroGridStoryTournamentAndPractice->children().size(), 40u);
}

TEST_F(HeroPickerTest, TheHeroUnlockedPanelShowsTheHeroAndItsClaimRestoresThePickers) {
  game().CharacterSelectedIndexPlayer = 7;
  picker().ShowHeroUnlockedPanel(13);
  EXPECT_TRUE(menu().CharacterUnlockPenal_Claim->activeSelf());
  EXPECT_EQ(info().NAME_CH->text, "Hero13");
  EXPECT_EQ(Shown(picker().IdleUnlockCharacterpenal), "5");
  EXPECT_EQ(Shown(picker().IdleNewCha), "");
  EXPECT_EQ(Shown(picker().IdleNewChaStoryMode), "");

  purchasePanel().setActive(true);
  menu().CharacterUnlockPenal_claim();
  EXPECT_FALSE(menu().CharacterUnlockPenal_Claim->activeSelf());
  EXPECT_FALSE(purchasePanel().activeSelf());
  EXPECT_EQ(Shown(picker().IdleNewCha), "6");  // hero 7's own preview
  EXPECT_EQ(Shown(picker().IdleNewChaStoryMode), "6");
}

TEST_F(HeroPickerTest, ThePurchasePanelClosesOnlyWhenShown) {
  game().CharacterSelectedIndexPlayer = 7;
  picker().ChSelection(9);  // locked: the panel opens, the VS preview shows slot 0
  ASSERT_TRUE(purchasePanel().activeSelf());
  picker().ClosePurchasePanel();
  EXPECT_FALSE(purchasePanel().activeSelf());
  EXPECT_EQ(Shown(picker().IdleNewCha), "6");
  picker().IdleNewCha[6]->setActive(false);
  picker().ClosePurchasePanel();  // hidden: nothing happens
  EXPECT_EQ(Shown(picker().IdleNewCha), "");
}

TEST_F(HeroPickerTest, HenchmenAreNamedByIndexAtStartUp) {
  const auto& henchmen = info().HinchMens;
  ASSERT_GE(henchmen.size(), 161u);
  EXPECT_EQ(henchmen[1].Name, "ninja_MIDREL1");
  EXPECT_EQ(henchmen[52].Name, "ninja_MIDREL52");
  EXPECT_EQ(henchmen[53].Name, "Special_warrior53");
  EXPECT_EQ(henchmen[160].Name, "Special_warrior160");
  EXPECT_TRUE(game().Normal);  // no henchman of the shipped roster is flagged easy

  // A henchman flagged easy puts the game on easy when the menu starts.
  game().Hell = true;
  game().Normal = false;
  info().HinchMens[40].easy = true;
  info().start();
  EXPECT_TRUE(game().Easy);
  EXPECT_FALSE(game().Normal || game().Hell || game().Impossible);
}

}  // namespace
}  // namespace aloft::state_test
