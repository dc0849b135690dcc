/*
 * Sells heroes and arenas for coins or gems and runs five countdowns: two tab rewards, two free
 * tab videos and the hero trial. A purchase checks the wallet in GameManager, takes the price,
 * saves and then reports to the achievements. Each countdown lives twice: as seconds left, which
 * update() lowers every frame, and as a claim time plus a flag in the settings, from which start()
 * works out the seconds left after a restart. update() clears the flag once a countdown is over,
 * so the next start ignores the old claim time.
 */
#include "economy/shop.h"

#include <cstddef>
#include <optional>

#include "achievements/AchievmentsManager.h"
#include "economy/MenuShow.h"
#include "economy/StoredTime.h"
#include "economy/Wallet.h"
#include "menu/CharacterSelection.h"
#include "menu/Character_info.h"
#include "menu/MainMenuController.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/services/Clock.h"
#include "platform/services/Settings.h"
#include "state/GameManager.h"

// Empty until MakeSingleton() has run, which start() sees to.
aloft::Ref<shop> shop::instance;

namespace {

// Remembers across runs which trial limit applies: 0 for kTrialSeconds, 1 for kNoVideoWaitSeconds.
constexpr const char* kNoAdsKey = "NOADS";
constexpr double kTabPeriod = 18000;        // the coins and gems tabs: 5 hours
constexpr double kFreeTabPeriod = 86400;    // the free tab's videos: 24 hours
constexpr float kTrialSeconds = 900;        // a hero trial after a video
constexpr float kNoVideoWaitSeconds = 180;  // the wait when no video could be shown
// HideTrialBadges() starts at this index, so heroes 0 to 3 are left alone.
constexpr int kFirstLockableHero = 4;
// The pending reward of one claim on the coins tab; the next constant is the same for the gems
// tab.
constexpr int kTabCoins = 320;
constexpr int kTabGems = 5;

// Entries of the achievements list the purchases report to.
constexpr std::size_t kCoinsSpent = 1;
constexpr std::size_t kGemsSpent = 2;
constexpr std::size_t kHeroesBought = 5;
constexpr std::size_t kArenasBought = 6;

// Translates a list index into the goal's own ID. Without a manager, or with a list too short,
// nothing is reported and the purchase still stands.
void ReportProgress(std::size_t entry, float amount) {
  AchievmentsManager* a = AchievmentsManager::Instance.get();
  if (a && entry < a->achievemnets.size()) a->Progress(amount, a->achievemnets[entry].ID);
}

// Counts one more, unless the goal's final tier is already passed.
void ReportOneMore(std::size_t entry) {
  AchievmentsManager* a = AchievmentsManager::Instance.get();
  if (!a || entry >= a->achievemnets.size()) return;
  const Achievements_And_Quests& goal = a->achievemnets[entry];
  // The test includes equality: a goal whose final tier is 10 still gets a report at 10, but none
  // at 11.
  if (goal.CurruntProgress <= goal.curruntGaolFinal) a->Progress(1, goal.ID);
}

// The result points into the roster's own list, so use it at once and do not keep it. It is null
// without a roster or for an index outside the list.
const character_info_variable* RosterEntry(int hero) {
  Character_info* roster = Character_info::instance.get();
  if (!roster || hero < 0 || static_cast<std::size_t>(hero) >= roster->CHARACTER_INFO.size())
    return nullptr;
  return &roster->CHARACTER_INFO[static_cast<std::size_t>(hero)];
}

// Null while no menu is alive; each caller below tests for that.
MainMenuController* Menu() { return MainMenuController::instance.get(); }

}  // namespace

// The first shop stays. A later one destroys its whole game object and leaves `instance` alone,
// which is how start() can tell that it has to stop.
void shop::MakeSingleton() {
  if (instance && instance.get() != this) {
    engine().destroy(gameObject());
    return;
  }
  instance = this;
}

void shop::start() {
  const int noAds = engine().settings().getInt(kNoAdsKey);
  // Any value other than 0 or 1 leaves the member as it is. This has to come before
  // RemainingTime(), which picks its limit by this flag.
  if (noAds == 0 || noAds == 1) IfAdsIsNotAvailble = noAds == 1;
  MakeSingleton();
  // A duplicate must not go on to the timers: on a first run they write claim times and flags into
  // the shared settings.
  if (instance.get() != this) return;
  Chacking_the_timeDiffrence_FreeCoin_CoinTab();
  Checking_timeDiffrenceForGems_GemSTb();
  RemainingTime();
  Checking_timeDiffrenceForFREETAB_Gem();
  Checking_timeDiffrenceForFREETAB_COINS();
}

