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

  void Progress(float amount, const std::string& ID);
  void PopulateList(aloft::Transform& parent);
};
