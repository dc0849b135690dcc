#pragma once
// The enemy's chakra: charging, the meter and the charge effect.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Widgets.h"

class Chakra_load_Script : public aloft::Component {
 public:
  float Chakra = 1;
  float maxChakra = 250;
  bool ch = false;
  bool fxon = false;
  aloft::Ref<aloft::ParticleSystem> ChakraFX;
  aloft::Ref<aloft::Text> chakratext;
  aloft::Ref<aloft::Slider> chackra_bar;

  void start() override;

  void ChakraFxChange();
};
