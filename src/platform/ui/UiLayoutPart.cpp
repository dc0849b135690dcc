/*
 * Counts the awake layout parts of the process; a flag in each part keeps repeated awake() or
 * forget() calls from counting twice.
 */
#include "platform/ui/UiLayoutPart.h"

#include <atomic>

namespace aloft {

namespace {
std::atomic<int> g_awakeParts{0};
}  // namespace

void UiLayoutPart::awake() {
  if (counted_) return;
  counted_ = true;
  ++g_awakeParts;
}

void UiLayoutPart::forget() {
  if (!counted_) return;
  counted_ = false;
  --g_awakeParts;
}

bool UiLayoutPart::anyAwake() { return g_awakeParts.load() > 0; }

}  // namespace aloft
