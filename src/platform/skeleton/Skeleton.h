#pragma once
// The skeleton runtime: a figure of bones and slots posed by the animator's clips, with named
// skins, a ghost-trail effect and a renderer switch.
//
// The pose comes from the animator on the same object (or a parent, or a child): its clip's
// tracks named "<bone>.rotation" (degrees added to the bind pose) and "root.x", "root.y",
// "root.rotation" where the clip has them, and otherwise the library pose that the animator's
// pose table gives the state (PoseTable.h). State changes blend over `blendSeconds`.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/skeleton/SkeletonPose.h"

namespace aloft {

class Animator;
struct PoseTable;

class SkeletonAnimation : public Component {
 public:
  std::string skeleton;  // name of the skeleton description (assets/skeletons/<name>.json)
  std::string skin = "default";
  bool rendererEnabled = true;
  Color tint = Color::White();
  int sortingOrder = 10;
  float blendSeconds = 0.08f;

  void setSkin(std::string_view name);
  // The skins of the loaded description (empty until it is first drawn or skins are read).
  const std::vector<std::string>& skinNames() const { return skins_; }
  bool hasSkin(std::string_view name) const;

  // The pose to draw at this moment (the drawing calls it once per frame).
  Pose currentPose(double time);
  Animator* animator() const;
  // What the figure was doing when last posed (charging shows an aura, blocking a shield).
  PoseKind lastPoseKind() const { return lastKind_; }
  void awake() override;

 private:
  void loadSkins();
  std::vector<std::string> skins_;
  std::string lastState_;
  Pose from_, last_;
  double blendStart_ = -1;
  PoseKind lastKind_ = PoseKind::Idle;
  // The pose table of the animator's controller, looked up again when the controller changes.
  std::shared_ptr<const PoseTable> poseTable_;
  std::string poseTableOf_;
  bool poseTableRead_ = false;
};

class GhostTrail : public Component {
 public:
  bool ghostingEnabled = false;
  float spawnInterval = 0.05f;
  float fadeSeconds = 0.3f;
  Color color{1, 1, 1, 0.5f};

  // A copy of the figure as it was drawn, in world coordinates.
  struct Ghost {
    std::vector<DrawVertex> triangles;
    double born = 0;
  };
  const std::vector<Ghost>& ghosts() const { return ghosts_; }
  // Called by the drawing with the figure's world triangles: keeps a copy every
  // `spawnInterval` seconds while enabled and forgets faded ones.
  void record(const std::vector<DrawVertex>& worldTriangles, double now);

 private:
  std::vector<Ghost> ghosts_;
  double lastSpawn_ = -1e9;
};

}  // namespace aloft
