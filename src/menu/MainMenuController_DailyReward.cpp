// The seven-day calendar and the reward-tripling panel of the main menu.

#include <string>

#include "economy/MenuShow.h"
#include "economy/StoredTime.h"
#include "economy/Wallet.h"
#include "menu/CharacterSelection.h"
#include "menu/Character_info.h"
#include "menu/MainMenuController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registrar.h"
#include "platform/services/Clock.h"
#include "platform/services/Settings.h"
#include "state/GameManager.h"

namespace {

// Written when the calendar starts: by DailyRewardStart in the first-time branch, or by
// DailyRewardIntialize when it restarts a lost calendar. The calendar day is worked out from this
// time.
constexpr const char* kFirstRunTimeKey = "lastSvedTimeAndDate";
// Despite its text, this key holds the last day whose panel popped up, not proof of a claim.
// DailyReward writes days 2 to 7; CliamDailyReward writes day 1.
constexpr const char* kLastPopUpDayKey = "REWARDCLAIMED";
constexpr int kDayHero = 4;  // the reward of day 7
// Seven days of 24 hours. TimeInHours set to this value makes CalendarDay return 0, which is how a
// finished calendar is marked.
constexpr double kCalendarHours = 168;

// One day's pay: coins when `coins` is true, gems otherwise. The table is indexed by day minus
// one, so day 3 reads entry 2, 2500 coins.
struct DayReward {
  bool coins;
  int amount;
};
// Days 1 to 6; day 7 is a hero.
constexpr DayReward kDayRewards[] = {{true, 1000}, {false, 25},  {true, 2500},
                                     {false, 50},  {true, 5000}, {false, 120}};

// `whiteIndex` counts from 0, so callers pass the day minus one. `grey255` is on the 0 to 255
// scale: 60 becomes about 0.235 in each channel. Unset tiles are skipped.
void PaintTiles(std::vector<aloft::Ref<aloft::Image>>& days, int grey255, int whiteIndex) {
  const float grey = static_cast<float>(grey255) / 255.0f;
  for (std::size_t i = 0; i < days.size(); ++i)
    if (days[i])
      days[i]->color = static_cast<int>(i) == whiteIndex ? aloft::Color::White()
                                                         : aloft::Color{grey, grey, grey, 1};
}

}  // namespace

// Turns hours since the start into a day from 1 to 7, or 0 when no day is on offer. 30 hours lies
// between 24 and 48 and gives day 2; 168 hours or more gives 0. A clock set back before the start
// gives negative hours, which count as day 1.
int MainMenuController::CalendarDay(double hours) {
  if (hours < 24) return 1;
  for (int d = 2; d <= 7; ++d)
    if (hours > 24.0 * (d - 1) && hours < 24.0 * d) return d;
  return 0;
}

void MainMenuController::DailyRewardStart() {
  GameManager* game = GameManager::instance.get();
  if (!game) return;
  currentTimeAndDate = engine().clock().now();
  // A first-time player starts the calendar here and sees day 1 at once. Zero hours makes a later
  // CliamDailyReward pick day 1, and this branch returns without DailyRewardIntialize, which would
  // not open the panel for day 1.
  if (game->IsPlaying1stTimeFuturePenal_M) {
    StoreTime(engine().settings(), kFirstRunTimeKey, currentTimeAndDate);
    lastSavedTimeAndDate = currentTimeAndDate;
    TimeInHours = 0;
    Show(DailyRewardpenal, true);
    PaintTiles(Days, 60, 0);
    for (auto& mark : CLAIMED) Show(mark, false);
    game->LocalCoinReward = 1000;
    Show(DoubleAnyRewardPenal, false);
    return;
  }
  // Hidden first because DailyRewardIntialize can finish without touching the panel. The day 1
  // painting below likewise stays unless DailyReward repaints for a later day.
  Show(DailyRewardpenal, false);
  PaintTiles(Days, 60, 0);
  DailyRewardIntialize();
}

