#pragma once
// Assets referred to by name from content: pictures, sound clips and fonts. The desktop backend
// turns names into pixels and samples; headless runs keep just the names.

#include <string>

namespace aloft {

struct Sprite {
  static constexpr const char* kAssetKind = "sprite";
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const Sprite&) const = default;
};

struct AudioClip {
  static constexpr const char* kAssetKind = "audio clip";
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const AudioClip&) const = default;
};

}  // namespace aloft
