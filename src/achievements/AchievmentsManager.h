#pragma once
// The achievements and daily quests: progress kept in the stored settings, tier rewards.

#include <string>
#include <vector>

#include "achievements/Achievements_And_Quests.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class AchievmentsManager : public aloft::Component {
 public:
  std::vector<Achievements_And_Quests> achievemnets;

  static aloft::Ref<AchievmentsManager> Instance;

  // Adds to the first achievement with that ID and stores it at once.
  void Progress(float amount, const std::string& ID);
  void PopulateList(aloft::Transform& parent);

  // Progress and claim flags live in the stored settings under ID + "_" + the kind in capitals.
  void LoadAchievementData();
  void SaveAchievementData(const std::string& ID);
  float GetAchievementPref(const std::string& kind, const std::string& ID);
  void SetAchievementPref(const std::string& kind, const std::string& ID, float value);

  void start() override;

 private:
  Achievements_And_Quests* Find(const std::string& ID);
};
