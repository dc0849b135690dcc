/*
 * Computes a figure's pose from its state and a clock, without keeping anything between calls.
 * ComputePose starts from zero rotations, settles which kind applies, and hands a Rig to one pose
 * function, which writes bone angles and, where needed, the root's offset and turn. One-off
 * motions such as strikes follow the phase of the state, while breathing and shaking follow the
 * running clock, so they do not restart with a state. BlendPoses then mixes two finished poses,
 * which works because both list their rotations in the same bone order.
 */
#include "platform/skeleton/SkeletonPose.h"

#include <algorithm>
#include <cmath>

#include "platform/skeleton/SkeletonData.h"

namespace aloft {

namespace {

// A sine between -1 and 1 with hz full swings per second. The angle is worked out in double and
// narrowed afterwards, so a clock that has run for long still moves smoothly.
float Wave(double t, float hz, float phase = 0) {
  return static_cast<float>(std::sin(t * hz * 6.2831853 + phase));
}

// Eases 0 -> 1 -> 0 over a strike: a quick wind-up, a snap out, a slower return.
float StrikeCurve(float t) {
  // Falls to -0.3 at 0.15, shoots up to 1 at 0.35, holds until 0.7 and returns to 0 at 1. Halfway
  // through the snap, at 0.25, the result is -0.3 + 1.3 * 0.5 = 0.35. The pieces meet at their
  // borders, so moving one border means adjusting its neighbour.
  t = Clamp01(t);
  if (t < 0.15f) return -0.3f * (t / 0.15f);
  if (t < 0.35f) return -0.3f + 1.3f * ((t - 0.15f) / 0.2f);
  if (t < 0.7f) return 1.0f;
  return 1.0f - (t - 0.7f) / 0.3f;
}

// Writes bone angles by name into a pose it does not own. The pose's rotation must already have
// one entry per bone, since the index is used without a size check.
struct Rig {
  const SkeletonData& s;
  Pose& p;
  void set(std::string_view bone, float degrees) const {
    // A name the skeleton lacks gives a negative index and is skipped, so one pose library serves
    // skeletons with fewer bones.
    int i = s.boneIndex(bone);
    if (i >= 0) p.rotation[i] = degrees;
  }
  void add(std::string_view bone, float degrees) const {
    int i = s.boneIndex(bone);
    if (i >= 0) p.rotation[i] += degrees;
  }
};

void Guard(const Rig& r, double t) {
  // Breathing swings by 2.5 degrees either way and moves the arms in opposite directions: the
  // front upper arm covers 37.5 to 42.5 while the back one covers 62.5 to 57.5.
  float breathe = Wave(t, 0.8f) * 2.5f;
  r.set("torso", -6 + breathe * 0.4f);
  r.set("head", 4 - breathe * 0.3f);
  r.set("armF_up", 40 + breathe);
  r.set("armF_low", 105);
  r.set("armB_up", 60 - breathe);
  r.set("armB_low", 100);
  r.set("legF_up", 18);
  r.set("legF_low", -22);
  r.set("legB_up", -14);
  r.set("legB_low", -18);
  r.p.offset.y = 0.02f * Wave(t, 0.8f);
}

void Flying(const Rig& r, double t) {
  float flutter = Wave(t, 2.2f);
  r.set("torso", -28);
  r.set("head", 18);
  r.set("armF_up", 25 + 4 * flutter);
  r.set("armF_low", 90);
  r.set("armB_up", -25 - 4 * flutter);
  r.set("armB_low", 60);
  r.set("legF_up", 10);
  r.set("legF_low", -45 + 5 * flutter);
  r.set("legB_up", -30);
  r.set("legB_low", -55 - 5 * flutter);
  // Bobs at half the flutter's rate, one rise and fall for every two flutters.
  r.p.offset.y = 0.03f * Wave(t, 1.1f);
}

void Strike(const Rig& r, int variant, float phase) {
  float k = StrikeCurve(phase);
  // Variants 2 and 4 lead with the back arm; the other arm stays bent as a guard.
  const bool front = variant % 2 == 1;
  const char* up = front ? "armF_up" : "armB_up";
  const char* low = front ? "armF_low" : "armB_low";
  const char* otherUp = front ? "armB_up" : "armF_up";
  const char* otherLow = front ? "armB_low" : "armF_low";
  // During the wind-up k is negative, so the body first moves against the blow: at -0.3 the torso
  // stands at -5.8 degrees instead of -10, and the root shifts by -0.024.
  r.set("torso", -10 - 14 * k);
  r.set(up, Lerp(40, variant == 3 ? 140 : 92, k));
  r.set(low, Lerp(110, variant == 3 ? 40 : 4, k));
  r.set(otherUp, Lerp(55, 30, k));
  r.set(otherLow, 120);
  r.set("legF_up", 25);
  r.set("legF_low", -25);
  r.set("legB_up", -25 - 10 * k);
  r.set("legB_low", -15);
  r.p.offset.x = 0.08f * k;
}

void Kick(const Rig& r, int variant, float phase) {
  float k = StrikeCurve(phase);
  r.set("torso", 8 + 12 * k);
  r.set("armF_up", 50);
  r.set("armF_low", 100);
  r.set("armB_up", -20 * k);
  r.set("armB_low", 80);
  if (variant == 5) {
    // The spin is complete at a phase of about 0.71 and stays at -360, which looks the same as 0,
    // so the leg can return without further turning.
    r.p.turn = -360 * Clamp01(phase * 1.4f);
    r.set("legF_up", Lerp(20, 100, k));
    r.set("legF_low", Lerp(-40, 0, k));
  } else {
    r.set("legF_up", Lerp(20, 105, k));
    r.set("legF_low", Lerp(-60, -5, k));
  }
  r.set("legB_up", -10);
  r.set("legB_low", -20);
}

void Hurt(const Rig& r, float phase, double t) {
  // Half a sine: nothing at the start, full recoil at phase 0.5, nothing again at the end.
  float k = std::sin(Clamp01(phase) * 3.14159f);
  r.set("torso", 18 * k + 4);
  r.set("head", 22 * k);
  r.set("armF_up", 20 + 50 * k);
  r.set("armF_low", 40);
  r.set("armB_up", -30 - 40 * k);
  r.set("armB_low", 50);
  r.set("legF_up", 25);
  r.set("legF_low", -30);
  r.set("legB_up", -5);
  r.set("legB_low", -10);
  r.p.offset.x = -0.1f * k;
  r.p.offset.y = 0.01f * Wave(t, 9);
}

void Lying(const Rig& r) {
  // Nothing here depends on time, so the figure lies still. The quarter turn pivots on the root,
  // and the offset then shifts the lying body back and down.
  r.p.turn = 90;
  r.p.offset = {-0.35f, -0.45f};
  r.set("torso", 0);
  r.set("head", -10);
  r.set("armF_up", 160);
  r.set("armF_low", 15);
  r.set("armB_up", 130);
  r.set("armB_low", 20);
  r.set("legF_up", 8);
  r.set("legF_low", -10);
  r.set("legB_up", -6);
  r.set("legB_low", -5);
}

void KnockBack(const Rig& r, float phase) {
  // Reaches 1 at two thirds of the phase and is clamped there, so the fallen figure holds its 75
  // degree tilt. The limbs take their angles at once.
  float k = Clamp01(phase * 1.5f);
  r.p.turn = 75 * k;
  r.p.offset = {-0.25f * k, -0.2f * k};
  r.set("torso", 10);
  r.set("head", 25);
  r.set("armF_up", 130);
  r.set("armF_low", 30);
  r.set("armB_up", 150);
  r.set("armB_low", 20);
  r.set("legF_up", 40);
  r.set("legF_low", -30);
  r.set("legB_up", 15);
  r.set("legB_low", -40);
}

void Kneel(const Rig& r, double t) {
  r.p.offset.y = -0.22f;
  r.set("torso", -25);
  r.set("head", 10 + Wave(t, 0.7f) * 3);
  r.set("armF_up", 30);
  r.set("armF_low", 40);
  r.set("armB_up", 10);
  r.set("armB_low", 30);
  r.set("legF_up", 80);
  r.set("legF_low", -95);
  r.set("legB_up", -10);
  r.set("legB_low", -100);
}

void Block(const Rig& r, double t) {
  r.set("torso", -12);
  r.set("head", 8);
  r.set("armF_up", 75);
  r.set("armF_low", 125);
  r.set("armB_up", 95);
  r.set("armB_low", 120);
  r.set("legF_up", 22);
  r.set("legF_low", -30);
  r.set("legB_up", -18);
  r.set("legB_low", -20);
  r.p.offset.y = -0.03f + 0.01f * Wave(t, 1.2f);
}

void Charge(const Rig& r, double t) {
  float shake = Wave(t, 13) * 1.5f;
  r.p.offset.y = -0.08f;
  // The sideways tremble runs at 17 swings a second against 13 for the limbs, so the two do not
  // move in step.
  r.p.offset.x = 0.006f * Wave(t, 17);
  r.set("torso", 4 + shake);
  r.set("head", -12);
  r.set("armF_up", 35 + shake);
  r.set("armF_low", 25);
  r.set("armB_up", -35 - shake);
  r.set("armB_low", 25);
  r.set("legF_up", 38);
  r.set("legF_low", -45);
  r.set("legB_up", -38);
  r.set("legB_low", -10);
}

void Cast(const Rig& r, float phase, double t) {
  // The caller passes seconds here, not a share of the clip: the arms are out after a third of a
  // second and stay out for as long as the state lasts.
  float k = Clamp01(phase * 3);
  r.set("torso", -18);
  r.set("head", 14);
  r.set("armF_up", Lerp(40, 95, k));
  r.set("armF_low", Lerp(110, 0, k));
  r.set("armB_up", Lerp(60, 100, k));
  r.set("armB_low", Lerp(100, 5, k));
  r.set("legF_up", 35);
  r.set("legF_low", -30);
  r.set("legB_up", -35);
  r.set("legB_low", -15);
  r.p.offset.x = -0.02f * Wave(t, 11);
}

void HandSign(const Rig& r, double t) {
  float flick = Wave(t, 3) * 8;
  r.set("torso", -4);
  r.set("head", 6);
  r.set("armF_up", 50 + flick);
  r.set("armF_low", 120);
  r.set("armB_up", 70 - flick);
  r.set("armB_low", 115);
  r.set("legF_up", 12);
  r.set("legF_low", -10);
  r.set("legB_up", -12);
  r.set("legB_low", -10);
}

void Throw(const Rig& r, float phase) {
  float k = StrikeCurve(phase);
  r.set("torso", -8 - 10 * k);
  r.set("armB_up", Lerp(-40, 110, k));
  r.set("armB_low", Lerp(60, 0, k));
  r.set("armF_up", 40);
  r.set("armF_low", 90);
  r.set("legF_up", 25);
  r.set("legF_low", -25);
  r.set("legB_up", -20);
  r.set("legB_low", -20);
}

void Transforming(const Rig& r, double t) {
  float shake = Wave(t, 15) * 2;
  r.set("torso", 8 + shake);
  r.set("head", -25);
  r.set("armF_up", -20 + shake);
  r.set("armF_low", 30);
  r.set("armB_up", 20 - shake);
  r.set("armB_low", 30);
  r.set("legF_up", 30);
  r.set("legF_low", -20);
  r.set("legB_up", -30);
  r.set("legB_low", -20);
  r.p.offset.y = 0.05f;
}

void Victory(const Rig& r, double t) {
  r.set("torso", 2);
  r.set("head", -8);
  r.set("armF_up", 170 + Wave(t, 1.5f) * 6);
  r.set("armF_low", 10);
  r.set("armB_up", 20);
  r.set("armB_low", 90);
  r.set("legF_up", 8);
  r.set("legF_low", -5);
  r.set("legB_up", -8);
  r.set("legB_low", -5);
}

}  // namespace

Pose ComputePose(const SkeletonData& skeleton, const PoseInput& in) {
  Pose pose;
  pose.rotation.assign(skeleton.bones.size(), 0.0f);
  Rig r{skeleton, pose};
  // Wraps to 0 up to 1 so that loops repeat: a normalized value of 2.25 gives 0.25. Without a clip
  // share a cycle lasts 0.45 seconds, so 0.54 seconds into the state gives 0.2.
  const float phase =
      in.normalized > 0 ? std::fmod(in.normalized, 1.0f) : std::fmod(in.stateTime / 0.45f, 1.0f);
  PoseKind kind = in.key.kind;
  // Blocking is tested first and wins over flying. Only Idle and Fly give way; a strike or a hurt
  // pose is shown even while the flags are set.
  if (in.blocking && (kind == PoseKind::Idle || kind == PoseKind::Fly)) kind = PoseKind::Block;
  if (in.flying && kind == PoseKind::Idle) kind = PoseKind::Fly;
  pose.kind = kind;
  switch (kind) {
    case PoseKind::Idle:
      Guard(r, in.time);
      break;
    case PoseKind::Fly:
      Flying(r, in.time);
      break;
    case PoseKind::Strike:
      Strike(r, in.key.variant, phase);
      break;
    case PoseKind::Kick:
      Kick(r, in.key.variant, phase);
      break;
    case PoseKind::Hurt:
      // Clamped where strikes wrap, so the recoil plays once and does not repeat in a long state.
      Hurt(r, Clamp01(in.normalized > 0 ? in.normalized : in.stateTime / 0.4f), in.time);
      break;
    case PoseKind::KnockBack:
      KnockBack(r, in.normalized > 0 ? in.normalized : in.stateTime / 0.6f);
      break;
    case PoseKind::Kneel:
      Kneel(r, in.time);
      break;
    case PoseKind::Dead:
      Lying(r);
      break;
    case PoseKind::Block:
      Block(r, in.time);
      break;
    case PoseKind::Charge:
      Charge(r, in.time);
      break;
    case PoseKind::Cast:
      Cast(r, in.stateTime, in.time);
      break;
    case PoseKind::HandSign:
      HandSign(r, in.time);
      break;
    case PoseKind::Throw:
      Throw(r, phase);
      break;
    case PoseKind::Teleport:
      Guard(r, in.time);
      // Alpha flickers between 0.35 and 0.7. The absolute value folds the wave, so 6 swings a
      // second give 12 flashes.
      pose.alpha = 0.35f + 0.35f * std::fabs(Wave(in.time, 6));
      break;
    case PoseKind::Transform:
      Transforming(r, in.time);
      break;
    case PoseKind::Victory:
      Victory(r, in.time);
      break;
  }
  return pose;
}

Pose BlendPoses(const Pose& from, const Pose& to, float t) {
  // Poses of different bone counts cannot be paired by index, so the target is taken unblended.
  if (from.rotation.size() != to.rotation.size()) return to;
  t = Clamp01(t);
  // Starting from the target also takes its kind, which therefore changes at once, even at t = 0.
  Pose out = to;
  for (std::size_t i = 0; i < out.rotation.size(); ++i)
    out.rotation[i] = Lerp(from.rotation[i], to.rotation[i], t);
  out.offset = Lerp(from.offset, to.offset, t);
  // Angles blend as plain numbers, not along the shorter arc: halfway between -360 and 0 is -180.
  out.turn = Lerp(from.turn, to.turn, t);
  out.squash = Lerp(from.squash, to.squash, t);
  out.alpha = Lerp(from.alpha, to.alpha, t);
  return out;
}

}  // namespace aloft