// --- Buying -----------------------------------------------------------------------------------

void shop::ShowShortage(bool coins) {
  Write(warnning, coins ? "NOT ENOUGH COIN" : "NOT ENOUGH GEMS");
  if (MainMenuController* menu = Menu()) {
    Show(menu->buy_item_from_shop_or_from_ADS, true);
    Show(menu->buy_character_penal, false);
  }
  // One panel serves both currencies, so each coin part is switched together with its gem
  // counterpart. Otherwise parts from an earlier shortage would stay visible.
  Show(coin_sprite, coins);
  Show(Gem_sprite, !coins);
  Write(buy_item_from_ADS_txt, std::to_string(coins ? kShortageVideoCoins : kShortageVideoGems));
  Show(BuyItemFromDasCoin_Button, coins);
  Show(BuyItemFromDasGems_button, !coins);
}

// Buys the hero the picker stands on, for either currency. All checks come before the first
// change, so a refused purchase leaves the game state untouched.
void shop::BuyHero(bool coins) {
  GameManager* game = GameManager::instance.get();
  CharacterSelection* picker = CharacterSelection::instance.get();
  if (!game || !picker) return;
  const int hero = picker->Index;
  const character_info_variable* entry = RosterEntry(hero);
  // Hero 0 is not for sale. The hero must be in both the roster and the unlock list, since the
  // write to the unlock list below has no check of its own.
  if (!entry || hero < 1 || static_cast<std::size_t>(hero) >= game->UnLockHeros_M.size()) return;
  const int price = entry->Price_Amount;
  // A reference to the saved count, so the subtraction below changes the game state itself. Having
  // exactly the price is enough: 320 coins buy a hero for 320 and leave 0.
  int& wallet = coins ? game->CoinCount_M : game->GemCount_M;
  if (wallet < price) {
    ShowShortage(coins);
    return;
  }
  // Paid and saved before anything shows, so a kill right now loses neither the price nor the
  // hero.
  game->CharacterSelectedIndexPlayer = hero;
  game->UnLockHeros_M[static_cast<std::size_t>(hero)] = true;
  // The price is widened before its sign is turned, because negating the lowest int32 would
  // overflow. With 500 in the wallet and a price of 320, 180 remain.
  wallet = SaturatingAdd(wallet, -static_cast<std::int64_t>(price));
  game->LocalSaveData();
  RefreshWalletCounters();

  MainMenuController* menu = Menu();
  if (menu) Show(menu->CharacterUnlockPenal_Claim, true);
  picker->ShowHeroUnlockedPanel(hero);
  picker->RefreshLockBadges();
  if (menu) Show(menu->buy_character_penal, false);
  if (!coins) {
    Show(entry->PriceTypeImage, false);
    Show(entry->lockImage, false);
  }
  if (Character_info* roster = Character_info::instance.get()) Write(roster->NAME_CH, entry->name);

  // The whole price counts towards the spending goal of the currency used, while the hero counts
  // as one more towards a goal of its own.
  ReportProgress(coins ? kCoinsSpent : kGemsSpent, static_cast<float>(price));
  ReportOneMore(kHeroesBought);
}

// Both entry points run the same purchase; the argument picks the wallet, the shortage panel and
// the spending goal.
void shop::BuyCharaterWIthCoins() { BuyHero(true); }
void shop::BuyCharacterWithGems() { BuyHero(false); }

