#pragma once
// The player's chakra: charging, the meter and the glow.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

class Chakra_load_Script_player : public aloft::Component {
 public:
  float Chakra = 1;
  float maxChakra = 0;
  bool ch = false;
  aloft::Ref<aloft::Text> chakratext;
  aloft::Ref<aloft::Slider> chackra_bar;

  void awake() override;
  void start() override;

  float chakracalculation() const;
  void startChakraLoad();
  void stopChakraLoad();
  void ChakraFxOff();
};
