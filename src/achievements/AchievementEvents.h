#pragma once
// The game events that move achievements and daily quests. Each checks its own condition and
// does nothing while no achievements manager runs (a fight opened on its own) or when the list
// is too short for the goal it moves.
//
// Achievements, by their place in the list:
//   0 tournament final won        1 coins spent on heroes and arenas
//   2 gems spent on heroes and arenas   3 story levels chosen in order from level 0
//   4 versus fights won           5 heroes bought            6 arenas bought
// Daily quests, by their place in the list:
//   0 fights won   1 strikes landed   2 special techniques used   3 story levels played

#include <string>

void OnTournamentFinalWon();
// `currency` is "C" or "G"; the price paid counts toward coins or gems spent.
void OnHeroBought(int price, const std::string& currency);
void OnArenaBought(int price, const std::string& currency);
// Counts only the next level in order: level k while the progress is k.
void OnStoryLevelChosen(int level);
void OnVersusFightWon();

void OnFightWon();
void OnStrikeLanded();
void OnTechniqueUsed();
void OnStoryLevelPlayed();