// Follows the steps of BuyHero() for the arena selected in the game state. The prices live in the
// menu, so without a menu nothing can be bought.
void shop::BuyStage(bool coins) {
  GameManager* game = GameManager::instance.get();
  MainMenuController* menu = Menu();
  if (!game || !menu) return;
  const int arena = game->stageSelected_index_M;
  // Prices and unlock marks are separate lists, so the index must fit both. The negative test
  // comes first because the cast would turn -1 into a huge number.
  if (arena < 0 || static_cast<std::size_t>(arena) >= menu->stage_price.size() ||
      static_cast<std::size_t>(arena) >= game->UnlockStage_M.size())
    return;
  const int price = menu->stage_price[static_cast<std::size_t>(arena)];
  int& wallet = coins ? game->CoinCount_M : game->GemCount_M;
  if (wallet < price) {
    ShowShortage(coins);
    return;
  }
  Show(menu->stage_locked_Penal, false);
  game->UnlockStage_M[static_cast<std::size_t>(arena)] = true;
  wallet = SaturatingAdd(wallet, -static_cast<std::int64_t>(price));
  RefreshWalletCounters();
  // Saved after both the unlock and the deduction are in the game state, so this save holds the
  // two together.
  game->LocalSaveData();
  ReportProgress(coins ? kCoinsSpent : kGemsSpent, static_cast<float>(price));
  ReportOneMore(kArenasBought);
}

void shop::BuyStageWithcoin() { BuyStage(true); }
void shop::BuyStageWithgems() { BuyStage(false); }

void shop::displayingprice() {
  GameManager* game = GameManager::instance.get();
  MainMenuController* menu = Menu();
  if (!game || !menu) return;
  const int arena = game->stageSelected_index_M;
  // An arena without a price leaves the text as it was.
  if (arena >= 0 && static_cast<std::size_t>(arena) < menu->stage_price.size())
    Write(PriceTxtStages, std::to_string(menu->stage_price[static_cast<std::size_t>(arena)]));
}

// Shows the player's chosen hero from the game state, not the one the picker stands on.
// TrailingTheCharacter() relies on this while the picker is choosing an opponent.
void shop::Fixing() {
  GameManager* game = GameManager::instance.get();
  if (CharacterSelection* picker = CharacterSelection::instance.get(); picker && game)
    picker->ShowInVS(game->CharacterSelectedIndexPlayer);
}

// Unlike Fixing(), this takes the hero the picker stands on now.
void shop::FixingTornamentandpractice() {
  if (CharacterSelection* picker = CharacterSelection::instance.get())
    picker->ShowInStoryTournamentAndPractice(picker->Index);
}

// --- Timers -----------------------------------------------------------------------------------

void shop::RestoreTimer(float& remaining, const std::string& firstRunKey,
                        const std::string& claimKey, double period,
                        aloft::Ref<aloft::Text>& caption, const char* firstCaption,
                        const char* claimableCaption, aloft::DateTime& current,
                        aloft::DateTime& last, double& difference) {
  // Works out `remaining` from the stored claim time: one hour into a five-hour wait gives 18000 -
  // 3600 = 14400 seconds. On a first run, or once the period has passed, `remaining` is left as it
  // was; if that is 0, update() makes the reward claimable.
  aloft::Settings& settings = engine().settings();
  current = engine().clock().now();
  std::optional<aloft::DateTime> claimed;
  // The flag is tested before the time: update() clears it when the wait is over, and the claim
  // time still stored then no longer counts.
  if (settings.getInt(firstRunKey) != 0) claimed = ReadStoredTime(settings, claimKey);
  if (!claimed) {
    // Never claimed, or the claim time cannot be read: the timer's first run.
    StoreTime(settings, claimKey, current);
    Write(caption, firstCaption);
    // While the countdown stands at zero update() puts this back to 0, so it lasts only once a
    // claim has started a wait.
    settings.setInt(firstRunKey, 1);
    return;
  }
  last = *claimed;
  difference = SecondsBetween(last, current);
  // At exactly the period this test fails and `remaining` becomes 0, which update() treats as
  // claimable too.
  if (difference > period) {
    Write(caption, claimableCaption);
    return;
  }
  // A clock set back gives a negative difference: the wait grows past the period.
  remaining = static_cast<float>(period - difference);
}

// This and the next three methods each hand RestoreTimer() one timer's own keys, caption and time
// fields. Sharing a key between two of them would let one claim overwrite the other.
void shop::Chacking_the_timeDiffrence_FreeCoin_CoinTab() {
  RestoreTimer(TimerInsec_for_FreeCoin_CoinTab, FreeCoin_CoinTab_FristTimeOrNot,
               FreeCoin_CoinTab_SaveString, kTabPeriod, FreeCoin_CoinTab_txt, "CLAIM", "CLAIM",
               currentTimeAndDate, lastSavedTimeAndDate, timeDifference);
}

