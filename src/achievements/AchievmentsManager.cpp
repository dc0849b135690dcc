/*
 * Keeps the goal records in step with the stored settings and runs progress, claims and lists on
 * them. Stored values are read half a second after start, or earlier when a call needs them, and
 * changes to progress and claims are then written at once. A press on a row leads to Claim, which
 * starts Payout; that waits, sets the tier's flag, stores it, rebuilds the shown list and pays
 * through the reward panel. Achievements and daily quests share this path, told apart by Kind, and
 * daily quests are also reset when the date changes.
 */
#include "achievements/AchievmentsManager.h"

#include <cctype>
#include <cmath>

#include "achievements/AchievementEvents.h"
#include "achievements/AchievementListItem.h"
#include "achievements/AchievementsPanel.h"
#include "achievements/RewardPanel.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentNames.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registrar.h"
#include "platform/services/Clock.h"
#include "platform/services/Settings.h"
#include "platform/ui/Widgets.h"

aloft::Ref<AchievmentsManager> AchievmentsManager::Instance;

namespace {

constexpr float kStoredDataDelay = 0.5f;
constexpr float kPayoutDelay = 0.3f;
constexpr const char* kItemTemplate = "UI Prefab/task penal 1";
constexpr const char* kAchievementsContent = "Content";
constexpr const char* kDailyQuestsContent = "DailyContent";
constexpr const char* kDailyQuestDayKey = "DAILYQUESTS_DAY";

// ID "Q1" with kind "Goaltwo" gives "Q1_GOALTWO"; the ID keeps its case. The list is not part of
// the key, so an achievement and a daily quest with the same ID would share their stored values.
std::string PrefKey(const std::string& kind, const std::string& ID) {
  std::string upper = kind;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ID + "_" + upper;
}

// A stored number: text, a missing key or a value that is not finite read as 0. Whole numbers
// written by hand or by a script are kept as ints and count as their value.
float StoredNumber(const aloft::Settings& settings, const std::string& key) {
  float value = 0;
  switch (settings.kindOf(key)) {
    case aloft::Settings::Kind::Float:
      value = settings.getFloat(key);
      break;
    case aloft::Settings::Kind::Int:
      value = static_cast<float>(settings.getInt(key));
      break;
    default:
      return 0;
  }
  return std::isfinite(value) ? value : 0;
}

// A tier counts as claimed only when exactly 1 is stored.
bool Claimed(float stored) { return stored == 1.0f; }

std::string Today(aloft::Engine& engine) { return engine.clock().now().toIso().substr(0, 10); }

}  // namespace

void AchievmentsManager::start() {
  // This still runs when EnsureLoaded has loaded earlier. Progress and claims are stored as they
  // change, so the second read brings back the same values.
  invoke("LoadStoredData", kStoredDataDelay);
  // A later copy removes itself, and the first one keeps its records and waiting claims.
  if (Instance && Instance.get() != this) {
    engine().destroy(gameObject());
    return;
  }
  Instance = this;
  engine().dontDestroyOnLoad(gameObject());
}

void AchievmentsManager::update() {
  // The quests of a new day arrive while the game runs, not only at the next start.
  if (!loaded_) return;
  // Whole days in the tick count, compared as a number so that the date text is built only when
  // the day changes. checkedDay_ starts at -1, which makes the first update after the load check
  // once.
  const std::int64_t day = engine().clock().now().ticks / aloft::DateTime::kTicksPerDay;
  if (day == checkedDay_) return;
  checkedDay_ = day;
  RenewDailyQuestsIfNewDay();
}

void AchievmentsManager::LoadStoredData() {
  try {
    // If nothing is found, AchievementOBJ keeps the value it had. An error is logged and loading
    // goes on, since progress and claims do not need the template.
    if (aloft::GameObject* item = engine().content().tryResource(kItemTemplate))
      AchievementOBJ = item;
  } catch (const aloft::ContentError& e) {
    aloft::Log::error("achievements", e.what());
  }
  LoadAchievementData();
  LoadDailyQuestData();
  // Set before the renewal, which calls EnsureLoaded: with the flag still false the two would call
  // each other without end.
  loaded_ = true;
  RenewDailyQuestsIfNewDay();
}

