#pragma once
// The achievements panel: when shown it fills its daily quest list (and the achievements list if
// nobody has yet), and counts down to the next set of daily quests.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

class AchievementsPanel : public aloft::Component {
 public:
  aloft::Ref<aloft::GameObject> AchievementsContent;
  aloft::Ref<aloft::GameObject> DailyQuestsContent;
  aloft::Ref<aloft::Text> NewQuestsText;  // "NEW QUESTS IN 5H 12M"

  void onShown() override;
  void update() override;
};
