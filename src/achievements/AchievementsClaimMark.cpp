/*
 * Asks the manager on each update whether a tier can be claimed and switches the mark only when
 * the answer changes.
 */
#include "achievements/AchievementsClaimMark.h"

#include "achievements/AchievmentsManager.h"
#include "platform/core/Registrar.h"

void AchievementsClaimMark::update() {
  if (!mark) return;
  AchievmentsManager* manager = AchievmentsManager::Instance.get();
  const bool show = manager && manager->AnythingToClaim();
  if (mark->activeSelf() != show) mark->setActive(show);
}

ALOFT_REFLECT(AchievementsClaimMark) { ALOFT_MEMBER(mark); }
