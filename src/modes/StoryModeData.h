#pragma once
// One story level's star images on its map button.

#include <string>

#include "platform/core/FieldTraits.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

struct StoryModeData {
  std::string stageName;
  aloft::Ref<aloft::GameObject> star_1;
  aloft::Ref<aloft::GameObject> star_2;
  aloft::Ref<aloft::GameObject> star_3;

  static void describeRecord(aloft::RecordRegistrar<StoryModeData>& r);
};