void shop::Checking_timeDiffrenceForGems_GemSTb() {
  RestoreTimer(TimerInsec_for_FreeGems_GemsTab, FreeGems_GemTab_FristTimeOrNot,
               FreeGem_GemTab_SaveString, kTabPeriod, FreeGems_gemsTab_txt, "CLAIM", "CLAIM",
               currentTimeAndDate_gems_from_gemsTab, lastSavedTimeAndDate_gems_from_gemsTab,
               timeDifference_gems_from_gemsTab);
}

// The captions given here last only until the next update(), which writes its own text for either
// state.
void shop::Checking_timeDiffrenceForFREETAB_Gem() {
  RestoreTimer(TimerInsec_for_WATCH_VIDEO_GEMS_FREETAB, FreeGems_FREETAB_FristTimeOrNot,
               FreeGem_FREETAB_SaveString, kFreeTabPeriod, FreeTAB_gemsTab_txt, "WATCH VIDEO",
               "WATCH VIDIO", currentTimeAndDate_gems_from_FREETab,
               lastSavedTimeAndDate_gems_from_FREETab, timeDifference_gems_from_FREETab);
}

void shop::Checking_timeDiffrenceForFREETAB_COINS() {
  RestoreTimer(TimerInsec_for_WATCH_VIDEO_COINS_FREETAB, COINS_FREETAB_FristTimeOrNot, freetab_cccc,
               kFreeTabPeriod, sssfreetabcointxt, "WATCH VIDEO", "WATCH VIDIO",
               currunttime_freetab_coins, lastSavedTimefreetabcoins,
               timeDifference_COINS_from_FREETab);
}

// The trial's counterpart of RestoreTimer(). Its period depends on IfAdsIsNotAvailble, and it
// shows or hides a panel instead of writing a caption.
void shop::RemainingTime() {
  aloft::Settings& settings = engine().settings();
  currentTimeAndDate_CharacterTrail = engine().clock().now();
  std::optional<aloft::DateTime> claimed;
  if (settings.getInt(FreeTrailFristTimeOrNot) != 0)
    claimed = ReadStoredTime(settings, FreeTrailStringSaving);
  if (!claimed) {
    StoreTime(settings, FreeTrailStringSaving, currentTimeAndDate_CharacterTrail);
    settings.setInt(FreeTrailFristTimeOrNot, 1);
    return;
  }
  lastSavedTimeAndDate_CharacterTrail = *claimed;
  timeDifference_CharacterTrail =
      SecondsBetween(lastSavedTimeAndDate_CharacterTrail, currentTimeAndDate_CharacterTrail);
  // 200 seconds after the start, a trial won by a video has 900 - 200 = 700 seconds left, while a
  // wait without a video, limited to 180, is already over.
  const double limit = IfAdsIsNotAvailble ? kNoVideoWaitSeconds : kTrialSeconds;
  if (timeDifference_CharacterTrail > limit) {
    Show(CharacterTrailPenal, false);
    return;
  }
  TimerInsec_for_TrailCharacter = static_cast<float>(limit - timeDifference_CharacterTrail);
  Show(CharacterTrailPenal, true);
}

// Starts a full wait in memory and in the settings together. The flag is as necessary as the time:
// left at 0, the next start would take the timer for a first run and drop the rest of the wait.
void shop::Claim(float& remaining, double period, const std::string& firstRunKey,
                 const std::string& claimKey) {
  remaining = static_cast<float>(period);
  engine().settings().setInt(firstRunKey, 1);
  StoreTime(engine().settings(), claimKey, engine().clock().now());
}

void shop::ClaimingTheRewardfor_CoinsTabCoin() {
  // A tap on a tab that is still counting down claims nothing.
  if (TimerInsec_for_FreeCoin_CoinTab > 0) return;
  // The wait starts before the reward panel opens, so a second tap is stopped by the test above.
  Claim(TimerInsec_for_FreeCoin_CoinTab, kTabPeriod, FreeCoin_CoinTab_FristTimeOrNot,
        FreeCoin_CoinTab_SaveString);
  // The coins are only set down as pending here and the wallet is not touched. The letter passed
  // to the menu has to match the field filled: "C" with LocalCoinReward, "G" with LocalGemReward.
  if (GameManager* game = GameManager::instance.get()) game->LocalCoinReward = kTabCoins;
  if (MainMenuController* menu = Menu()) {
    menu->DoubleAnyReward_Checking_Coin_or_gems("C");
    menu->DoubleAnyRewardPenal_ON();
  }
}

