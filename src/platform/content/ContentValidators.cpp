/*
 * Keeps plain function pointers in a list built on first use and runs them in the order they were
 * added.
 */
#include "platform/content/ContentValidators.h"

#include <vector>

namespace aloft {

namespace {
std::vector<void (*)(Engine&)>& validators() {
  static std::vector<void (*)(Engine&)> list;
  return list;
}
}  // namespace

void AddContentValidator(void (*validate)(Engine&)) { validators().push_back(validate); }

void RunContentValidators(Engine& engine) {
  for (auto* v : validators()) v(engine);
}

}  // namespace aloft
