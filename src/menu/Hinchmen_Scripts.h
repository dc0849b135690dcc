#pragma once
// One story-mode henchman: name, portrait and the difficulty its fights are played at.

#include <string>

#include "platform/core/FieldTraits.h"
#include "platform/render/Assets.h"

struct Hinchmen_Scripts {
  std::string Name;
  aloft::Sprite Ch_DP;
  bool easy = false;
  bool normal = false;
  bool hard = false;
  bool imposible = false;

  static void describeRecord(aloft::RecordRegistrar<Hinchmen_Scripts>& r);
};