void shop::ClaimingTheRewardfor_gemsTabGem() {
  // Claim() below raises the countdown above zero, so this test lets through one claim per
  // five-hour wait.
  if (TimerInsec_for_FreeGems_GemsTab > 0) return;
  Claim(TimerInsec_for_FreeGems_GemsTab, kTabPeriod, FreeGems_GemTab_FristTimeOrNot,
        FreeGem_GemTab_SaveString);
  if (GameManager* game = GameManager::instance.get()) game->LocalGemReward = kTabGems;
  if (MainMenuController* menu = Menu()) {
    menu->DoubleAnyReward_Checking_Coin_or_gems("G");
    menu->DoubleAnyRewardPenal_ON();
  }
}

// Starts the 24-hour wait of the gem video and hands out nothing itself. The countdown is not
// tested, so a call during the wait starts it afresh.
void shop::ClaimingTheRewardfor_FREE_TAB() {
  Claim(TimerInsec_for_WATCH_VIDEO_GEMS_FREETAB, kFreeTabPeriod, FreeGems_FREETAB_FristTimeOrNot,
        FreeGem_FREETAB_SaveString);
}

// Has its own countdown and keys, so claiming the coin video leaves the gem video available.
void shop::ClaimingTheRewardfor_FREE_TAB_COINS() {
  Claim(TimerInsec_for_WATCH_VIDEO_COINS_FREETAB, kFreeTabPeriod, COINS_FREETAB_FristTimeOrNot,
        freetab_cccc);
}

// Moves all five countdowns on by one frame and sets captions, buttons and flags to match. The
// order of testing and subtracting differs between them and decides in which frame a finished
// countdown shows.
void shop::update() {
  const float dt = aloft::Time::deltaTime();
  aloft::Settings& settings = engine().settings();

  // The two tabs: count down first, then test.
  if (TimerInsec_for_FreeCoin_CoinTab > 0) TimerInsec_for_FreeCoin_CoinTab -= dt;
  // Tested after the subtraction: with 0.01 seconds left and a frame of 0.02, the tab is claimable
  // in this same frame and no negative time reaches the clock caption.
  if (TimerInsec_for_FreeCoin_CoinTab <= 0) {
    Write(FreeCoin_CoinTab_txt, "CLAIM");
    Enable(FreeCoin_Cointab_button, true);
    // As on the other tabs: a claimable tab starts claimable again at the next menu start,
    // instead of counting five hours from a claim that was never made.
    settings.setInt(FreeCoin_CoinTab_FristTimeOrNot, 0);
  } else {
    FormatinngTheclockText_FreeCoin_CoinTab();
    Enable(FreeCoin_Cointab_button, false);
  }
  if (TimerInsec_for_FreeGems_GemsTab > 0) TimerInsec_for_FreeGems_GemsTab -= dt;
  if (TimerInsec_for_FreeGems_GemsTab <= 0) {
    Write(FreeGems_gemsTab_txt, "CLAIM");
    Enable(FreeGems_Gemstab_button, true);
    // Repeated each frame while the gems are claimable; Claim() sets it to 1 again.
    settings.setInt(FreeGems_GemTab_FristTimeOrNot, 0);
  } else {
    FormatinngTheclockText_FreeGems_GemsTab();
    Enable(FreeGems_Gemstab_button, false);
  }

  // The trial: test first, then count down.
  if (TimerInsec_for_TrailCharacter <= 0) {
    Write(TrailCharacter_txt, "CLAIM");
    // Reached one frame after the countdown runs out, because the subtraction comes below this
    // test.
    CanTrailTheCharacter = true;
    // With the flag at 0 the next RemainingTime() ignores the old start time and begins no
    // countdown.
    settings.setInt(FreeTrailFristTimeOrNot, 0);
    Show(CharacterTrailPenal, false);
  } else {
    CanTrailTheCharacter = false;
    FormatinngTheclockText_FOR_TRAIL_CHARACTER();
  }
  if (TimerInsec_for_TrailCharacter > 0) {
    TimerInsec_for_TrailCharacter -= dt;
    // True once per countdown, since the outer test needs a value still above zero before the
    // subtraction. The trial hero is therefore dropped once, and a TempCharacterIndex set later is
    // not overwritten every frame.
    if (TimerInsec_for_TrailCharacter <= 0)
      if (GameManager* game = GameManager::instance.get()) game->TempCharacterIndex = 0;
  }

  // The free tab's two videos: test first, then count down.
  if (TimerInsec_for_WATCH_VIDEO_GEMS_FREETAB <= 0) {
    Write(FreeTAB_gemsTab_txt, "watch video");
    Enable(FreeTAB_Gemstab_button, true);
    // Makes the next start skip the stored claim time, so a video that is available now is still
    // available then.
    settings.setInt(FreeGems_FREETAB_FristTimeOrNot, 0);
  } else {
    FormatinngTheclockText_FOR_free_tab_gems();
    Enable(FreeTAB_Gemstab_button, false);
  }
  // With 0.01 seconds left and a frame of 0.02 the value ends at -0.01, and the button opens in
  // the next frame.
  if (TimerInsec_for_WATCH_VIDEO_GEMS_FREETAB > 0) TimerInsec_for_WATCH_VIDEO_GEMS_FREETAB -= dt;
  if (TimerInsec_for_WATCH_VIDEO_COINS_FREETAB <= 0) {
    Write(sssfreetabcointxt, "watch video");
    Enable(FreeTAB_COINSstab_button, true);
    settings.setInt(COINS_FREETAB_FristTimeOrNot, 0);
  } else {
    FormatinngTheclockText_FOR_free_tab_coin();
    Enable(FreeTAB_COINSstab_button, false);
  }
  if (TimerInsec_for_WATCH_VIDEO_COINS_FREETAB > 0) TimerInsec_for_WATCH_VIDEO_COINS_FREETAB -= dt;
}

