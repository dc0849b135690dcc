#pragma once
// Which pose a figure takes in each state of its animator, read from
// assets/poses/<controller>.json (named after the controller the figure's animator runs):
//
//   {"flyingWhen": ["flying"],                          bool parameters that mean "in the air"
//    "blockingWhen": {"parameter": "guard", "equals": 1},   an int parameter that means "guarding"
//    "states": {"stand": "Idle", "jab": {"pose": "Strike", "variant": 2}}}
//
// Pose names are those of PoseKind ("Idle", "Fly", "Strike", "Kick", "Hurt", "KnockBack",
// "Kneel", "Dead", "Block", "Charge", "Cast", "HandSign", "Throw", "Teleport", "Transform",
// "Victory"). A state without an entry, or an animator without a table, stands idle.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeleton/SkeletonPose.h"

namespace aloft {

class ContentLibrary;

struct PoseTable {
  std::map<std::string, PoseKey, std::less<>> states;
  std::vector<std::string> flyingWhen;
  std::string blockingParameter;  // "" when the animator has none
  int blockingValue = 1;

  PoseKey keyFor(std::string_view state) const;
};

std::optional<PoseKind> PoseKindNamed(std::string_view name);

// The table of a controller, read once per content folder; null when it has none. Throws
// ContentError when the file is broken or names a state the controller lacks.
std::shared_ptr<const PoseTable> LoadPoseTable(ContentLibrary& content,
                                               std::string_view controller);
// As LoadPoseTable, but a broken table is logged once and counts as none.
std::shared_ptr<const PoseTable> PoseTableForDrawing(ContentLibrary& content,
                                                     std::string_view controller);
// Reads every table under assets/poses/ (the start-up check). Throws ContentError.
void ValidatePoseTables(ContentLibrary& content);

}  // namespace aloft
