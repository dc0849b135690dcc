#pragma once
// Fills one copy of the list item template from a goal: its open tier's title, progress, target
// and reward, the tier marks, and what the claim button does.

#include <string>

#include "achievements/Achievements_And_Quests.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// `claimOperation` is the operation of `manager` a reached tier's button calls with the ID.
void FillAchievementItem(aloft::GameObject& item, const Achievements_And_Quests& goal,
                         aloft::Component& manager, const std::string& claimOperation);
// A number as the panel shows it: whole values without decimals.
std::string ShownNumber(float value);
