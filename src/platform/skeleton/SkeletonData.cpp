#include "platform/skeleton/SkeletonData.h"

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <tuple>

#include "platform/content/ContentLibrary.h"
#include "platform/core/Log.h"

namespace aloft {

namespace {

using nlohmann::json;

// The contains() test must come first, because [] on a const object requires the key to exist. A
// value of the wrong type throws instead of using the fallback.
float Num(const json& j, const char* key, float fallback) {
  if (!j.contains(key)) return fallback;
  if (!j[key].is_number()) throw std::runtime_error(std::string("'") + key + "' is not a number");
  return j[key].get<float>();
}

Color ReadColor(const json& j) {
  if (!j.is_array() || j.size() < 3 || j.size() > 4)
    throw std::runtime_error("a colour is a list of 3 or 4 numbers");
  Color c;
  c.r = j[0].get<float>();
  c.g = j[1].get<float>();
  c.b = j[2].get<float>();
  c.a = j.size() == 4 ? j[3].get<float>() : 1.0f;
  return c;
}

// Merges into out: colours the file does not mention stay, so an extending skeleton can change a
// single one.
void ReadPalette(const json& j, std::map<std::string, Color, std::less<>>& out) {
  if (!j.is_object()) throw std::runtime_error("'palette' is an object of colours");
  for (auto it = j.begin(); it != j.end(); ++it) out[it.key()] = ReadColor(it.value());
}

SkinData ReadSkin(const json& j) {
  if (!j.is_object()) throw std::runtime_error("a skin is an object");
  SkinData s;
  if (j.contains("palette")) ReadPalette(j["palette"], s.palette);
  if (j.contains("hair")) s.hair = j["hair"].get<std::string>();
  if (j.contains("headband")) s.headband = j["headband"].get<bool>();
  return s;
}

// Two bones and one limb; body.bone = 1 is the index of "torso", so the order of the two bones
// matters.
SkeletonData StandIn(std::string_view name) {
  SkeletonData d;
  d.name = std::string(name);
  d.bones.push_back({"root", -1, {0, 0}, 0, 0});
  d.bones.push_back({"torso", 0, {0, -0.5f}, 90, 1.0f});
  SlotData body;
  body.name = "body";
  body.bone = 1;
  body.shape = "limb";
  body.width = body.widthEnd = 0.45f;
  body.color = {0.7f, 0.7f, 0.75f, 1};
  d.slots.push_back(body);
  d.skins["default"];
  return d;
}

}  // namespace

// Returns the first match, or -1, which the parser relies on to detect unknown names.
int SkeletonData::boneIndex(std::string_view bone) const {
  for (std::size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == bone) return static_cast<int>(i);
  return -1;
}

// Looks in the skin's palette, then the skeleton's, then gives the fallback. An unknown skin
// simply skips the first step.
Color SkeletonData::color(std::string_view skin, const std::string& key, Color fallback) const {
  auto s = skins.find(skin);
  if (s != skins.end()) {
    auto c = s->second.palette.find(key);
    if (c != s->second.palette.end()) return c->second;
  }
  auto c = palette.find(key);
  return c != palette.end() ? c->second : fallback;
}

// The reference points into this object, so it lasts only as long as the description does.
const std::string& SkeletonData::hairStyle(std::string_view skin) const {
  auto s = skins.find(skin);
  if (s != skins.end() && !s->second.hair.empty()) return s->second.hair;
  return hair;
}

// A skin can add a headband but cannot take away the skeleton's.
bool SkeletonData::hasHeadband(std::string_view skin) const {
  auto s = skins.find(skin);
  return headband || (s != skins.end() && s->second.headband);
}

SkeletonData ParseSkeleton(std::string_view name, const std::string& text,
                           const std::function<const SkeletonData*(const std::string&)>& base) {
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) throw std::runtime_error("not a JSON object");
  SkeletonData d;
  if (j.contains("extends")) {
    std::string parent = j["extends"].get<std::string>();
    const SkeletonData* b = base(parent);
    if (!b) throw std::runtime_error("extends unknown skeleton '" + parent + "'");
    d = *b;
  }
  // Set after the copy, which would otherwise leave the base's name here.
  d.name = std::string(name);
  if (j.contains("bones")) {
    // A "bones" list replaces the inherited one as a whole; single bones cannot be overridden.
    d.bones.clear();
    for (const auto& b : j["bones"]) {
      BoneData bone;
      bone.name = b.at("name").get<std::string>();
      if (b.contains("parent")) {
        // Only bones already added are searched, so a parent's index is always lower than its
        // child's and no loop can form.
        bone.parent = d.boneIndex(b["parent"].get<std::string>());
        if (bone.parent < 0)
          throw std::runtime_error("bone '" + bone.name +
                                   "' names an unknown parent (parents come first)");
      }
      bone.position = {Num(b, "x", 0), Num(b, "y", 0)};
      bone.rotation = Num(b, "rotation", 0);
      bone.length = Num(b, "length", 0);
      d.bones.push_back(bone);
    }
  }
  if (j.contains("slots")) {
    d.slots.clear();
    for (const auto& s : j["slots"]) {
      SlotData slot;
      slot.name = s.value("name", "");
      // Slots store a bone index, which is why the bones are read before them.
      slot.bone = d.boneIndex(s.at("bone").get<std::string>());
      if (slot.bone < 0) throw std::runtime_error("slot '" + slot.name + "' names an unknown bone");
      slot.shape = s.value("shape", "limb");
      if (s.contains("color")) {
        if (s["color"].is_string())
          slot.colorKey = s["color"].get<std::string>();
        else
          slot.color = ReadColor(s["color"]);
      }
      slot.width = Num(s, "width", 0.1f);
      // Defaults build on each other: width 0.2 alone gives an even limb, and radius 0.3 with rx
      // 0.2 gives radii of 0.2 and 0.3.
      slot.widthEnd = Num(s, "widthEnd", slot.width);
      slot.offset = {Num(s, "x", 0), Num(s, "y", 0)};
      slot.radius = Num(s, "radius", 0.1f);
      slot.radii = {Num(s, "rx", slot.radius), Num(s, "ry", slot.radius)};
      slot.shade = Num(s, "shade", 1);
      if (s.contains("points"))
        for (const auto& p : s["points"])
          slot.points.push_back({p.at(0).get<float>(), p.at(1).get<float>()});
      d.slots.push_back(slot);
    }
  }
  // Checked after "extends" is applied, so a file that inherits its bones may leave them out.
  if (d.bones.empty()) throw std::runtime_error("a skeleton needs bones");
  if (j.contains("palette")) ReadPalette(j["palette"], d.palette);
  if (j.contains("hair")) d.hair = j["hair"].get<std::string>();
  if (j.contains("headband")) d.headband = j["headband"].get<bool>();
  if (j.contains("scale")) d.scale = Num(j, "scale", 1);
  if (j.contains("skins")) {
    if (!j["skins"].is_object()) throw std::runtime_error("'skins' is an object");
    // An inherited skin of the same name is replaced whole, not merged; colours it no longer lists
    // come from the skeleton's palette.
    for (auto it = j["skins"].begin(); it != j["skins"].end(); ++it)
      d.skins[it.key()] = ReadSkin(it.value());
  }
  // Creates an empty "default" skin when there is none and leaves an existing one alone.
  d.skins["default"];
  return d;
}