// Progress, claims and the list may come before the delayed load: they would otherwise work on
// (and store over) the defaults instead of what was stored.
void AchievmentsManager::EnsureLoaded() {
  if (!loaded_) LoadStoredData();
}

std::vector<Achievements_And_Quests>& AchievmentsManager::List(Kind kind) {
  return kind == Kind::Achievement ? achievemnets : DailyQuests;
}

Achievements_And_Quests* AchievmentsManager::Find(Kind kind, const std::string& ID) {
  for (auto& record : List(kind))
    if (record.ID == ID) return &record;
  return nullptr;
}

// --- Stored values ----------------------------------------------------------------------

void AchievmentsManager::LoadRecord(Achievements_And_Quests& record) {
  // Only progress and claim flags are stored. Targets, rewards and titles stay as the list defines
  // them.
  record.CurruntProgress = GetAchievementPref("currentprogress", record.ID);
  record.Goal_One = Claimed(GetAchievementPref("GoalOne", record.ID));
  record.Goal_two = Claimed(GetAchievementPref("Goaltwo", record.ID));
  record.Fina_Goal = Claimed(GetAchievementPref("finalgoal", record.ID));
}

void AchievmentsManager::SaveRecord(const Achievements_And_Quests& record) {
  SetAchievementPref("currentprogress", record.ID, record.CurruntProgress);
  SetAchievementPref("GoalOne", record.ID, record.Goal_One ? 1.0f : 0.0f);
  SetAchievementPref("Goaltwo", record.ID, record.Goal_two ? 1.0f : 0.0f);
  SetAchievementPref("finalgoal", record.ID, record.Fina_Goal ? 1.0f : 0.0f);
}

void AchievmentsManager::LoadAchievementData() {
  for (auto& record : achievemnets) LoadRecord(record);
}

void AchievmentsManager::SaveAchievementData(const std::string& ID) {
  if (Achievements_And_Quests* record = Find(Kind::Achievement, ID)) SaveRecord(*record);
}

void AchievmentsManager::LoadDailyQuestData() {
  for (auto& record : DailyQuests) LoadRecord(record);
  DailyQuestDay = engine().settings().getString(kDailyQuestDayKey);
}

void AchievmentsManager::SaveDailyQuestData(const std::string& ID) {
  if (Achievements_And_Quests* record = Find(Kind::DailyQuest, ID)) SaveRecord(*record);
}

float AchievmentsManager::GetAchievementPref(const std::string& kind, const std::string& ID) {
  return StoredNumber(engine().settings(), PrefKey(kind, ID));
}

void AchievmentsManager::SetAchievementPref(const std::string& kind, const std::string& ID,
                                            float value) {
  engine().settings().setFloat(PrefKey(kind, ID), value);
}

// --- Progress ---------------------------------------------------------------------------

void AchievmentsManager::AddProgress(Kind kind, float amount, const std::string& ID) {
  EnsureLoaded();
  Achievements_And_Quests* record = Find(kind, ID);
  if (!record) return;
  // No upper limit is applied here; a goal that must stop growing is checked by the caller.
  record->CurruntProgress += amount;
  SaveRecord(*record);
}

void AchievmentsManager::Progress(float amount, const std::string& ID) {
  AddProgress(Kind::Achievement, amount, ID);
}

// The event calls Progress on this manager, and only if the level is the next one in order.
void AchievmentsManager::StoryLevelChosen(int level) { OnStoryLevelChosen(level); }

void AchievmentsManager::DailyQuestsProgress(float amount, const std::string& ID) {
  // Renewed first, so that progress made just after midnight counts for the new set and is not
  // wiped by a later check.
  RenewDailyQuestsIfNewDay();
  AddProgress(Kind::DailyQuest, amount, ID);
}

