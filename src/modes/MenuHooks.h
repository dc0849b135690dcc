#pragma once
// What the story map and the bracket ask of the main menu: reopening a mode's page, the
// booster menu and its texts, the shared hero picker, the wallet counters and the reward
// bursts. Each does nothing when the menu scene lacks the part.

#include <string>

#include "platform/render/Assets.h"

namespace menuhooks {

void ModeSelection();
void Select(const std::string& modeName);
void Go();
void ShowStoryBoosterMenu();
// The booster menu's reward texts and the opponent's name and portrait.
void SetStoryRewardTexts(int coins, int gems);
void SetOpponent(const std::string& name, const aloft::Sprite& portrait);
// The shared hero picker, arranged for the tournament.
void ShowTournamentHeroPicker();
void RefreshWalletTexts();
void PlayCoinAndGemBursts();

}  // namespace menuhooks
