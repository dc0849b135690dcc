/*
 * Holds the run's game state in one component that outlives scene changes, and keeps it in step
 * with a save record on disk. At start it claims the singleton, loads the record or builds a new
 * one, and launches the delayed first-run routine. The unlock and star tables are shared between
 * fields and record, while counters and flags are copied, so changes to those reach the file only
 * through LocalSaveData. A file that can be neither read nor set aside blocks saving until a later
 * load succeeds or moves it away.
 */
#include "state/GameManager.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registrar.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/Clock.h"
#include "platform/services/Settings.h"
#include "state/SaveFile.h"
#include "state/nrbf/GamaDataCodec.h"
#include "state/scene.h"

aloft::Ref<GameManager> GameManager::instance;

namespace {

using aloft::Array;

// Table sizes the game indexes without further checks.
constexpr std::size_t kHeroCount = 200;
constexpr std::size_t kArenaCount = 10;
constexpr std::size_t kStoryStarCount = 1100;
constexpr std::size_t kStoryLevelSlots = 1100;  // dontRepeatStage_M: every story level index

constexpr const char* kTournamentStateKey = "TournamentState";
constexpr int kTutorialBuildIndex = 2;

// Heroes a new player owns from the start (roster indices), besides 31 to 40.
constexpr std::size_t kStarterHeroes[] = {0, 1, 2, 3, 8, 10, 11, 15, 25};

bool UnlockedOnFreshSave(std::size_t hero) {
  if (hero >= 31 && hero <= 40) return true;
  for (std::size_t starter : kStarterHeroes)
    if (hero == starter) return true;
  return false;
}
// Fill rules for FreshTable and CoverTable, for tables whose new-save value does not depend on the
// index.
bool AllTrue(std::size_t) { return true; }
bool AllFalse(std::size_t) { return false; }

// A table as a new save has it.
Array<bool> FreshTable(std::size_t length, bool (*fresh)(std::size_t)) {
  Array<bool> table = Array<bool>::Make(length);
  for (std::size_t i = 0; i < length; ++i) table[i] = fresh(i);
  return table;
}

// Saves written elsewhere may hold shorter tables or none. Entries the file lacks take their
// new-save values; the storage stays the same object, so the record and the fields share it.
void CoverTable(Array<bool>& table, std::size_t length, bool (*fresh)(std::size_t)) {
  if (table.isNull()) {
    table = FreshTable(length, fresh);
    return;
  }
  // Entries already present are kept, and a longer table is not cut. A hero table of 150 entries
  // keeps those and gets 150 to 199 from the rule.
  for (std::size_t i = table.size(); i < length; ++i) table.values().push_back(fresh(i));
}

// The local clock as a time point, for naming a file set aside.
std::chrono::system_clock::time_point ToTimePoint(aloft::DateTime moment) {
  constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  // Moves the zero point to the Unix epoch while still in ticks, then drops the fraction of a
  // second. KeepAsideName formats the result with gmtime_r, so the file name shows the same clock
  // reading with no zone shift.
  const std::int64_t seconds = (moment.ticks - kUnixEpochTicks) / aloft::DateTime::kTicksPerSecond;
  return std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
}

// Removes what saves killed between their write and their rename left beside the save. A save
// that another running game is writing right now is locked and stays.
void ClearInterruptedSaves(const std::string& path) {
  std::string problem;
  const std::size_t removed = aloft::RemoveStaleTemporaries(path, &problem);
  if (removed > 0)
    aloft::Log::info("save", path + ": removed " + std::to_string(removed) +
                                 " temporary file(s) left by an interrupted save");
  if (!problem.empty()) aloft::Log::warn("save", problem);
}

// At least two digits, the sign in front of them ("05", "-05", "123").
std::string TwoDigits(std::int64_t n) {
  std::string digits = std::to_string(n < 0 ? -n : n);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return n < 0 ? "-" + digits : digits;
}

}  // namespace

// An index outside the 200 table entries answers false, so -1 and 200 give false while 35 gives
// true.
bool GameManager::HeroUnlockedOnFreshSave(int index) {
  return index >= 0 && static_cast<std::size_t>(index) < kHeroCount &&
         UnlockedOnFreshSave(static_cast<std::size_t>(index));
}

