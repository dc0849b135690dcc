/*
 * Derives a goal's open tier from its claimed flags and reads the target, reward and title that
 * belong to a tier. The functions only read the goal, so the answer changes as soon as a flag or
 * the progress does.
 */
#include "achievements/AchievementTiers.h"

AchievementTier OpenTier(const Achievements_And_Quests& goal) {
  if (!goal.Goal_One) return AchievementTier::One;
  if (!goal.Goal_two) return AchievementTier::Two;
  if (!goal.Fina_Goal) return AchievementTier::Final;
  return AchievementTier::AllClaimed;
}

float TierTarget(const Achievements_And_Quests& goal, AchievementTier tier) {
  switch (tier) {
    case AchievementTier::One:
      return goal.curruntGaolOne;
    case AchievementTier::Two:
      return goal.curruntGaolTwo;
    default:
      return goal.curruntGaolFinal;
  }
}

int TierReward(const Achievements_And_Quests& goal, AchievementTier tier) {
  switch (tier) {
    case AchievementTier::One:
      return goal.goalOne_Reward;
    case AchievementTier::Two:
      return goal.goalTwo_Reward;
    default:
      return goal.Finalgoal_Reward;
  }
}

// The reference points into the goal and is good only as long as the goal is.
const std::string& TierTitle(const Achievements_And_Quests& goal, AchievementTier tier) {
  switch (tier) {
    case AchievementTier::One:
      return goal.TitleOne;
    case AchievementTier::Two:
      return goal.TitleTwo;
    default:
      return goal.TitleThree;
  }
}

bool OpenTierClaimable(const Achievements_And_Quests& goal) {
  const AchievementTier tier = OpenTier(goal);
  // With targets 10, 20 and 30 and progress 25, tier One can be claimed, then Two, and Final waits
  // for 30. Without the AllClaimed test a finished goal would be measured against its final target
  // and pass again.
  return tier != AchievementTier::AllClaimed && goal.CurruntProgress >= TierTarget(goal, tier);
}

int ClaimedTierCount(const Achievements_And_Quests& goal) {
  return (goal.Goal_One ? 1 : 0) + (goal.Goal_two ? 1 : 0) + (goal.Fina_Goal ? 1 : 0);
}
