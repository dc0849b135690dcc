#pragma once
// The one game state of the whole run: what one scene hands to the next (mode, heroes, arena,
// difficulty, boosters, pending rewards), the wallet and unlock tables, story stars and
// progress, the tournament stage and the advert routing ids. Owns the save file.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Array.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/Assets.h"
#include "state/GamaData.h"

class GameManager : public aloft::Component {
 public:
  static aloft::Ref<GameManager> instance;
  // Whether a new save owns roster hero `index` from the start.
  static bool HeroUnlockedOnFreshSave(int index);

  std::string GameSaveFile_Name = "Data.dat";
  // The record last loaded or created; refilled and written whole on every save.
  std::shared_ptr<aloft::GamaData> gamedata;

  // Mode of the current menu choice.
  bool ComingFromVSMove = false;
  bool ComingFromeStoryMode = false;
  bool ComingFromeTornament = false;
  bool ComingFromePracticeMode = false;

  // Wallet and unlock tables (shared with the save record, never copied).
  int CoinCount_M = 0;
  int GemCount_M = 0;
  aloft::Array<bool> UnLockHeros_M;  // 200, by roster index
  aloft::Array<bool> UnlockStage_M;  // 10, by arena index

  // Selection.
  int stageSelected_index_M = 0;
  int CharacterSelectedIndexPlayer = 1;
  int EnemySelectedIndex = 2;

  // Story stars (1100 each, by story level) and the level now being played.
  aloft::Array<bool> star_1_M;
  aloft::Array<bool> star_2_M;
  aloft::Array<bool> star_3_M;
  aloft::Array<bool> dontRepeatStage_M;

  // Difficulty: exactly one is set.
  bool Easy = false;
  bool Normal = true;
  bool Hell = false;
  bool Impossible = false;

  // Boosters for the next fight.
  bool attackBooster = false;
  bool HealthBooster = false;
  bool fullChakra = false;

  std::string PlayerDisplayName;
  std::string EnemyDisPlayName;

  int HowMANyStageIsUnlocked_M = 0;
  int localStarIndex = 0;
  int TournamentState = 0;
  bool TournamentsgameLose = false;

  // Paid by the next win or claim.
  int LocalCoinReward = 0;
  int LocalGemReward = 0;

  // Advert routing: the ids of the buttons that can ask for an advert, and the asking one.
  std::vector<std::string> Button_ID;
  std::string Temp_Button_id;

  bool PlayingForfirstTime_M = false;
  bool IsPlaying1stTimeFuturePenal_M = false;
  int TempCharacterIndex = 0;
  int HinchMenIndex = 0;
  aloft::Sprite HinchMen_DP;
  std::string CoinOrGems;  // "C" or "G"

  void MakeSingleton();
  void initialisationOfGameData();
  void LocalLoadData();
  void LocalSaveData();
  void savingT(int value);
  void Button_id_giver(const std::string& id);
  // A duration in 100-nanosecond ticks as "hh:mm:ss" of its hours, minutes and seconds
  // components (whole days are dropped; negative durations give negative components).
  std::string GetFormattedTime(std::int64_t ticks);
  aloft::Routine FirstTimeOrNot(float timer);

  void start() override;

 private:
  // The save file: the data folder's path with the file name appended, no separator.
  std::string SaveFilePath() const;
  // Sets the fields from a decoded record; the arrays become the record's own.
  void TakeRecord(std::shared_ptr<aloft::GamaData> record);
  // On a return to the first scene the duplicate's first-run routine ends with it, so the live
  // instance hides the new scene's loading panel instead.
  aloft::Routine HideLoadingPanelAfter(float timer);

  // An unreadable save could not be set aside: saving would overwrite it unseen.
  bool saveBlocked_ = false;
};
