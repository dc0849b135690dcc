/*
 * Turns stick axes into number-pad directions, folds equal consecutive samples into one counted
 * entry, newest first, and formats an entry as text; the counts are frames as long as frame() runs
 * once a frame.
 */
#include "modes/TrainingInputLog.h"

#include <cmath>
#include <cstdio>

int TrainingDirection(float horizontal, float vertical, float deadZone) {
  const int x = horizontal > deadZone ? 1 : horizontal < -deadZone ? -1 : 0;
  const int y = vertical > deadZone ? 1 : vertical < -deadZone ? -1 : 0;
  // The column adds -1 to 1 and the row -3 to 3, so up-left gives 5 - 1 + 3 = 7, which is also the
  // index of "UL" in kDirections.
  return 5 + x + 3 * y;
}

void TrainingInputLog::frame(int direction, std::uint16_t buttons) {
  TrainingInput now{direction, buttons, 1};
  // Equality ignores the frame count, so a held input matches the front entry however long it has
  // lasted.
  if (!entries_.empty() && entries_.front() == now) {
    ++entries_.front().frames;
    return;
  }
  entries_.push_front(now);
  while (entries_.size() > kShown) entries_.pop_back();
}

std::string TrainingInputLog::Describe(const TrainingInput& input) {
  static const char* const kDirections[] = {"", "DL", "D", "DR", "L", "-", "R", "UL", "U", "UR"};
  static const struct {
    std::uint16_t bit;
    const char* name;
  } kNames[] = {{kTrainStrike, "STRIKE"},       {kTrainShield, "SHIELD"},
                {kTrainCharge, "CHARGE"},       {kTrainSmallTechnique, "TECH 1"},
                {kTrainBigTechnique, "TECH 2"}, {kTrainStar, "STAR"},
                {kTrainTeleport, "TELEPORT"},   {kTrainTransform, "TRANSFORM"}};
  const int d = input.direction >= 1 && input.direction <= 9 ? input.direction : 5;
  char head[32];
  std::snprintf(head, sizeof head, "%4d  %s", input.frames > 9999 ? 9999 : input.frames,
                kDirections[d]);
  std::string line = head;
  // Buttons held with the stick centred read on their own: "   3  STRIKE".
  if (d == 5 && input.buttons) line.resize(line.size() - 1);
  bool first = true;
  for (const auto& n : kNames)
    if (input.buttons & n.bit) {
      line += first ? (d == 5 ? "" : " + ") : " ";
      line += n.name;
      first = false;
    }
  return line;
}