// The returned reference stays valid because entries are never removed and each description sits
// in its own allocation. The content root is part of the key, so two folders can use the same
// name.
const SkeletonData& LoadSkeleton(ContentLibrary& content, std::string_view name) {
  struct Key {
    std::string root, name;
    bool operator<(const Key& o) const { return std::tie(root, name) < std::tie(o.root, o.name); }
  };
  static std::map<Key, std::unique_ptr<SkeletonData>> cache;
  const std::string wanted(name);
  const Key key{content.root().string(), wanted};
  if (auto it = cache.find(key); it != cache.end()) return *it->second;
  // A figure that names no skeleton draws the stand-in.
  if (wanted.empty())
    return *cache.emplace(key, std::make_unique<SkeletonData>(StandIn(wanted))).first->second;

  static std::set<Key> loading;  // to catch files that extend themselves
  std::unique_ptr<SkeletonData> data;
  // Catches std::exception because the JSON library's own errors do not derive from
  // std::runtime_error. The key leaves `loading` on both paths, or a finished name would stay
  // marked as in progress.
  try {
    if (!loading.insert(key).second) throw std::runtime_error("it extends itself");
    std::string text = content.readText("skeletons/" + wanted + ".json");
    auto base = [&content](const std::string& parent) -> const SkeletonData* {
      return &LoadSkeleton(content, parent);
    };
    data = std::make_unique<SkeletonData>(ParseSkeleton(wanted, text, base));
    loading.erase(key);
  } catch (const std::exception& e) {
    loading.erase(key);
    Log::warn("skeleton", "skeletons/" + wanted + ".json: " + e.what() + "; drawing a stand-in");
    data = std::make_unique<SkeletonData>(StandIn(wanted));
  }
  return *cache.emplace(key, std::move(data)).first->second;
}

}  // namespace aloft
