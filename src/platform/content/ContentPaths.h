#pragma once
// Small helpers shared by the content readers: JSON pointer segments and the content files of
// one kind (scenes, templates, animators) found under a folder.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace aloft {

class Component;
class GameObject;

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

}  // namespace aloft