// update() calls this and the four methods below only while their countdown is above zero. With
// 14400 seconds left the caption reads "4h 0m 0s ".
void shop::FormatinngTheclockText_FreeCoin_CoinTab() {
  Write(FreeCoin_CoinTab_txt, ClockText(TimerInsec_for_FreeCoin_CoinTab));
}
void shop::FormatinngTheclockText_FreeGems_GemsTab() {
  Write(FreeGems_gemsTab_txt, ClockText(TimerInsec_for_FreeGems_GemsTab));
}
void shop::FormatinngTheclockText_FOR_free_tab_gems() {
  Write(FreeTAB_gemsTab_txt, ClockText(TimerInsec_for_WATCH_VIDEO_GEMS_FREETAB));
}
void shop::FormatinngTheclockText_FOR_free_tab_coin() {
  Write(sssfreetabcointxt, ClockText(TimerInsec_for_WATCH_VIDEO_COINS_FREETAB));
}
void shop::FormatinngTheclockText_FOR_TRAIL_CHARACTER() {
  Write(TrailCharacter_txt, ClockText(TimerInsec_for_TrailCharacter));
}

// --- The hero trial ---------------------------------------------------------------------------

namespace {
void HideTrialBadges() {
  Character_info* roster = Character_info::instance.get();
  if (!roster) return;
  // A roster of four heroes or fewer skips the loop altogether.
  for (std::size_t i = kFirstLockableHero; i < roster->CHARACTER_INFO.size(); ++i)
    Show(roster->CHARACTER_INFO[i].TRAIL_iMAGE, false);
}
}  // namespace

