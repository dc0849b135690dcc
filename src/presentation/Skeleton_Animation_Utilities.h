#pragma once
// Visual helpers of skeleton-drawn heroes: teleport flash, skins.

#include "platform/core/Component.h"

class Skeleton_Animation_Utilities : public aloft::Component {
 public:
  void Iton();
  void CharacterTranformationSkinChange();
};
