/*
 * Passes the card's two button presses on to the engine's advert service and publishes the fields
 * and both methods by name through reflection; when that service is not a LocalAdsService, a press
 * does nothing.
 */
#include "platform/ads/AdvertCard.h"

#include "platform/ads/LocalAdsService.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"

namespace aloft {

namespace {
LocalAdsService* Service(Engine& engine) { return dynamic_cast<LocalAdsService*>(&engine.ads()); }
}  // namespace

void AdvertCard::Close() {
  if (LocalAdsService* s = Service(engine())) s->cardClosed();
}

void AdvertCard::Skip() {
  if (LocalAdsService* s = Service(engine())) s->cardSkipped();
}

}  // namespace aloft

using aloft::AdvertCard;

ALOFT_REFLECT(AdvertCard) {
  r.noCallbacks();
  ALOFT_MEMBER(title);
  ALOFT_MEMBER(countdown);
  ALOFT_MEMBER(closeButton);
  ALOFT_MEMBER(skipButton);
  ALOFT_MEMBER(Close);
  ALOFT_MEMBER(Skip);
}
