#pragma once
// Chakra a struck fighter earns, for either side's chakra component (both have `Chakra`,
// `maxChakra`, the bar `chackra_bar` and the number `chakratext`).

#include "state/NumberText.h"

namespace combat {

// Gains are given only below this, so a fighter may end slightly above it.
inline constexpr float kStruckChakraCeiling = 250;
inline constexpr float kStruckChakraGain = 5;

template <class ChakraComponent>
void GainStruckChakra(ChakraComponent& chakra) {
  if (chakra.Chakra >= kStruckChakraCeiling) return;
  chakra.Chakra += kStruckChakraGain;
  if (chakra.chackra_bar && chakra.maxChakra != 0)
    chakra.chackra_bar->setValue(chakra.Chakra / chakra.maxChakra);
  if (chakra.chakratext) chakra.chakratext->text = DefaultFloatText(chakra.Chakra);
}

}  // namespace combat
