#pragma once
// The achievements and daily quests: progress kept in the stored settings, the panel's lists,
// and tier rewards paid through the menu's reward panel. One instance lives for the whole run.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "achievements/AchievementTiers.h"
#include "achievements/Achievements_And_Quests.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

class AchievmentsManager : public aloft::Component {
 public:
  std::vector<Achievements_And_Quests> achievemnets;  // display order; indices 0 to 6 have events
  std::vector<Achievements_And_Quests> DailyQuests;
  aloft::Ref<aloft::GameObject> AchievementOBJ;  // list item template

  static aloft::Ref<AchievmentsManager> Instance;

  // Adds to the first achievement with that ID and stores it at once.
  void Progress(float amount, const std::string& ID);
  // Claims the open tier of that achievement if its target is reached: paid 0.3 s later.
  void GiveReward(const std::string& ID);
  void PopulateList(aloft::Transform& parent);
  // A story level was chosen on the map (its buttons may call this directly).
  void StoryLevelChosen(int level);

  // Daily quests: the same records, renewed when the local date changes.
  void DailyQuestsProgress(float amount, const std::string& ID);
  void GiveRewardForDailyQuest(const std::string& ID);
  void PopulateListForDailyQuests(aloft::Transform& parent);
  void LoadDailyQuestData();
  void SaveDailyQuestData(const std::string& ID);
  // Starts a fresh set of quests if the local date is not the one they were given for.
  void RenewDailyQuestsIfNewDay();
  // "YYYY-MM-DD" of the day the current quests belong to.
  std::string DailyQuestDay;

  // Progress and claim flags live in the stored settings under ID + "_" + the kind in capitals.
  void LoadAchievementData();
  void SaveAchievementData(const std::string& ID);
  float GetAchievementPref(const std::string& kind, const std::string& ID);
  void SetAchievementPref(const std::string& kind, const std::string& ID, float value);

  // The panel's "go" button: closes the panel through the menu's back button.
  void Go();
  void ChangeCliamButtonTextContent();

  // Some achievement or daily quest has a tier ready to claim (the menu's claim mark).
  bool AnythingToClaim();
  // The delayed load of the item template and the stored values.
  void LoadStoredData();
  // Runs that load now if it has not run yet.
  void EnsureLoaded();

  void start() override;
  void update() override;

 private:
  enum class Kind { Achievement, DailyQuest };
  std::vector<Achievements_And_Quests>& List(Kind kind);
  Achievements_And_Quests* Find(Kind kind, const std::string& ID);
  void AddProgress(Kind kind, float amount, const std::string& ID);
  void Claim(Kind kind, const std::string& ID);
  aloft::Routine Payout(Kind kind, std::string ID, AchievementTier tier);
  void LoadRecord(Achievements_And_Quests& record);
  void SaveRecord(const Achievements_And_Quests& record);
  void Populate(Kind kind, aloft::Transform& parent);
  void RebuildShownList(Kind kind);

  bool loaded_ = false;
  std::int64_t checkedDay_ = -1;  // the local day number update() last looked at
  // A claimed tier is paid 0.3 s after the press; presses meanwhile must not pay it again.
  std::set<std::pair<int, std::string>> pendingClaims_;
};
