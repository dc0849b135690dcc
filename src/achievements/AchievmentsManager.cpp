#include "achievements/AchievmentsManager.h"

#include <cctype>

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/services/Settings.h"

aloft::Ref<AchievmentsManager> AchievmentsManager::Instance;

namespace {

constexpr float kStoredDataDelay = 0.5f;

std::string PrefKey(const std::string& kind, const std::string& ID) {
  std::string upper = kind;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ID + "_" + upper;
}

// A tier counts as claimed only when exactly 1 is stored.
bool Claimed(float stored) { return stored == 1.0f; }

}  // namespace

void AchievmentsManager::start() {
  invoke("LoadAchievementData", kStoredDataDelay);
  if (Instance && Instance.get() != this) {
    engine().destroy(gameObject());
    return;
  }
  Instance = this;
  engine().dontDestroyOnLoad(gameObject());
}

Achievements_And_Quests* AchievmentsManager::Find(const std::string& ID) {
  for (auto& record : achievemnets)
    if (record.ID == ID) return &record;
  return nullptr;
}

void AchievmentsManager::Progress(float amount, const std::string& ID) {
  Achievements_And_Quests* record = Find(ID);
  if (!record) return;
  record->CurruntProgress += amount;
  SaveAchievementData(ID);
}

void AchievmentsManager::LoadAchievementData() {
  for (auto& record : achievemnets) {
    record.CurruntProgress = GetAchievementPref("currentprogress", record.ID);
    record.Goal_One = Claimed(GetAchievementPref("GoalOne", record.ID));
    record.Goal_two = Claimed(GetAchievementPref("Goaltwo", record.ID));
    record.Fina_Goal = Claimed(GetAchievementPref("finalgoal", record.ID));
  }
}

void AchievmentsManager::SaveAchievementData(const std::string& ID) {
  Achievements_And_Quests* record = Find(ID);
  if (!record) return;
  SetAchievementPref("currentprogress", ID, record->CurruntProgress);
  SetAchievementPref("GoalOne", ID, record->Goal_One ? 1.0f : 0.0f);
  SetAchievementPref("Goaltwo", ID, record->Goal_two ? 1.0f : 0.0f);
  SetAchievementPref("finalgoal", ID, record->Fina_Goal ? 1.0f : 0.0f);
}

float AchievmentsManager::GetAchievementPref(const std::string& kind, const std::string& ID) {
  return engine().settings().getFloat(PrefKey(kind, ID));
}

void AchievmentsManager::SetAchievementPref(const std::string& kind, const std::string& ID,
                                            float value) {
  engine().settings().setFloat(PrefKey(kind, ID), value);
}

void AchievmentsManager::PopulateList(aloft::Transform& parent) {}

ALOFT_REFLECT(AchievmentsManager) {
  ALOFT_MEMBER(achievemnets);
  ALOFT_STATIC(Instance);
  ALOFT_MEMBER(LoadAchievementData);
  ALOFT_MEMBER(SaveAchievementData);
}
