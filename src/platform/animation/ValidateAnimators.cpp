// The start-up check of animation content: every controller file, and every controller an
// Animator in a scene or a template names.
#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/GameObject.h"

namespace aloft {

namespace {
// Names of the .json files under `dir`, relative and without the extension, sorted.
std::vector<std::string> jsonFilesUnder(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return names;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    if (!it->is_regular_file() || it->path().extension() != ".json") continue;
    std::string rel = std::filesystem::relative(it->path(), dir, ec).generic_string();
    names.push_back(rel.substr(0, rel.size() - 5));
  }
  std::sort(names.begin(), names.end());
  return names;
}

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
  for (const auto& name : jsonFilesUnder(content.root() / "animators")) {
    LoadAnimatorController(content, name);
    controllers.insert(name);
  }
  std::error_code ec;
  if (std::filesystem::is_regular_file(content.root() / "build.json", ec))
    for (const auto& scene : content.buildList())
      for (const auto& tree : content.scene(scene))
        checkTree(*tree, controllers, "scenes/" + scene + ".json");
  for (const auto& path : jsonFilesUnder(content.root() / "resources"))
    checkTree(content.resource(path), controllers, "resources/" + path + ".json");
}

}  // namespace aloft
