#pragma once
// Frame data of the player's last move, measured from what the fight did frame by frame: how
// many frames passed before something of the move could hurt the enemy (startup), how many
// frames it could (active, from the first such frame to the last), and how many more until the
// player could act again (recovery). Also the damage of the last hit and the running combo.

#include <string>

enum class TrainingMove { None, Strike, Technique, Throw };

const char* TrainingMoveName(TrainingMove move);

// What one frame of the fight showed.
struct TrainingFrameSample {
  TrainingMove started = TrainingMove::None;  // a move began this frame
  bool active = false;                        // the move's hit box or projectile is live
  bool canAct = true;                         // the player could start another move
  float damage = 0;                           // health the enemy lost this frame
};

struct TrainingMoveData {
  TrainingMove move = TrainingMove::None;
  int startup = -1;  // frames before the first active one; -1 while none has been
  int active = 0;    // frames from the first active one to the last
  int recovery = 0;  // frames after the last active one until the player could act
  bool finished = false;
};

class TrainingFrameData {
 public:
  // A combo holds hits that land with at most this many frames between them.
  static constexpr int kComboGapFrames = 60;
  // A move still running after this long is closed as it stands (a beam that never ends).
  static constexpr int kLongestMoveFrames = 1200;
  // A move that has shown nothing live this long after it began counts as a whiff (a technique
  // whose projectile never came, a strike cut short).
  static constexpr int kWhiffFrames = 120;

  void frame(const TrainingFrameSample& sample);
  void clear();

  const TrainingMoveData& last() const { return last_; }
  float lastHitDamage() const { return lastHitDamage_; }
  int comboHits() const { return comboHits_; }
  float comboDamage() const { return comboDamage_; }

  // "STRIKE  startup 5  active 3  recovery 12" and "LAST HIT 8  COMBO 3 HITS 24".
  std::string moveLine() const;
  std::string hitLine() const;

 private:
  void finish();

  TrainingMoveData last_;
  bool tracking_ = false;
  int frame_ = 0;  // frames since the tracked move began (its first frame is 0)
  int firstActive_ = -1, lastActive_ = -1;
  int canActFrom_ = -1;  // the first frame of the current run of free, quiet frames

  float lastHitDamage_ = 0;
  int comboHits_ = 0;
  float comboDamage_ = 0;
  int framesSinceHit_ = kComboGapFrames + 1;
};
