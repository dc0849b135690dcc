/*
 * Hands the panel's two content objects to the manager, which fills them with rows, and writes the
 * countdown text. Being shown fills the daily quests, while Open fills the achievements. The
 * manager also reads both content references when it rebuilds a list that is on screen.
 */
#include "achievements/AchievementsPanel.h"

#include <cstdint>
#include <string>

#include "achievements/AchievmentsManager.h"
#include "achievements/RewardPanel.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/services/Clock.h"

void AchievementsPanel::onShown() {
  // The menu fills the achievements list when it opens the panel.
  AchievmentsManager* manager = AchievmentsManager::Instance.get();
  if (manager && DailyQuestsContent)
    manager->PopulateListForDailyQuests(DailyQuestsContent->transform());
}

void AchievementsPanel::Open() {
  gameObject().setActive(true);
  if (AchievmentsManager* manager = AchievmentsManager::Instance.get();
      manager && AchievementsContent)
    manager->PopulateList(AchievementsContent->transform());
}

void AchievementsPanel::Back() {
  if (!CallMenuBackButton()) gameObject().setActive(false);
}

void AchievementsPanel::update() {
  if (!NewQuestsText) return;
  const aloft::DateTime now = engine().clock().now();
  // Today's midnight plus one day, less the present time, is what remains until the next midnight.
  const std::int64_t left = (now.date().ticks + aloft::DateTime::kTicksPerDay - now.ticks) /
                            aloft::DateTime::kTicksPerSecond;
  // Rounded up, so 18719 seconds give 312 minutes, shown as 5H 12M, and the day's last second
  // still reads 0H 1M.
  const std::int64_t minutes = (left + 59) / 60;
  NewQuestsText->text =
      "NEW QUESTS IN " + std::to_string(minutes / 60) + "H " + std::to_string(minutes % 60) + "M";
}

ALOFT_REFLECT(AchievementsPanel) {
  ALOFT_MEMBER(AchievementsContent);
  ALOFT_MEMBER(DailyQuestsContent);
  ALOFT_MEMBER(NewQuestsText);
  ALOFT_MEMBER(Open);
  ALOFT_MEMBER(Back);
}
