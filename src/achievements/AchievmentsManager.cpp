#include "achievements/AchievmentsManager.h"

#include "platform/core/Registrar.h"

aloft::Ref<AchievmentsManager> AchievmentsManager::Instance;

void AchievmentsManager::Progress(float amount, const std::string& ID) {}
void AchievmentsManager::PopulateList(aloft::Transform& parent) {}

ALOFT_REFLECT(AchievmentsManager) {
  ALOFT_MEMBER(achievemnets);
  ALOFT_STATIC(Instance);
}
