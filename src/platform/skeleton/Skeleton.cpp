/*
 * Works out the pose a figure shows at a given moment and keeps the fading copies of its ghost
 * trail. currentPose() picks a library pose from the animator's state, lays the clip's own tracks
 * over it, then blends from the pose shown before. It remembers that last pose and state between
 * calls, so calling it changes what the next call returns. GhostTrail is fed separately through
 * record().
 */
#include "platform/skeleton/Skeleton.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/content/ContentNames.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/skeleton/PoseTable.h"
#include "platform/skeleton/SkeletonData.h"

namespace aloft {

void SkeletonAnimation::setSkin(std::string_view name) { skin = std::string(name); }

bool SkeletonAnimation::hasSkin(std::string_view name) const {
  return std::find(skins_.begin(), skins_.end(), name) != skins_.end();
}

void SkeletonAnimation::awake() { loadSkins(); }

// Runs from awake(), so the list reflects the skeleton named at that time. The names come out in
// the sorted order of the skins map.
void SkeletonAnimation::loadSkins() {
  Engine* e = gameObject().engine();
  if (!e) return;
  const SkeletonData& data = LoadSkeleton(e->content(), skeleton);
  skins_.clear();
  for (const auto& [name, s] : data.skins) skins_.push_back(name);
}

// An animator on the object or above it wins over one further down.
Animator* SkeletonAnimation::animator() const {
  if (auto* a = gameObject().getComponentInParent<Animator>()) return a;
  return gameObject().getComponentInChildren<Animator>(true);
}

Pose SkeletonAnimation::currentPose(double time) {
  Engine* e = gameObject().engine();
  if (!e) return {};
  const SkeletonData& data = LoadSkeleton(e->content(), skeleton);
  PoseInput in;
  in.time = time;
  Animator* a = animator();
  std::string state;
  if (a) {
    state = a->currentState();
    in.stateTime = a->stateTime();
    in.normalized = a->normalizedTime();
    // poseTableRead_ lets a null table count as an answer, so a controller without one is not
    // looked up again every frame.
    if (!poseTableRead_ || poseTableOf_ != a->controller) {
      poseTable_ = PoseTableForDrawing(e->content(), a->controller);
      poseTableOf_ = a->controller;
      poseTableRead_ = true;
    }
    if (const PoseTable* table = poseTable_.get()) {
      in.key = table->keyFor(state);
      // One true parameter is enough to count as flying.
      for (const auto& p : table->flyingWhen) in.flying = in.flying || a->getBool(p);
      in.blocking = !table->blockingParameter.empty() &&
                    a->getInteger(table->blockingParameter) == table->blockingValue;
    }
  }
  // A figure whose animator runs on real time (the hero during a time stop) poses and blends on
  // real time too, or it would freeze with the world around it.
  if (a && a->unscaledTime) time = e->time().unscaledTime;
  in.time = time;
  Pose pose = ComputePose(data, in);
  lastKind_ = pose.kind;
  if (a) {
    // A track replaces the library rotation of its bone instead of adding to it; bones without a
    // track keep the library pose. The index is shared, so pose.rotation must have an entry for
    // every bone.
    for (std::size_t i = 0; i < data.bones.size(); ++i) {
      const std::string track = data.bones[i].name + ".rotation";
      if (a->hasTrack(track)) pose.rotation[i] = a->sample(track);
    }
    if (a->hasTrack("root.x")) pose.offset.x = a->sample("root.x");
    if (a->hasTrack("root.y")) pose.offset.y = a->sample("root.y");
    if (a->hasTrack("root.rotation")) pose.turn = a->sample("root.rotation");
  }
  // Guarding and flying are part of the key, so going from "stand" to "stand#airborne" blends even
  // though the animator's state is the same.
  const std::string stateKey =
      state + (in.blocking ? "#guarding" : "") + (in.flying ? "#airborne" : "");
  if (stateKey != lastState_) {
    // On the very first call there is no earlier pose to blend from. Later, from_ takes the pose
    // last shown, even one halfway through a blend, so an interrupted change does not jump.
    if (!lastState_.empty() || !last_.rotation.empty()) {
      from_ = last_;
      blendStart_ = time;
    }
    lastState_ = stateKey;
  }
  if (blendStart_ >= 0 && blendSeconds > 0) {
    // With blendSeconds at 0.08, a call 0.02 seconds after the change gives t = 0.25.
    float t = static_cast<float>((time - blendStart_) / blendSeconds);
    if (t >= 1 || t < 0)  // t < 0: the blend began on the other clock
      blendStart_ = -1;
    else
      pose = BlendPoses(from_, pose, t);
  }
  last_ = pose;
  return pose;
}

void GhostTrail::record(const std::vector<DrawVertex>& worldTriangles, double now) {
  // Done before the enabled check, so existing ghosts still fade out after ghosting is switched
  // off.
  std::erase_if(ghosts_, [&](const Ghost& g) { return now - g.born >= fadeSeconds; });
  if (!ghostingEnabled || !enabled()) return;
  if (now - lastSpawn_ < spawnInterval) return;
  // Counts from now, not from the missed moment, so a slow frame adds one copy and no burst. At
  // the default 0.05 and 0.3 seconds about six copies are alive at once.
  lastSpawn_ = now;
  ghosts_.push_back({worldTriangles, now});
}

}  // namespace aloft

using aloft::GhostTrail;
using aloft::SkeletonAnimation;

ALOFT_REFLECT(SkeletonAnimation) {
  ALOFT_MEMBER(skeleton);
  ALOFT_MEMBER(skin);
  ALOFT_MEMBER(rendererEnabled);
  ALOFT_MEMBER(tint);
  ALOFT_MEMBER(sortingOrder);
  ALOFT_MEMBER(blendSeconds);
  ALOFT_MEMBER(setSkin);
}

ALOFT_REFLECT(GhostTrail) {
  r.noCallbacks();
  ALOFT_MEMBER(ghostingEnabled);
  ALOFT_MEMBER(spawnInterval);
  ALOFT_MEMBER(fadeSeconds);
  ALOFT_MEMBER(color);
}

// The skeleton description a figure names must exist (checked at start-up).
namespace {
// Initialising this constant is what makes the declaration, so nothing has to call it.
const bool kContentNames =
    aloft::DeclareContentNames<aloft::SkeletonAnimation>(aloft::ContentNames().contentFile(
        &aloft::SkeletonAnimation::skeleton, "skeleton", "skeletons"));
}  // namespace
