#include "modes/TrainingFrameData.h"

#include <cmath>
#include <cstdio>

const char* TrainingMoveName(TrainingMove move) {
  switch (move) {
    case TrainingMove::Strike:
      return "STRIKE";
    case TrainingMove::Technique:
      return "TECHNIQUE";
    case TrainingMove::Throw:
      return "STAR";
    case TrainingMove::None:
      break;
  }
  return "";
}

void TrainingFrameData::clear() { *this = TrainingFrameData(); }

void TrainingFrameData::frame(const TrainingFrameSample& s) {
  if (s.started != TrainingMove::None) {
    if (tracking_) finish();
    last_ = TrainingMoveData{};
    last_.move = s.started;
    tracking_ = true;
    frame_ = 0;
    firstActive_ = lastActive_ = canActFrom_ = -1;
  } else if (tracking_) {
    ++frame_;
  }

  if (tracking_) {
    if (s.active) {
      if (firstActive_ < 0) firstActive_ = frame_;
      lastActive_ = frame_;
      last_.startup = firstActive_;
      last_.active = lastActive_ - firstActive_ + 1;
    }
    // Recovery so far, shown while the move runs.
    if (lastActive_ >= 0 && !s.active) last_.recovery = frame_ - lastActive_;
    if (s.canAct && !s.active) {
      if (canActFrom_ < 0) canActFrom_ = frame_;
    } else {
      canActFrom_ = -1;
    }
    // The move is over once something of it was live, that has ended and the player can act;
    // a move that never shows anything live ends as a whiff.
    const bool quiet = canActFrom_ >= 0 && frame_ > 0;
    if ((quiet && (firstActive_ >= 0 || frame_ >= kWhiffFrames)) || frame_ >= kLongestMoveFrames)
      finish();
  }

  ++framesSinceHit_;
  if (s.damage > 0) {
    if (framesSinceHit_ > kComboGapFrames) {
      comboHits_ = 0;
      comboDamage_ = 0;
    }
    ++comboHits_;
    comboDamage_ += s.damage;
    lastHitDamage_ = s.damage;
    framesSinceHit_ = 0;
  }
}

void TrainingFrameData::finish() {
  tracking_ = false;
  last_.finished = true;
  // Recovery counts from the frame after the last active one (or from the start when nothing
  // was ever live) to the first frame the player could act again.
  const int from = lastActive_ >= 0 ? lastActive_ + 1 : 0;
  const int actAt = canActFrom_ >= 0 ? canActFrom_ : frame_;
  last_.recovery = actAt > from ? actAt - from : 0;
}

std::string TrainingFrameData::moveLine() const {
  if (last_.move == TrainingMove::None) return "NO MOVE YET";
  char buf[128];
  if (last_.startup < 0)
    std::snprintf(buf, sizeof buf, "%s  startup -  active 0  recovery %d%s",
                  TrainingMoveName(last_.move), last_.recovery, last_.finished ? "" : "...");
  else
    std::snprintf(buf, sizeof buf, "%s  startup %d  active %d  recovery %d%s",
                  TrainingMoveName(last_.move), last_.startup, last_.active, last_.recovery,
                  last_.finished ? "" : "...");
  return buf;
}

std::string TrainingFrameData::hitLine() const {
  if (comboHits_ == 0) return "NO HIT YET";
  char buf[128];
  std::snprintf(buf, sizeof buf, "LAST HIT %g  COMBO %d %s %g",
                std::round(lastHitDamage_ * 10) / 10, comboHits_, comboHits_ == 1 ? "HIT" : "HITS",
                std::round(comboDamage_ * 10) / 10);
  return buf;
}
