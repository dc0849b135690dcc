/*
 * Opens a short-lived session to list the roster's heroes, and times a running batch to print its
 * rate.
 */
#include "apps/sim/FightBatch.h"

#include <cstdio>

#include "apps/sim/FreshDataDir.h"
#include "menu/Roster.h"

namespace aloft::sim {

std::vector<int> RosterHeroIndices(const SessionOptions& options, std::vector<std::string>* names) {
  SessionOptions rosterOnly = options;
  FreshDataDir fresh;
  // The session gets a temporary folder in place of the caller's; fresh is declared before session
  // and so outlives it.
  rosterOnly.dataDir = fresh.create();
  GameSession session(rosterOnly);
  std::vector<int> indices;
  for (const RosterHero& h : GameRoster(session.engine()).heroes) {
    indices.push_back(h.index);
    if (names) names->push_back(h.name);
  }
  return indices;
}

double ProgressLine::elapsedSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void ProgressLine::update(std::size_t done, std::size_t total) {
  const auto now = std::chrono::steady_clock::now();
  // The last update skips the 250 ms limit, so the final count and its newline are printed.
  if (done < total && now - shown_ < std::chrono::milliseconds(250)) return;
  shown_ = now;
  const double seconds = elapsedSeconds();
  std::fprintf(stderr, "\r%s: %zu/%zu fights, %.1f fights/s", what_.c_str(), done, total,
               seconds > 0 ? static_cast<double>(done) / seconds : 0.0);
  if (done == total) std::fputc('\n', stderr);
  std::fflush(stderr);
}

}  // namespace aloft::sim
