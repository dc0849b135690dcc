#include "economy/AdsManager.h"

#include "platform/core/Registrar.h"

aloft::Ref<AdsManager> AdsManager::Instance;

void AdsManager::ShowReawardedVideoAds() {}
void AdsManager::ShowIntertialAds() {}

ALOFT_REFLECT(AdsManager) {
  ALOFT_MEMBER(ShowReawardedVideoAds);
  ALOFT_MEMBER(ShowIntertialAds);
  ALOFT_STATIC(Instance);
}