void MainMenuController::DailyRewardIntialize() {
  aloft::Settings& settings = engine().settings();
  currentTimeAndDate = engine().clock().now();
  std::optional<aloft::DateTime> firstRun = ReadStoredTime(settings, kFirstRunTimeKey);
  if (!firstRun) {
    // The first-run time is gone or unreadable. A calendar that never got past day 1 starts
    // again from now; one that did is over, so no day is offered twice.
    const bool pastDayOne = settings.getInt(kLastPopUpDayKey) > 1;
    aloft::Log::info("daily reward",
                     std::string("the stored first-run time is ") +
                         (settings.hasKey(kFirstRunTimeKey) ? "unreadable" : "missing") +
                         (pastDayOne ? ": the calendar is over" : ": the calendar starts again"));
    if (pastDayOne) {
      // CliamDailyReward then finds day 0 and pays nothing. DailyReward is not reached, so the
      // panel keeps the state it had.
      TimeInHours = static_cast<float>(kCalendarHours);
      return;
    }
    StoreTime(settings, kFirstRunTimeKey, currentTimeAndDate);
    // With the start equal to now the difference is 0, so the calendar is back on day 1.
    firstRun = currentTimeAndDate;
  }
  lastSavedTimeAndDate = *firstRun;
  // Seconds are divided into hours: 90000 seconds is 25 hours, which is day 2.
  timeDifference = SecondsBetween(lastSavedTimeAndDate, currentTimeAndDate);
  TimeInHours = static_cast<float>(timeDifference / 3600.0);
  DailyReward();
}

void MainMenuController::DailyReward() {
  const int d = CalendarDay(TimeInHours);
  // Covers both day 1, which DailyRewardStart shows by itself, and 0, when nothing is on offer.
  if (d < 2) return;
  aloft::Settings& settings = engine().settings();
  // Opens the panel once per calendar day. The stored day must be read before the next line
  // overwrites it, or the two would be equal and the panel would stay hidden.
  Show(DailyRewardpenal, settings.getInt(kLastPopUpDayKey) != d);
  settings.setInt(kLastPopUpDayKey, d);
  PaintTiles(Days, 50, d - 1);
  // Clears the marks of today and the days ahead; those of earlier days are left as they are. On
  // day 3 the loop starts at index 2.
  for (std::size_t i = static_cast<std::size_t>(d - 1); i < CLAIMED.size(); ++i)
    Show(CLAIMED[i], false);
}

void MainMenuController::CliamDailyReward() {
  GameManager* game = GameManager::instance.get();
  // A second tap while the claimed reward waits on the tripling panel claims nothing more.
  if (!game || dailyRewardClaimed) return;
  if (game->IsPlaying1stTimeFuturePenal_M) FutureCharcterpenalOFF();
  const int d = CalendarDay(TimeInHours);
  if (d == 0) return;
  if (d == 7) {
    // The hero table may be shorter than the index, in which case no hero is unlocked but the
    // panels still follow.
    if (game->UnLockHeros_M.size() > static_cast<std::size_t>(kDayHero))
      game->UnLockHeros_M[kDayHero] = true;
    // Saved before the panel shows: a kill now keeps the hero.
    game->LocalSaveData();
    Show(CharacterUnlockPenal_Claim, true);
    if (CharacterSelection* picker = CharacterSelection::instance.get()) {
      picker->ShowHeroUnlockedPanel(kDayHero);
      picker->RefreshLockBadges();
    }
    if (Character_info* roster = Character_info::instance.get())
      if (roster->CHARACTER_INFO.size() > static_cast<std::size_t>(kDayHero))
        Write(roster->NAME_CH, roster->CHARACTER_INFO[kDayHero].name);
    // Day 7 pays on the spot and leaves dailyRewardClaimed alone, so the calendar closes here
    // rather than with the tripling panel.
    DAILYREWARDPENAL_OFF();
    return;
  }
  // Days 0 and 7 have returned by now, so the index stays within the six entries.
  const DayReward reward = kDayRewards[d - 1];
  Show(DoubleAnyRewardPenal, true);
  if (static_cast<std::size_t>(d - 1) < CLAIMED.size()) Show(CLAIMED[d - 1], true);
  Show(DoubleAnyRewardCoinObject, reward.coins);
  Show(DoubleAnyRewardGemObject, !reward.coins);
  (reward.coins ? game->LocalCoinReward : game->LocalGemReward) = reward.amount;
  // The amount is only pending until DoubleAnyRewardPenal_OFF adds it to the wallet, closes the
  // calendar and clears this flag.
  dailyRewardClaimed = true;
  Write(reward.coins ? DoubleAnyRewardCoinTxt : DoubleAnyRewardGemTxt,
        std::to_string(reward.amount));
  // DoubleAnyRewardPenal_OFF pays by this letter, so it has to match the pending amount set above.
  game->CoinOrGems = reward.coins ? "C" : "G";
  // DailyReward returns before recording day 1, so the claim does it. DailyRewardIntialize looks
  // for a value above 1, so a calendar with only day 1 recorded may still restart.
  if (d == 1) engine().settings().setInt(kLastPopUpDayKey, 1);
}