void GameManager::start() {
  MakeSingleton();
  // True when another live instance kept the role, in which case MakeSingleton has already asked
  // for this object's destruction.
  const bool duplicate = instance.get() != this;
  // A duplicate still runs the rest on its own fields; it goes at the end of this frame.
  initialisationOfGameData();
  EnemySelectedIndex = 2;
  Normal = true;
  stageSelected_index_M = 0;
  // Runs after the load, so it replaces the selection TakeRecord took from the save: a run begins
  // with hero 1 whatever was stored.
  CharacterSelectedIndexPlayer = 1;
  TournamentState = engine().settings().getInt(kTournamentStateKey);
  // This table is not part of the save record, so the load does not size it and it is filled out
  // here.
  if (dontRepeatStage_M.size() < kStoryLevelSlots)
    CoverTable(dontRepeatStage_M, kStoryLevelSlots, AllFalse);
  startRoutine(FirstTimeOrNot(1.0f));
  if (duplicate && instance) instance->startRoutine(instance->HideLoadingPanelAfter(1.0f));
}

void GameManager::MakeSingleton() {
  // The instance already in place wins, because it carries the state from earlier scenes. Calling
  // this again on the holder merely repeats the assignment.
  if (instance && instance.get() != this) {
    engine().destroy(gameObject());
    return;
  }
  instance = this;
  engine().dontDestroyOnLoad(gameObject());
}

void GameManager::initialisationOfGameData() {
  LocalLoadData();
  // A record can also be here from an earlier call, in which case a load that found no usable file
  // does not reset the player's state.
  if (gamedata) return;

  CoinCount_M = 0;
  GemCount_M = 0;
  HowMANyStageIsUnlocked_M = 0;
  UnLockHeros_M = FreshTable(kHeroCount, UnlockedOnFreshSave);
  UnlockStage_M = FreshTable(kArenaCount, AllTrue);
  star_1_M = FreshTable(kStoryStarCount, AllFalse);
  star_2_M = FreshTable(kStoryStarCount, AllFalse);
  star_3_M = FreshTable(kStoryStarCount, AllFalse);
  // FirstTimeOrNot reads this after its wait and sends a new player to the tutorial scene.
  PlayingForfirstTime_M = true;
  IsPlaying1stTimeFuturePenal_M = true;

  auto record = std::make_shared<aloft::GamaData>();
  record->CoinsCount = CoinCount_M;
  record->GemCount = GemCount_M;
  record->HowManyStageIsUnlocked = HowMANyStageIsUnlocked_M;
  // From here the record and the fields share each table, as they do after a load, so an entry
  // changed through one is seen through the other.
  record->UnLockHeros = UnLockHeros_M;
  record->UnlockStage = UnlockStage_M;
  record->star_1_S = star_1_M;
  record->star_2_S = star_2_M;
  record->star_3_S = star_3_M;
  record->PlayingFisrtTime = PlayingForfirstTime_M;
  record->IsPlaying1stTimeFuturePenal = IsPlaying1stTimeFuturePenal_M;
  gamedata = std::move(record);
  // Puts the new save on disk at once. If saving is blocked this only logs, and the new record
  // lives in memory.
  LocalSaveData();
}

// Fills the fields only when the file decodes. Otherwise gamedata stays as it was, and
// initialisationOfGameData takes a null one as the sign to build a new record.
void GameManager::LocalLoadData() {
  const std::string path = SaveFilePath();
  ClearInterruptedSaves(path);
  aloft::save::LoadResult loaded = aloft::save::Load(path);
  switch (loaded.status) {
    case aloft::save::LoadStatus::Missing:
      return;
    case aloft::save::LoadStatus::Unreadable: {
      // Keep it beside the new one rather than overwrite it unseen.
      std::string error;
      const auto kept = aloft::save::KeepAside(path, ToTimePoint(engine().clock().now()), &error);
      if (kept) {
        aloft::Log::warn("save",
                         path + ": unreadable (" + loaded.reason + "), kept as " + kept->string());
        // The rename has freed the path, so the next save creates a new file and the unreadable
        // one survives under its other name.
        saveBlocked_ = false;
      } else {
        aloft::Log::error("save", path + ": unreadable (" + loaded.reason +
                                      ") and cannot be set aside (" + error +
                                      "); not saving over it");
        saveBlocked_ = true;
      }
      return;
    }
    case aloft::save::LoadStatus::Loaded:
      saveBlocked_ = false;
      TakeRecord(std::make_shared<aloft::GamaData>(std::move(*loaded.data)));
      return;
  }
}

