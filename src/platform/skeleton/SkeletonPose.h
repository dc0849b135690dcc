#pragma once
// Poses of a fighter figure: per bone, a rotation added to the bind pose, plus a shift and turn
// of the whole figure. The pose library names what an animator state looks like ("idel",
// "attack_3", "E_H4", "Chakra_load"...), recognised by words in the state's name.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace aloft {

struct SkeletonData;

enum class PoseKind {
  Idle,
  Fly,
  Strike,
  Kick,
  Hurt,
  KnockBack,
  Kneel,
  Dead,
  Block,
  Charge,
  Cast,
  HandSign,
  Throw,
  Teleport,
  Transform,
  Victory
};

struct Pose {
  std::vector<float> rotation;  // degrees per bone, added to the bind rotation
  Vec2 offset;                  // of the root, in figure units
  float turn = 0;               // of the root, degrees
  float squash = 1;             // vertical scale of the whole figure
  float alpha = 1;
  PoseKind kind = PoseKind::Idle;
};

struct PoseInput {
  std::string state;     // the animator's current state ("" without an animator)
  float stateTime = 0;   // seconds into it
  float normalized = 0;  // share of its clip, may exceed 1 for loops
  bool flying = false;   // the animator says the fighter moves or flies
  bool blocking = false;
  double time = 0;  // a running clock for breathing and flicker
};

PoseKind ClassifyState(std::string_view state);
// The variant of a strike (1 to 5) from the state's digits; 1 when it has none.
int StrikeVariant(std::string_view state);

Pose ComputePose(const SkeletonData& skeleton, const PoseInput& input);
Pose BlendPoses(const Pose& from, const Pose& to, float t);

}  // namespace aloft
