/*
 * Turns game events into progress on goals picked by their place in a list. An achievement event
 * goes through Achievement(), which loads the stored progress first, and then calls the manager's
 * Progress with the goal's ID; a daily event takes the quest's ID and calls DailyQuestsProgress.
 * No state is kept here: the manager owns the records and stores each change.
 */
#include "achievements/AchievementEvents.h"

#include <cstddef>

#include "achievements/AchievmentsManager.h"

namespace {

// Positions in achievemnets, so reordering that list without changing these would move the wrong
// goals.
enum AchievementIndex : std::size_t {
  kTournamentFinals = 0,
  kCoinsSpent = 1,
  kGemsSpent = 2,
  kStoryLevelsInOrder = 3,
  kVersusWins = 4,
  kHeroesBought = 5,
  kArenasBought = 6,
};

enum DailyQuestIndex : std::size_t {
  kDailyWins = 0,
  kDailyStrikes = 1,
  kDailyTechniques = 2,
  kDailyStoryLevels = 3,
};

AchievmentsManager* Manager() { return AchievmentsManager::Instance.get(); }

const Achievements_And_Quests* Achievement(std::size_t index) {
  AchievmentsManager* manager = Manager();
  if (!manager) return nullptr;
  manager->EnsureLoaded();  // conditions read the stored progress
  if (index >= manager->achievemnets.size()) return nullptr;
  return &manager->achievemnets[index];
}

void Advance(std::size_t index, float amount) {
  // Progress finds the record again by ID, so if two goals share an ID the first of them moves,
  // whatever the index.
  if (const Achievements_And_Quests* goal = Achievement(index))
    Manager()->Progress(amount, goal->ID);
}

// Counting goals stop growing once past their final target.
void AdvanceUpToFinal(std::size_t index) {
  const Achievements_And_Quests* goal = Achievement(index);
  // The test comes before the add and lets equality through: with a final target of 10, progress
  // 10 still becomes 11 and then stays there.
  if (goal && goal->CurruntProgress <= goal->curruntGaolFinal) Manager()->Progress(1, goal->ID);
}

void AdvanceDaily(std::size_t index, float amount) {
  AchievmentsManager* manager = Manager();
  if (!manager || index >= manager->DailyQuests.size()) return;
  // Only the ID is read here, so no load is needed first; DailyQuestsProgress loads and renews
  // before it adds.
  manager->DailyQuestsProgress(amount, manager->DailyQuests[index].ID);
}

void Spent(int price, const std::string& currency) {
  if (currency == "C") Advance(kCoinsSpent, static_cast<float>(price));
  if (currency == "G") Advance(kGemsSpent, static_cast<float>(price));
}

}  // namespace

void OnTournamentFinalWon() { Advance(kTournamentFinals, 1); }

void OnHeroBought(int price, const std::string& currency) {
  Spent(price, currency);
  AdvanceUpToFinal(kHeroesBought);
}

void OnArenaBought(int price, const std::string& currency) {
  Spent(price, currency);
  AdvanceUpToFinal(kArenasBought);
}

void OnStoryLevelChosen(int level) {
  const Achievements_And_Quests* goal = Achievement(kStoryLevelsInOrder);
  // At progress 3 only level 3 counts and makes it 4; choosing level 2 again or jumping to 5
  // changes nothing.
  if (goal && goal->CurruntProgress == static_cast<float>(level)) Manager()->Progress(1, goal->ID);
}

void OnVersusFightWon() { AdvanceUpToFinal(kVersusWins); }

void OnFightWon() { AdvanceDaily(kDailyWins, 1); }
void OnStrikeLanded() { AdvanceDaily(kDailyStrikes, 1); }
void OnTechniqueUsed() { AdvanceDaily(kDailyTechniques, 1); }
void OnStoryLevelPlayed() { AdvanceDaily(kDailyStoryLevels, 1); }
