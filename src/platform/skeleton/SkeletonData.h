#pragma once
// A skeleton description (assets/skeletons/<name>.json): bones, slots that draw on them, a
// colour palette and named skins. A file may start from another one ("extends") and override
// its palette, hair style, proportions and skins:
//
//   {"extends": "figure", "palette": {"outfit": [0.9, 0.4, 0.1]}, "hair": "spiky",
//    "skins": {"gold": {"palette": {"hair": [1, 0.85, 0.2]}, "hair": "long"}}}
//
// Bones: {"name", "parent", "x", "y", "rotation" (degrees, from the parent), "length"}; the
// figure faces +x. Slots, drawn in order: {"name", "bone", "shape", "color" (a palette key or a
// colour), "width", "widthEnd", "x", "y", "radius", "rx", "ry", "shade", "points"}; shapes "limb",
// "torso", "head", "ellipse", "fist", "foot", "polygon".

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace aloft {

class ContentLibrary;

struct BoneData {
  std::string name;
  int parent = -1;
  Vec2 position;
  float rotation = 0;
  float length = 0;
};

struct SlotData {
  std::string name;
  int bone = 0;
  std::string shape = "limb";
  std::string colorKey;  // palette key; empty: `color`
  Color color = Color::White();
  float width = 0.1f, widthEnd = 0.1f;
  Vec2 offset;
  float radius = 0.1f;
  Vec2 radii{0.1f, 0.1f};
  float shade = 1;  // darkens limbs on the far side
  std::vector<Vec2> points;
};

struct SkinData {
  std::map<std::string, Color, std::less<>> palette;
  std::string hair;  // hair style; empty keeps the skeleton's
  bool headband = false;
};

struct SkeletonData {
  std::string name;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::map<std::string, Color, std::less<>> palette;
  std::string hair = "short";
  bool headband = false;
  float scale = 1;
  std::map<std::string, SkinData, std::less<>> skins;  // always holds "default"

  int boneIndex(std::string_view bone) const;
  // The palette of a skin: the skeleton's, overridden by the skin's; unknown skins give the
  // default one.
  Color color(std::string_view skin, const std::string& key, Color fallback) const;
  const std::string& hairStyle(std::string_view skin) const;
  bool hasHeadband(std::string_view skin) const;
};

// Parses a description; `base` is what "extends" names (null when it names none). Throws
// std::runtime_error with the reason.
SkeletonData ParseSkeleton(std::string_view name, const std::string& json,
                           const std::function<const SkeletonData*(const std::string&)>& base);

// The skeleton of that name from the content folder, cached. A missing or broken file is
// logged once and gives a plain stand-in figure, so a figure is never invisible.
const SkeletonData& LoadSkeleton(ContentLibrary& content, std::string_view name);

}  // namespace aloft
