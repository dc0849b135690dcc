#pragma once
// The skeleton runtime: a figure of bones and slots posed by the animator's clips, with named
// skins, a ghost-trail effect and a renderer switch.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace aloft {

class SkeletonAnimation : public Component {
 public:
  std::string skeleton;  // name of the skeleton description (assets/skeletons/<name>.json)
  std::string skin = "default";
  bool rendererEnabled = true;
  Color tint = Color::White();

  void setSkin(std::string_view name);
  const std::vector<std::string>& skinNames() const { return skins_; }

 private:
  std::vector<std::string> skins_;
};

class GhostTrail : public Component {
 public:
  bool ghostingEnabled = false;
  float spawnInterval = 0.05f;
  float fadeSeconds = 0.3f;
  Color color{1, 1, 1, 0.5f};
};

}  // namespace aloft
