#pragma once
// Small helpers shared by the content readers: JSON pointer segments and the content files of
// one kind (scenes, templates, animators) found under a folder.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"

namespace aloft {

class Component;
class ContentLibrary;

// One segment of a JSON pointer: "~" becomes "~0", "/" becomes "~1".
std::string EscapePointerSegment(std::string_view segment);

// The .json files under `dir` (recursively), relative, with "/" separators and without the
// extension, sorted; none when the folder is missing.
std::vector<std::string> JsonFilesUnder(const std::filesystem::path& dir);

// Where a loaded object sits in its file, as a JSON pointer: in a scene's list of top-level
// objects (`sceneRoots`), or, when that is null, under a template's "object".
std::string ContentPointerOf(const GameObject& object,
                             const std::vector<std::unique_ptr<GameObject>>* sceneRoots);
// ...and a component of it ("/components/<i>", the transform not counted).
std::string ContentPointerOf(const Component& component,
                             const std::vector<std::unique_ptr<GameObject>>* sceneRoots);

// One content file's trees: a scene's list of objects, or a template's one root.
struct ContentFile {
  std::string file;  // "scenes/<name>.json" or "resources/<path>.json"
  const std::vector<std::unique_ptr<GameObject>>* roots = nullptr;  // scenes
  const GameObject* root = nullptr;                                 // templates
};

// The scenes of the build list (when there is one) and every template, loaded.
std::vector<ContentFile> ContentFilesOf(ContentLibrary& content);

// Calls `fn` on `o` and on everything under it, parents first.
template <class Fn>
void EachObjectIn(const GameObject& o, Fn&& fn) {
  fn(o);
  for (const auto& child : o.children()) EachObjectIn(*child, fn);
}

template <class Fn>
void EachObjectIn(const ContentFile& f, Fn&& fn) {
  if (f.root) EachObjectIn(*f.root, fn);
  if (f.roots)
    for (const auto& tree : *f.roots) EachObjectIn(*tree, fn);
}

}  // namespace aloft
