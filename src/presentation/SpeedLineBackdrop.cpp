/*
 * Shows an object at once and leaves hiding it to routines started on the calling component, one
 * per technique flag set.
 */
#include "presentation/SpeedLineBackdrop.h"

namespace {

aloft::Routine HideAfterRealSeconds(aloft::Ref<aloft::GameObject> backdrop, float seconds) {
  co_await aloft::WaitReal(seconds);
  if (backdrop) backdrop->setActive(false);
}

}  // namespace

void ShowSpeedLines(aloft::Component& host, const aloft::Ref<aloft::GameObject>& backdrop,
                    bool jutsuOne, float jutsuOneCooldown, bool jutsuTwo, float jutsuTwoCooldown) {
  if (!backdrop) return;
  backdrop->setActive(true);
  if (jutsuOne) host.startRoutine(HideAfterRealSeconds(backdrop, jutsuOneCooldown));
  // With both flags set the two waits run side by side, so the shorter cooldown hides the
  // backdrop.
  if (jutsuTwo) host.startRoutine(HideAfterRealSeconds(backdrop, jutsuTwoCooldown));
}