// Starts the 900-second trial and gives the picker's hero to the side being chosen. The limit
// flag, the first-run flag and the start time are stored together because RemainingTime() needs
// all three to resume the trial after a restart.
void shop::TrailingTheCharacter() {
  IfAdsIsNotAvailble = false;
  TimerInsec_for_TrailCharacter = kTrialSeconds;
  engine().settings().setInt(kNoAdsKey, 0);
  engine().settings().setInt(FreeTrailFristTimeOrNot, 1);
  StoreTime(engine().settings(), FreeTrailStringSaving, engine().clock().now());
  Show(CharacterTrailPenal, true);

  GameManager* game = GameManager::instance.get();
  CharacterSelection* picker = CharacterSelection::instance.get();
  // The countdown is already running and stored at this point; without a game or picker only the
  // choice of hero is skipped.
  if (!game || !picker) return;
  MainMenuController* menu = Menu();
  const character_info_variable* entry = RosterEntry(picker->Index);
  // Stays empty when the picker's index is outside the roster, so the display name is then
  // cleared.
  const std::string name = entry ? entry->name : std::string();
  // This and the Player test below are independent: with both set, the hero goes to both sides.
  if (picker->Enemy) {
    game->EnemySelectedIndex = picker->Index;
    // Draws the player's own hero again, while the tried hero goes to the opponent in the next
    // step.
    Fixing();
    picker->ShowOpponent(picker->Index);
    game->EnemyDisPlayName = name;
    if (menu) Show(menu->buy_character_penal, false);
    Show(Coin_button, false);
    Show(Gems_button, false);
    Show(VIDEO_ADS_BUTTON, false);
    Show(Trail_button, false);
    // Holds until the trial runs out, when update() puts it back to 0.
    game->TempCharacterIndex = picker->tempChIndex_charceterselction;
    HideTrialBadges();
  }
  if (picker->Player) {
    // The index is stored before the redraws, so the game state already names the tried hero when
    // the picker shows it.
    game->CharacterSelectedIndexPlayer = picker->Index;
    if (game->ComingFromVSMove) picker->ShowInVS(picker->Index);
    // These modes share one redraw, separate from the VS screen above; if several flags are set it
    // still runs once.
    if (game->ComingFromeTornament || game->ComingFromeStoryMode || game->ComingFromePracticeMode ||
        picker->stt_mode)
      FixingTornamentandpractice();
    game->PlayerDisplayName = name;
    if (menu) Show(menu->buy_character_penal, false);
    HideTrialBadges();
    game->TempCharacterIndex = picker->tempChIndex_charceterselction;
  }
}

// Uses the trial's countdown for a 180-second wait and picks no hero. CanTrailTheCharacter stays
// false until it ends.
void shop::IfAds_IS_Not_Availble_TrailingTheCharacter() {
  TimerInsec_for_TrailCharacter = kNoVideoWaitSeconds;
  IfAdsIsNotAvailble = true;
  // Storing 1 makes a restart measure the wait against 180 seconds; with 0 it would be stretched
  // to 900.
  engine().settings().setInt(kNoAdsKey, 1);
  engine().settings().setInt(FreeTrailFristTimeOrNot, 1);
  StoreTime(engine().settings(), FreeTrailStringSaving, engine().clock().now());
  Show(CharacterTrailPenal, true);
  if (MainMenuController* menu = Menu()) Show(menu->buy_character_penal, false);
}

