#pragma once
// `aloft-sim balance`: every pairing of the roster's heroes (the player's hero, played by the
// player bot, against the computer's opponent), on every difficulty, with every bot style, in
// parallel. Writes balance.csv (one row a fight), balance.txt (the table it also prints: win
// rate and mean time to a knock-out per hero and difficulty) and balance.png (a heat map of
// each hero's win rate against each opponent).

#include <string>
#include <vector>

#include "apps/sim/GameSession.h"

namespace CLI {
class App;
}

namespace aloft::sim {

struct BalanceOptions {
  std::vector<std::string> difficulties;  // empty: all
  std::vector<std::string> bots;          // empty: all
  std::vector<int> heroes;                // empty: the whole roster
  int repeats = 1;                        // fights per hero, opponent, difficulty and style
  int jobs = 0;                           // 0: every core
  double maxSeconds = 180;
  std::string outDir = "balance";
};

void AddBalanceOptions(CLI::App& app, BalanceOptions& options);
int RunBalanceCommand(const BalanceOptions& balance, const SessionOptions& options);

}  // namespace aloft::sim