void GameManager::LocalSaveData() {
  // Without a record nothing is written, so a save requested before the load cannot replace the
  // file with default field values.
  if (!gamedata) return;
  aloft::GamaData& record = *gamedata;
  record.CoinsCount = CoinCount_M;
  record.GemCount = GemCount_M;
  // The hero and star tables are assigned again in case a field was given another table.
  // UnlockStage is not: changes to its entries reach the record through the shared storage, but a
  // different table put in UnlockStage_M would not be saved.
  record.UnLockHeros = UnLockHeros_M;
  // The record keeps the selected hero under this name, and TakeRecord reads it back from there.
  record.UnlockIndex = CharacterSelectedIndexPlayer;
  record.HowManyStageIsUnlocked = HowMANyStageIsUnlocked_M;
  record.star_1_S = star_1_M;
  record.star_2_S = star_2_M;
  record.star_3_S = star_3_M;
  record.PlayingFisrtTime = PlayingForfirstTime_M;
  record.IsPlaying1stTimeFuturePenal = IsPlaying1stTimeFuturePenal_M;

  const std::string path = SaveFilePath();
  // Checked after the record is refilled, so the record in memory is current even when the file
  // may not be touched.
  if (saveBlocked_) {
    aloft::Log::error("save",
                      path + ": not saved; an unreadable file there could not be set aside");
    return;
  }
  const std::vector<std::uint8_t> bytes = aloft::EncodeGamaData(record);
  // An empty result means the encoder failed; writing it would replace the previous save with an
  // empty file.
  if (bytes.empty()) {
    aloft::Log::error("save", path + ": not saved; the record cannot be encoded");
    return;
  }
  std::string error;
  if (!aloft::save::WriteAtomically(path, bytes, &error))
    aloft::Log::error("save", path + ": not saved (" + error + ")");
}

// The tournament stage lives in the settings store, not in the save record, and start reads it
// back. The TournamentState field is left unchanged here.
void GameManager::savingT(int value) { engine().settings().setInt(kTournamentStateKey, value); }

void GameManager::Button_id_giver(const std::string& id) { Temp_Button_id = id; }

std::string GameManager::SaveFilePath() const { return engine().dataPath() + GameSaveFile_Name; }

void GameManager::TakeRecord(std::shared_ptr<aloft::GamaData> record) {
  // Must come before the fields take the tables: the game indexes them unchecked, and for a null
  // table CoverTable makes a new object that a field assigned earlier would not share.
  CoverTable(record->UnLockHeros, kHeroCount, UnlockedOnFreshSave);
  CoverTable(record->UnlockStage, kArenaCount, AllTrue);
  CoverTable(record->star_1_S, kStoryStarCount, AllFalse);
  CoverTable(record->star_2_S, kStoryStarCount, AllFalse);
  CoverTable(record->star_3_S, kStoryStarCount, AllFalse);

  gamedata = std::move(record);
  CoinCount_M = gamedata->CoinsCount;
  GemCount_M = gamedata->GemCount;
  UnLockHeros_M = gamedata->UnLockHeros;
  UnlockStage_M = gamedata->UnlockStage;
  CharacterSelectedIndexPlayer = gamedata->UnlockIndex;
  HowMANyStageIsUnlocked_M = gamedata->HowManyStageIsUnlocked;
  PlayingForfirstTime_M = gamedata->PlayingFisrtTime;
  IsPlaying1stTimeFuturePenal_M = gamedata->IsPlaying1stTimeFuturePenal;
  star_1_M = gamedata->star_1_S;
  star_2_M = gamedata->star_2_S;
  star_3_M = gamedata->star_3_S;
}

