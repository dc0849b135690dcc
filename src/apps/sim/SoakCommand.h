#pragma once
// `aloft-sim soak`: many fights over every pairing of the roster's heroes, every arena and every
// difficulty (the bot's styles taking turns), checking that none crashes, none shows a
// position, velocity, health or chakra that is not a number or a fighter outside the arena,
// none stalls (a technique or a time stop that never ends, a fight that reaches the time
// limit), and that each worker's memory stays flat from its first fight to its last.
// Exit 0 when all hold, 1 otherwise (each problem listed).

#include <string>

#include "apps/sim/GameSession.h"

namespace CLI {
class App;
}

namespace aloft::sim {

struct SoakOptions {
  int fights = 1000;  // at least one fight per pairing is added when the roster needs more
  int jobs = 0;       // 0: every core
  double maxSeconds = 600;
  bool allPairings = true;  // false: exactly `fights` (a CI slice)
};

void AddSoakOptions(CLI::App& app, SoakOptions& options);
int RunSoakCommand(const SoakOptions& soak, const SessionOptions& options);

}  // namespace aloft::sim
