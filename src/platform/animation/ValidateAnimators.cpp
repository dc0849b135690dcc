// The start-up check of animation content: every controller file, and every controller an
// Animator in a scene or a template names.
#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentPaths.h"
#include "platform/core/GameObject.h"

namespace aloft {

namespace {

std::string pathOf(const GameObject& o) {
  return o.parent() ? pathOf(*o.parent()) + "/" + o.name() : o.name();
}

void checkTree(const GameObject& o, const std::set<std::string>& controllers,
               const std::string& file) {
  for (const auto& c : o.components())
    if (auto* a = dynamic_cast<const Animator*>(c.get()))
      if (!a->controller.empty() && !controllers.count(a->controller))
        throw ContentError(file, "/",
                           "object '" + pathOf(o) + "': its Animator names the controller '" +
                               a->controller + "', which does not exist (animators/" +
                               a->controller + ".json)");
  for (const auto& child : o.children()) checkTree(*child, controllers, file);
}
}  // namespace

void ValidateAnimators(ContentLibrary& content) {
  std::set<std::string> controllers;
  for (const auto& name : JsonFilesUnder(content.root() / "animators")) {
    LoadAnimatorController(content, name);
    controllers.insert(name);
  }
  std::error_code ec;
  if (std::filesystem::is_regular_file(content.root() / "build.json", ec))
    for (const auto& scene : content.buildList())
      for (const auto& tree : content.scene(scene))
        checkTree(*tree, controllers, "scenes/" + scene + ".json");
  for (const auto& path : JsonFilesUnder(content.root() / "resources"))
    checkTree(content.resource(path), controllers, "resources/" + path + ".json");
}

}  // namespace aloft
