#pragma once
// The player's recent inputs for the training room's input display: each entry is one
// joystick direction and set of held buttons, with the frames it was held. A new entry starts
// whenever either changes; the oldest falls off past the display's length.

#include <cstdint>
#include <deque>
#include <string>

// The buttons a fighter's controls have, one bit each.
enum TrainingButton : std::uint16_t {
  kTrainStrike = 1 << 0,
  kTrainShield = 1 << 1,
  kTrainCharge = 1 << 2,
  kTrainSmallTechnique = 1 << 3,
  kTrainBigTechnique = 1 << 4,
  kTrainStar = 1 << 5,
  kTrainTeleport = 1 << 6,
  kTrainTransform = 1 << 7,
};

// The joystick as one of nine directions, in the usual number-pad layout (5 is neutral,
// 8 up, 6 right and so on). Axes under `deadZone` count as centred.
int TrainingDirection(float horizontal, float vertical, float deadZone = 0.3f);

struct TrainingInput {
  int direction = 5;
  std::uint16_t buttons = 0;
  int frames = 1;
  bool operator==(const TrainingInput& o) const {
    return direction == o.direction && buttons == o.buttons;
  }
};

class TrainingInputLog {
 public:
  static constexpr std::size_t kShown = 16;

  void frame(int direction, std::uint16_t buttons);
  void clear() { entries_.clear(); }
  // Newest first.
  const std::deque<TrainingInput>& entries() const { return entries_; }

  // "  12  UR + STRIKE SHIELD": the frames held, the direction and the buttons ("   3  STRIKE"
  // with the stick centred, "  40  -" for nothing at all).
  static std::string Describe(const TrainingInput& input);

 private:
  std::deque<TrainingInput> entries_;
};