void MainMenuController::DAILYREWARDPENAL_OFF() { Show(DailyRewardpenal, false); }

void MainMenuController::DoubleAnyReward_Checking_Coin_or_gems(const std::string& c) {
  if (GameManager* game = GameManager::instance.get()) game->CoinOrGems = c;
}

void MainMenuController::DoubleAnyRewardPenal_ON() {
  GameManager* game = GameManager::instance.get();
  if (!game) return;
  const bool coins = game->CoinOrGems == "C";
  // Any value other than "C" or "G" means no reward is chosen, and the panel stays as it was.
  if (!coins && game->CoinOrGems != "G") return;
  Show(DoubleAnyRewardPenal, true);
  Show(DoubleAnyRewardCoinObject, coins);
  Show(DoubleAnyRewardGemObject, !coins);
  if (coins)
    Write(DoubleAnyRewardCoinTxt, std::to_string(game->LocalCoinReward));
  else
    Write(DoubleAnyRewardGemTxt, std::to_string(game->LocalGemReward));
}

// Pays the pending reward once. The paid amount is cleared with the other one, so a video that
// adds to the pending amount later (the 8- and 12-gem offers) pays only its own worth.
void MainMenuController::DoubleAnyRewardPenal_OFF() {
  GameManager* game = GameManager::instance.get();
  Show(DoubleAnyRewardPenal, false);
  // Tested before the payout below clears the flag. A reward from elsewhere leaves the calendar
  // panel alone.
  if (dailyRewardClaimed) DAILYREWARDPENAL_OFF();
  if (!game) return;
  if (game->CoinOrGems == "C") {
    if (particlSystemCoin) particlSystemCoin->play();
    // CoinOrGems keeps its letter after paying, so zeroing the amount is what stops a second
    // payment: with 500 coins and 2500 pending, the first close gives 3000 and another adds 0.
    game->CoinCount_M = SaturatingAdd(game->CoinCount_M, game->LocalCoinReward);
    game->LocalCoinReward = 0;
    game->LocalSaveData();
    RefreshWalletCounters();
    game->LocalGemReward = 0;
    dailyRewardClaimed = false;
  }
  if (game->CoinOrGems == "G") {
    game->GemCount_M = SaturatingAdd(game->GemCount_M, game->LocalGemReward);
    game->LocalGemReward = 0;
    game->LocalSaveData();
    RefreshWalletCounters();
    if (particlSystemGEM) particlSystemGEM->play();
    game->LocalCoinReward = 0;
    dailyRewardClaimed = false;
  }
}

// Members are registered under their exact spelling, so renaming one also changes the name that
// scene content has to use.
void MainMenuController::DescribeDailyReward(aloft::Registrar<MainMenuController>& r) {
  ALOFT_MEMBER(DailyRewardpenal);
  ALOFT_MEMBER(Days);
  ALOFT_MEMBER(CLAIMED);
  ALOFT_MEMBER(TimeInHours);
  ALOFT_MEMBER(dailyRewardClaimed);
  ALOFT_MEMBER(DoubleAnyRewardPenal);
  ALOFT_MEMBER(DoubleAnyRewardCoinObject);
  ALOFT_MEMBER(DoubleAnyRewardGemObject);
  ALOFT_MEMBER(DoubleAnyRewardCoinTxt);
  ALOFT_MEMBER(DoubleAnyRewardGemTxt);
  ALOFT_MEMBER(particlSystemCoin);
  ALOFT_MEMBER(particlSystemGEM);
  ALOFT_MEMBER(DailyRewardIntialize);
  ALOFT_MEMBER(DailyReward);
  ALOFT_MEMBER(CliamDailyReward);
  ALOFT_MEMBER(DAILYREWARDPENAL_OFF);
  ALOFT_MEMBER(DoubleAnyReward_Checking_Coin_or_gems);
  ALOFT_MEMBER(DoubleAnyRewardPenal_ON);
  ALOFT_MEMBER(DoubleAnyRewardPenal_OFF);
}
