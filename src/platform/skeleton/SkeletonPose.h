#pragma once
// Poses of a figure: per bone, a rotation added to the bind pose, plus a shift and turn of the
// whole figure. A pose key says which of the library's poses to take; which key an animator
// state takes is content (PoseTable.h).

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

// A pose of the library, and for strikes and kicks which one (1 to 5: odd ones lead with the
// front arm, 3 swings upward, 5 spins).
struct PoseKey {
  PoseKind kind = PoseKind::Idle;
  int variant = 1;
  bool operator==(const PoseKey&) const = default;
};

struct PoseInput {
  PoseKey key;           // the pose of the animator's current state
  float stateTime = 0;   // seconds into it
  float normalized = 0;  // share of its clip, may exceed 1 for loops
  bool flying = false;   // the animator says the figure moves or flies
  bool blocking = false;
  double time = 0;  // a running clock for breathing and flicker
};

Pose ComputePose(const SkeletonData& skeleton, const PoseInput& input);
Pose BlendPoses(const Pose& from, const Pose& to, float t);

}  // namespace aloft