// Names the members registered for reflection. Each entry refers to a member by its exact name, so
// renaming one in the class means changing its line here.
ALOFT_REFLECT(shop) {
  ALOFT_MEMBER(price_COIN);
  ALOFT_MEMBER(video_txt);
  ALOFT_MEMBER(Coin_button);
  ALOFT_MEMBER(Gems_button);
  ALOFT_MEMBER(VIDEO_ADS_BUTTON);
  ALOFT_MEMBER(Trail_button);
  ALOFT_MEMBER(Character_Info_Text_About_Coin_gems_and_trail);
  ALOFT_MEMBER(CharacterCurruntVideoCount);
  ALOFT_MEMBER(warnning);
  ALOFT_MEMBER(buy_item_from_ADS_txt);
  ALOFT_MEMBER(coin_sprite);
  ALOFT_MEMBER(Gem_sprite);
  ALOFT_MEMBER(BuyItemFromDasCoin_Button);
  ALOFT_MEMBER(BuyItemFromDasGems_button);
  ALOFT_MEMBER(buy_with_coin_stage);
  ALOFT_MEMBER(Buy_With_gems);
  ALOFT_MEMBER(PriceTxtStages);
  ALOFT_MEMBER(TimerInsec_for_FreeCoin_CoinTab);
  ALOFT_MEMBER(TimerInsec_for_FreeGems_GemsTab);
  ALOFT_MEMBER(TimerInsec_for_WATCH_VIDEO_GEMS_FREETAB);
  ALOFT_MEMBER(TimerInsec_for_WATCH_VIDEO_COINS_FREETAB);
  ALOFT_MEMBER(TimerInsec_for_TrailCharacter);
  // These strings name entries in the settings. Changing a claim-time key cuts the timer off from
  // its stored claim: nothing is found under the new key, and the next start counts as a first
  // run.
  ALOFT_MEMBER(FreeCoin_CoinTab_FristTimeOrNot);
  ALOFT_MEMBER(FreeCoin_CoinTab_SaveString);
  ALOFT_MEMBER(FreeGems_GemTab_FristTimeOrNot);
  ALOFT_MEMBER(FreeGem_GemTab_SaveString);
  ALOFT_MEMBER(FreeGems_FREETAB_FristTimeOrNot);
  ALOFT_MEMBER(FreeGem_FREETAB_SaveString);
  ALOFT_MEMBER(COINS_FREETAB_FristTimeOrNot);
  ALOFT_MEMBER(freetab_cccc);
  ALOFT_MEMBER(FreeTrailFristTimeOrNot);
  ALOFT_MEMBER(FreeTrailStringSaving);
  ALOFT_MEMBER(FreeCoin_CoinTab_txt);
  ALOFT_MEMBER(FreeGems_gemsTab_txt);
  ALOFT_MEMBER(FreeTAB_gemsTab_txt);
  ALOFT_MEMBER(sssfreetabcointxt);
  ALOFT_MEMBER(TrailCharacter_txt);
  ALOFT_MEMBER(FreeCoin_Cointab_button);
  ALOFT_MEMBER(FreeGems_Gemstab_button);
  ALOFT_MEMBER(FreeTAB_Gemstab_button);
  ALOFT_MEMBER(FreeTAB_COINSstab_button);
  // The differences are written only when a stored claim was found; on a first run they keep their
  // earlier value.
  ALOFT_MEMBER(timeDifference);
  ALOFT_MEMBER(timeDifference_gems_from_gemsTab);
  ALOFT_MEMBER(timeDifference_gems_from_FREETab);
  ALOFT_MEMBER(timeDifference_CharacterTrail);
  ALOFT_MEMBER(timeDifference_COINS_from_FREETab);
  ALOFT_MEMBER(CanTrailTheCharacter);
  ALOFT_MEMBER(IfAdsIsNotAvailble);
  ALOFT_MEMBER(CharacterTrailPenal);
  ALOFT_MEMBER(MakeSingleton);
  // The purchase methods without parameters are listed, while the shared BuyHero(), BuyStage(),
  // RestoreTimer() and Claim() behind them are not.
  ALOFT_MEMBER(BuyCharaterWIthCoins);
  ALOFT_MEMBER(BuyCharacterWithGems);
  ALOFT_MEMBER(BuyStageWithcoin);
  ALOFT_MEMBER(BuyStageWithgems);
  ALOFT_MEMBER(displayingprice);
  ALOFT_MEMBER(Fixing);
  ALOFT_MEMBER(FixingTornamentandpractice);
  ALOFT_MEMBER(Chacking_the_timeDiffrence_FreeCoin_CoinTab);
  ALOFT_MEMBER(Checking_timeDiffrenceForGems_GemSTb);
  ALOFT_MEMBER(RemainingTime);
  ALOFT_MEMBER(Checking_timeDiffrenceForFREETAB_Gem);
  ALOFT_MEMBER(Checking_timeDiffrenceForFREETAB_COINS);
  ALOFT_MEMBER(ClaimingTheRewardfor_CoinsTabCoin);
  ALOFT_MEMBER(ClaimingTheRewardfor_gemsTabGem);
  ALOFT_MEMBER(ClaimingTheRewardfor_FREE_TAB);
  ALOFT_MEMBER(ClaimingTheRewardfor_FREE_TAB_COINS);
  ALOFT_MEMBER(TrailingTheCharacter);
  ALOFT_MEMBER(IfAds_IS_Not_Availble_TrailingTheCharacter);
  ALOFT_MEMBER(FormatinngTheclockText_FreeCoin_CoinTab);
  ALOFT_MEMBER(FormatinngTheclockText_FreeGems_GemsTab);
  ALOFT_MEMBER(FormatinngTheclockText_FOR_free_tab_gems);
  ALOFT_MEMBER(FormatinngTheclockText_FOR_free_tab_coin);
  ALOFT_MEMBER(FormatinngTheclockText_FOR_TRAIL_CHARACTER);
  // Registered as a static because it belongs to the class and not to a single shop.
  ALOFT_STATIC(instance);
}