void AchievmentsManager::RenewDailyQuestsIfNewDay() {
  // If this call does the load, the load renews the quests itself and the date test below then
  // finds nothing left to do.
  EnsureLoaded();
  const std::string today = Today(engine());
  if (DailyQuestDay == today) return;
  // Any other day, earlier ones too (a clock set back), gives a fresh set.
  DailyQuestDay = today;
  for (auto& record : DailyQuests) {
    record.CurruntProgress = 0;
    record.Goal_One = record.Goal_two = record.Fina_Goal = false;
    SaveRecord(record);
  }
  // Written after the records, so the stored day does not name a set whose reset has yet to be
  // written.
  engine().settings().setString(kDailyQuestDayKey, today);
  // A waiting Payout finds its entry gone and stops. Achievement claims stay, as their records
  // were not reset. erase returns the next position, so the loop steps on by itself only when it
  // keeps an entry.
  for (auto it = pendingClaims_.begin(); it != pendingClaims_.end();)
    it = it->first == static_cast<int>(Kind::DailyQuest) ? pendingClaims_.erase(it) : ++it;
  RebuildShownList(Kind::DailyQuest);
}

// --- Claims -----------------------------------------------------------------------------

void AchievmentsManager::GiveReward(const std::string& ID) { Claim(Kind::Achievement, ID); }

void AchievmentsManager::GiveRewardForDailyQuest(const std::string& ID) {
  // A press after midnight on a row of the old day meets a reset record and claims nothing from
  // it.
  RenewDailyQuestsIfNewDay();
  Claim(Kind::DailyQuest, ID);
}

void AchievmentsManager::Claim(Kind kind, const std::string& ID) {
  EnsureLoaded();
  Achievements_And_Quests* record = Find(kind, ID);
  if (!record || !OpenTierClaimable(*record)) return;
  // One payout at a time per goal: a second press before it would pay the same tier again.
  const auto key = std::make_pair(static_cast<int>(kind), ID);
  // The kind is part of the key, so an achievement and a daily quest with the same ID do not block
  // each other.
  if (!pendingClaims_.insert(key).second) return;
  const AchievementTier tier = OpenTier(*record);
  if (tier == AchievementTier::Two) SaveRecord(*record);
  startRoutine(Payout(kind, ID, tier));
}

// The ID is taken by value because the routine outlives the call that starts it; a reference could
// dangle after the wait.
aloft::Routine AchievmentsManager::Payout(Kind kind, std::string ID, AchievementTier tier) {
  co_await aloft::Wait(kPayoutDelay);
  const auto key = std::make_pair(static_cast<int>(kind), ID);
  // Renewed quests dropped their pending claims; a dropped claim pays nothing.
  if (pendingClaims_.erase(key) == 0) co_return;
  // Looked up again after the wait, not carried across it as a pointer. The tier must still be the
  // open one, so the press pays the tier it was made for or nothing.
  Achievements_And_Quests* record = Find(kind, ID);
  if (!record || OpenTier(*record) != tier) co_return;
  switch (tier) {
    case AchievementTier::One:
      record->Goal_One = true;
      break;
    case AchievementTier::Two:
      record->Goal_two = true;
      break;
    case AchievementTier::Final:
      record->Fina_Goal = true;
      break;
    case AchievementTier::AllClaimed:
      co_return;
  }
  // The flag is stored before the reward is handed over, and before the rebuild, so the new row
  // already shows the next tier.
  SaveRecord(*record);
  const std::string type = record->RewardType;
  // Read for the tier just claimed, because OpenTier has moved on to the next one by now.
  const int reward = TierReward(*record, tier);
  RebuildShownList(kind);
  PayThroughRewardPanel(type, reward);
}

bool AchievmentsManager::AnythingToClaim() {
  // The claim mark asks on each update, so this does not force the load; until then the records
  // hold no stored progress to judge by.
  if (!loaded_) return false;
  for (const auto& record : achievemnets)
    if (OpenTierClaimable(record)) return true;
  for (const auto& record : DailyQuests)
    if (OpenTierClaimable(record)) return true;
  return false;
}

