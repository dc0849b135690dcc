#pragma once
// The fight's sounds: named one-shots and the loops.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Player_and_Enemy_sounder_holder_script : public aloft::Component {
 public:
  bool chakraSound = false;
  bool run = false;

  static aloft::Ref<Player_and_Enemy_sounder_holder_script> Instance;

  void play(const std::string& name);
};
