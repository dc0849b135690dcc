#pragma once
// What `aloft-sim balance` and `aloft-sim soak` share: the heroes the roster holds, the
// progress line on stderr and the choices a batch of fights ranges over.

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "apps/sim/GameSession.h"

namespace aloft::sim {

inline const std::vector<std::string> kDifficulties = {"easy", "normal", "hell", "impossible"};
inline constexpr int kArenaCount = 10;

// The roster's hero indices, ascending (the content is validated on the way: ContentError).
std::vector<int> RosterHeroIndices(const SessionOptions& options,
                                   std::vector<std::string>* names = nullptr);

// "\r<what>: 120/512 fights, 38.2 fights/s" on stderr, at most a few times a second, and a
// newline once all are done.
class ProgressLine {
 public:
  explicit ProgressLine(std::string what) : what_(std::move(what)) {}
  void update(std::size_t done, std::size_t total);
  double elapsedSeconds() const;

 private:
  std::string what_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point shown_{};
};

}  // namespace aloft::sim
