#pragma once
// The achievements panel: when shown it fills its daily quest list, and it counts down to the
// next set of daily quests.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

class AchievementsPanel : public aloft::Component {
 public:
  aloft::Ref<aloft::GameObject> AchievementsContent;
  aloft::Ref<aloft::GameObject> DailyQuestsContent;
  aloft::Ref<aloft::Text> NewQuestsText;  // "NEW QUESTS IN 5H 12M"

  // Shows the panel; the menu's achievements button normally opens it through the menu.
  void Open();
  // The panel's back button: the menu's back action, or just hiding the panel without a menu.
  void Back();

  void onShown() override;
  void update() override;
};
