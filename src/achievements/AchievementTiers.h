#pragma once
// Which of a goal's three tiers is open, and that tier's target, reward and title. The list,
// the claim and the menu's claim mark all read a goal through these.

#include <string>

#include "achievements/Achievements_And_Quests.h"

enum class AchievementTier { One, Two, Final, AllClaimed };

// The first tier not yet claimed, in order; AllClaimed once the final tier is.
AchievementTier OpenTier(const Achievements_And_Quests& goal);
// Target, reward and title of a tier (AllClaimed reads as the final tier).
float TierTarget(const Achievements_And_Quests& goal, AchievementTier tier);
int TierReward(const Achievements_And_Quests& goal, AchievementTier tier);
const std::string& TierTitle(const Achievements_And_Quests& goal, AchievementTier tier);
// The open tier's target is reached, so a press pays it.
bool OpenTierClaimable(const Achievements_And_Quests& goal);
// Claimed flags are set in tier order; 0 to 3.
int ClaimedTierCount(const Achievements_And_Quests& goal);
