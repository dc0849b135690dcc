/*
 * Translates between files on disk, loaded object trees and places within a file. Content files
 * are found by folder or build list and loaded through the library, and an object's or component's
 * place is rebuilt by climbing its parents.
 */
#include "platform/content/ContentPaths.h"

#include <algorithm>
#include <system_error>

#include "platform/content/ContentLibrary.h"

#include "platform/core/GameObject.h"

namespace aloft {

// One pass over the input, so the "~" of an escape just written is not escaped again: "a/b~c"
// gives "a~1b~0c".
std::string EscapePointerSegment(std::string_view segment) {
  std::string out;
  for (char c : segment) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

std::vector<std::string> JsonFilesUnder(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return names;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    if (!it->is_regular_file() || it->path().extension() != ".json") continue;
    const std::string rel = std::filesystem::relative(it->path(), dir, ec).generic_string();
    // Drops the five characters of ".json": "ui/menu.json" becomes "ui/menu".
    names.push_back(rel.substr(0, rel.size() - 5));
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Recurses up to the root, then appends on the way back: the second child of the first scene
// object gives "/objects/0/children/1".
std::string ContentPointerOf(const GameObject& o,
                             const std::vector<std::unique_ptr<GameObject>>* sceneRoots) {
  const GameObject* parent = o.parent();
  std::size_t index = 0;
  if (parent) {
    while (index < parent->children().size() && parent->children()[index].get() != &o) ++index;
    return ContentPointerOf(*parent, sceneRoots) + "/children/" + std::to_string(index);
  }
  if (!sceneRoots) return "/object";
  while (index < sceneRoots->size() && (*sceneRoots)[index].get() != &o) ++index;
  return "/objects/" + std::to_string(index);
}

std::string ContentPointerOf(const Component& c,
                             const std::vector<std::unique_ptr<GameObject>>* sceneRoots) {
  const auto& list = c.gameObject().components();
  std::size_t index = 0;
  // Slot 0 holds the transform, which is not counted, so slot 3 becomes "/components/2".
  for (std::size_t i = 1; i < list.size(); ++i)
    if (list[i].get() == &c) index = i - 1;
  return ContentPointerOf(c.gameObject(), sceneRoots) + "/components/" + std::to_string(index);
}

// The entries point into trees owned by the library, so it must outlive them.
std::vector<ContentFile> ContentFilesOf(ContentLibrary& content) {
  std::vector<ContentFile> files;
  std::error_code ec;
  if (std::filesystem::is_regular_file(content.root() / "build.json", ec))
    for (const auto& scene : content.buildList())
      files.push_back({"scenes/" + scene + ".json", &content.scene(scene), nullptr});
  for (const auto& path : JsonFilesUnder(content.root() / "resources"))
    files.push_back({"resources/" + path + ".json", nullptr, &content.resource(path)});
  return files;
}

}  // namespace aloft
