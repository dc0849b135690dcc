#pragma once
// Draws a skeleton figure (and its ghost trail) into a DrawList: every slot outlined, then
// filled, in the skin's colours, through `worldToScreen`.

#include <string_view>
#include <vector>

#include "platform/render/Affine.h"
#include "platform/render/DrawList.h"

namespace aloft {

class SkeletonAnimation;
struct SkeletonData;
struct Pose;

// `objectToWorld` places the figure; `time` drives breathing, blends and the ghost trail.
void DrawSkeleton(SkeletonAnimation& skeleton, const Affine& objectToWorld,
                  const Affine& worldToScreen, DrawList& out, double time);

// The figure's triangles in world space for one pose (tests, ghosts).
void BuildFigure(const SkeletonData& data, std::string_view skin, const Pose& pose,
                 const Affine& objectToWorld, Color tint, std::vector<DrawVertex>& out);

}  // namespace aloft