std::string GameManager::GetFormattedTime(std::int64_t ticks) {
  constexpr std::int64_t kTicksPerSecond = 10'000'000;
  // Worked example: 937,840,000,000 ticks are 93,784 seconds, or 1 day 2:03:04. The hours are 26 %
  // 24 = 2, the minutes 1563 % 60 = 3 and the seconds 4, giving "02:03:04". Minus five seconds
  // gives "00:00:-05".
  const std::int64_t seconds = ticks / kTicksPerSecond;  // truncates toward zero
  return TwoDigits(seconds / 3600 % 24) + ":" + TwoDigits(seconds / 60 % 60) + ":" +
         TwoDigits(seconds % 60);
}

aloft::Routine GameManager::FirstTimeOrNot(float timer) {
  co_await aloft::Wait(timer);
  // The loader and the first-time flag are both read after the wait, so changes made during it
  // count. The flag is not cleared here, and without a loader no scene is loaded and no panel
  // hidden.
  scene* loader = scene::Instance.get();
  if (PlayingForfirstTime_M) {
    stageSelected_index_M = 0;
    ComingFromePracticeMode = true;
    if (loader) loader->LoadButtonwithIndex(kTutorialBuildIndex);
  } else if (loader && loader->LoadingPenal) {
    loader->LoadingPenal->setActive(false);
  }
}

aloft::Routine GameManager::HideLoadingPanelAfter(float timer) {
  co_await aloft::Wait(timer);
  if (engine().hasPendingSceneSwitch()) co_return;  // the panel now covers another load
  scene* loader = scene::Instance.get();
  if (loader && loader->LoadingPenal) loader->LoadingPenal->setActive(false);
}

ALOFT_REFLECT(GameManager) {
  r.order(-200);
  ALOFT_STATIC(instance);
  ALOFT_MEMBER(GameSaveFile_Name);
  ALOFT_MEMBER(ComingFromVSMove);
  ALOFT_MEMBER(ComingFromeStoryMode);
  ALOFT_MEMBER(ComingFromeTornament);
  ALOFT_MEMBER(ComingFromePracticeMode);
  ALOFT_MEMBER(CoinCount_M);
  ALOFT_MEMBER(GemCount_M);
  ALOFT_MEMBER(UnLockHeros_M);
  ALOFT_MEMBER(UnlockStage_M);
  ALOFT_MEMBER(stageSelected_index_M);
  ALOFT_MEMBER(CharacterSelectedIndexPlayer);
  ALOFT_MEMBER(EnemySelectedIndex);
  ALOFT_MEMBER(star_1_M);
  ALOFT_MEMBER(star_2_M);
  ALOFT_MEMBER(star_3_M);
  ALOFT_MEMBER(dontRepeatStage_M);
  ALOFT_MEMBER(Easy);
  ALOFT_MEMBER(Normal);
  ALOFT_MEMBER(Hell);
  ALOFT_MEMBER(Impossible);
  ALOFT_MEMBER(attackBooster);
  ALOFT_MEMBER(HealthBooster);
  ALOFT_MEMBER(fullChakra);
  ALOFT_MEMBER(PlayerDisplayName);
  ALOFT_MEMBER(EnemyDisPlayName);
  ALOFT_MEMBER(HowMANyStageIsUnlocked_M);
  ALOFT_MEMBER(localStarIndex);
  ALOFT_MEMBER(TournamentState);
  ALOFT_MEMBER(TournamentsgameLose);
  ALOFT_MEMBER(LocalCoinReward);
  ALOFT_MEMBER(LocalGemReward);
  ALOFT_MEMBER(Button_ID);
  ALOFT_MEMBER(Temp_Button_id);
  ALOFT_MEMBER(PlayingForfirstTime_M);
  ALOFT_MEMBER(IsPlaying1stTimeFuturePenal_M);
  ALOFT_MEMBER(TempCharacterIndex);
  ALOFT_MEMBER(HinchMenIndex);
  ALOFT_MEMBER(HinchMen_DP);
  ALOFT_MEMBER(CoinOrGems);
  ALOFT_MEMBER(MakeSingleton);
  ALOFT_MEMBER(initialisationOfGameData);
  ALOFT_MEMBER(LocalLoadData);
  ALOFT_MEMBER(LocalSaveData);
  ALOFT_MEMBER(savingT);
  ALOFT_MEMBER(Button_id_giver);
  ALOFT_MEMBER(GetFormattedTime);
}