// --- The panel --------------------------------------------------------------------------

void AchievmentsManager::Populate(Kind kind, aloft::Transform& parent) {
  EnsureLoaded();
  aloft::GameObject& list = parent.gameObject();
  // Hidden at once so the old rows are not laid out beside the new ones for a frame.
  for (const auto& child : list.children()) {
    child->setActive(false);
    engine().destroy(*child);
  }
  // The old rows are already on their way out, so without a template the list ends up empty.
  if (!AchievementOBJ) return;
  // The row's button calls these by name, so they must match the names registered in ALOFT_REFLECT
  // below.
  const std::string operation =
      kind == Kind::Achievement ? "GiveReward" : "GiveRewardForDailyQuest";
  for (const auto& record : List(kind)) {
    aloft::GameObject& item = engine().instantiate(*AchievementOBJ, &list);
    item.setName(record.ID);
    FillAchievementItem(item, record, *this, operation);
  }
}

void AchievmentsManager::PopulateList(aloft::Transform& parent) {
  Populate(Kind::Achievement, parent);
}

void AchievmentsManager::PopulateListForDailyQuests(aloft::Transform& parent) {
  Populate(Kind::DailyQuest, parent);
}

void AchievmentsManager::RebuildShownList(Kind kind) {
  // The panel's own lists first, so that no other object of that name loses its children.
  aloft::GameObject* content = nullptr;
  if (auto* panel = engine().findObjectOfType<AchievementsPanel>())
    content =
        (kind == Kind::Achievement ? panel->AchievementsContent : panel->DailyQuestsContent).get();
  if (!content)
    content = engine().find(kind == Kind::Achievement ? kAchievementsContent : kDailyQuestsContent);
  // A hidden list is left as it is; opening the panel fills it again.
  if (content && content->isShown()) Populate(kind, content->transform());
}

void AchievmentsManager::Go() {
  if (CallMenuBackButton()) return;
  // A menu without a back action: the panel closes itself.
  if (auto* panel = engine().findObjectOfType<AchievementsPanel>())
    panel->gameObject().setActive(false);
}

void AchievmentsManager::ChangeCliamButtonTextContent() {
  // Changes only the one object that find returns, not the label of every row.
  if (aloft::GameObject* label = engine().find("Claim_txt"))
    if (auto* text = label->getComponent<aloft::Text>()) text->text = "claim";
}

namespace {
// The constant is there for its initializer, which runs at program start and declares the names
// this code looks up as text.
const bool kContentNames = aloft::DeclareContentNames<AchievmentsManager>(
    aloft::ContentNames()
        .resources({kItemTemplate})
        .objects({kAchievementsContent, kDailyQuestsContent, "Claim_txt"}));
}  // namespace

// Row buttons reach GiveReward, GiveRewardForDailyQuest and Go by these names, and start() names
// LoadStoredData in the same way, so renaming a method means changing those strings too.
ALOFT_REFLECT(AchievmentsManager) {
  ALOFT_MEMBER(achievemnets);
  ALOFT_MEMBER(DailyQuests);
  ALOFT_MEMBER(AchievementOBJ);
  ALOFT_MEMBER(DailyQuestDay);
  ALOFT_STATIC(Instance);
  ALOFT_MEMBER(GiveReward);
  ALOFT_MEMBER(StoryLevelChosen);
  ALOFT_MEMBER(GiveRewardForDailyQuest);
  ALOFT_MEMBER(LoadDailyQuestData);
  ALOFT_MEMBER(SaveDailyQuestData);
  ALOFT_MEMBER(RenewDailyQuestsIfNewDay);
  ALOFT_MEMBER(LoadAchievementData);
  ALOFT_MEMBER(SaveAchievementData);
  ALOFT_MEMBER(Go);
  ALOFT_MEMBER(ChangeCliamButtonTextContent);
  ALOFT_MEMBER(AnythingToClaim);
  ALOFT_MEMBER(LoadStoredData);
}
