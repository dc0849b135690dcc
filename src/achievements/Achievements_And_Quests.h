#pragma once
// One achievement or daily quest with its three reward tiers.

#include <string>

#include "platform/core/FieldTraits.h"
#include "platform/render/Assets.h"

struct Achievements_And_Quests {
  std::string ID;  // key in the stored settings and in progress calls
  std::string TitleOne;
  std::string TitleTwo;
  std::string TitleThree;
  bool Goal_One = false;  // tier claimed
  bool Goal_two = false;
  bool Fina_Goal = false;
  float CurruntProgress = 0;
  float curruntGaolOne = 0;  // tier targets
  float curruntGaolTwo = 0;
  float curruntGaolFinal = 0;
  int goalOne_Reward = 0;
  int goalTwo_Reward = 0;
  int Finalgoal_Reward = 0;
  aloft::Sprite RewardImage;
  std::string RewardType;  // "C" for coins, "G" for gems

  static void describeRecord(aloft::RecordRegistrar<Achievements_And_Quests>& r);
};
