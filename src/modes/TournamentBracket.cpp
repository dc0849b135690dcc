/*
 * Draws, saves, checks and lays out a sixteen-hero tournament bracket. Generate fills the slots
 * and Store writes them under their keys; ReadStored hands them back once all sixteen pass its
 * checks. BoardAt works out the later rounds from the slots and the stage, so Store writes no
 * round winners: key 1 wins each round shown, unless the run ended in a loss.
 */
#include "modes/TournamentBracket.h"

#include <algorithm>

#include "platform/services/Settings.h"

namespace bracket {

namespace {

bool Holds(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// An empty list gives 0, which Generate replaces with the player's hero.
int Pick(const std::vector<int>& list, const Draw& draw) {
  if (list.empty()) return 0;
  return list[static_cast<std::size_t>(draw(0, static_cast<int>(list.size()) - 1))];
}

// A pool entry at a random position from 1 on; a pool of one entry offers only that one.
int FromPool(const std::vector<int>& pool, const Draw& draw) {
  if (pool.size() < 2) return pool.empty() ? 0 : pool.front();
  return pool[static_cast<std::size_t>(draw(1, static_cast<int>(pool.size()) - 1))];
}

void Fill(Board& board, int cell, int fromCell) { board.hero[cell] = board.hero[fromCell]; }

}  // namespace

// Key 8 gives cell 7 and key 18 cell 18, which leaves cells 8 to 17 and 26 to 30 for the later
// rounds.
int CellOfKey(int key) { return key <= 8 ? key - 1 : key; }

std::string KeyText(int key) { return std::to_string(key); }

std::vector<int> PoolCandidates(const std::vector<int>& rosterHeroes) {
  std::vector<int> out;
  for (int hero : rosterHeroes) {
    const bool excluded = std::find(kExcludedFromPool.begin(), kExcludedFromPool.end(), hero) !=
                          kExcludedFromPool.end();
    if (hero >= 1 && hero <= kPoolLastHero && !excluded) out.push_back(hero);
  }
  if (out.empty())
    for (int hero : rosterHeroes)
      if (hero >= 1) out.push_back(hero);
  return out;
}

Bracket Generate(int playerHero, std::vector<int>& pool, const std::vector<int>& rosterHeroes,
                 const Draw& draw) {
  Bracket b;
  b.hero[1] = playerHero;
  const std::vector<int> candidates = PoolCandidates(rosterHeroes);
  // Entries are drawn independently, so a hero can repeat in the pool or equal the player's.
  for (int& entry : pool) entry = candidates.empty() ? playerHero : Pick(candidates, draw);

  std::vector<int> anyHero;
  for (int hero : rosterHeroes)
    if (hero >= 1) anyHero.push_back(hero);
  for (int key : kSlotKeys) {
    if (key == 1) continue;
    // Key 4 also draws from the pool, though on the board it loses to key 3 before meeting the
    // player.
    const bool opponent = key == 2 || key == 3 || key == 4 || key == 5 || key == 23;
    int hero = opponent ? FromPool(pool, draw) : Pick(anyHero, draw);
    if (hero < 1) hero = playerHero;  // an empty pool or roster: never a slot holding no hero
    b.hero[static_cast<std::size_t>(key)] = hero;
  }
  return b;
}

void Store(const Bracket& b, aloft::Settings& settings) {
  for (int key : kSlotKeys) settings.setInt(KeyText(key), b.at(key));
}

// Stops at the first bad slot with only the problem set, so a caller never gets a half-filled
// bracket.
StoredBracket ReadStored(const aloft::Settings& settings, const std::vector<int>& rosterHeroes) {
  StoredBracket out;
  Bracket b;
  for (int key : kSlotKeys) {
    const std::string k = KeyText(key);
    const auto kind = settings.kindOf(k);
    if (kind == aloft::Settings::Kind::Missing) {
      out.problem = "slot \"" + k + "\" is missing";
      return out;
    }
    if (kind != aloft::Settings::Kind::Int) {
      out.problem = "slot \"" + k + "\" is not a whole number";
      return out;
    }
    const int hero = settings.getInt(k);
    if (hero < 1 || !Holds(rosterHeroes, hero)) {
      out.problem = "slot \"" + k + "\" holds hero " + std::to_string(hero) +
                    ", which the roster does not have";
      return out;
    }
    b.hero[static_cast<std::size_t>(key)] = hero;
  }
  out.bracket = b;
  return out;
}

Round RoundOf(int stage) {
  switch (stage) {
    case 2:
      return {"QUARTER FINAL", 30, 3};
    case 3:
      return {"SEMI FINAL", 36, 5};
    case 4:
      return {"FINAL", 36, 23};
    default:
      return {"1-16", 70, 2};
  }
}

// The stage blocks add up, and their order matters because later ones copy cells that earlier ones
// filled. Key 23 starts in cell 23, then reaches cell 16 at stage 2, 27 at stage 3 and 13 at stage
// 4, facing the player in cell 12.
Board BoardAt(const Bracket& b, int stage, bool lost) {
  Board board;
  for (int key : kSlotKeys) board.hero[CellOfKey(key)] = b.at(key);
  if (stage >= 2) {
    for (int cell : {1, 3, 5, 7, 18, 20, 22, 24}) board.grey[cell] = true;
    Fill(board, 8, 0);
    Fill(board, 9, 2);
    Fill(board, 10, 4);
    Fill(board, 11, 6);
    Fill(board, 14, 19);
    Fill(board, 15, 21);
    Fill(board, 16, 23);
    Fill(board, 17, 25);
  }
  if (stage >= 3) {
    for (int cell : {9, 11, 15, 17}) board.grey[cell] = true;
    Fill(board, 28, 0);
    Fill(board, 29, 10);
    Fill(board, 26, 14);
    Fill(board, 27, 16);
  }
  if (stage >= 4) {
    board.grey[29] = true;
    board.grey[26] = true;
    Fill(board, 12, 28);
    Fill(board, 13, 27);
  }
  // Cells 12 and 13 were filled by the stage 4 block, so a lost run shows key 23's hero as
  // champion.
  if (stage >= kEndedStage) {
    if (lost) {
      Fill(board, kChampionCell, 13);
      board.grey[12] = true;
    } else {
      Fill(board, kChampionCell, 0);
      board.grey[13] = true;
    }
  }
  return board;
}

}  // namespace bracket
