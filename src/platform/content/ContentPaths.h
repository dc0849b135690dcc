#pragma once
// Small helpers shared by the content readers: JSON pointer segments and the content files of
// one kind (scenes, templates, animators) found under a folder.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace aloft {

// One segment of a JSON pointer: "~" becomes "~0", "/" becomes "~1".
std::string EscapePointerSegment(std::string_view segment);

// The .json files under `dir` (recursively), relative, with "/" separators and without the
// extension, sorted; none when the folder is missing.
std::vector<std::string> JsonFilesUnder(const std::filesystem::path& dir);

}  // namespace aloft
