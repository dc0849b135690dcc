#pragma once
// A hash of a content folder: every file's path (relative, '/'-separated) and bytes, in sorted
// path order, so the same content gives the same hash wherever it lies. Replays carry it to
// refuse being played over other content.

#include <cstdint>
#include <filesystem>

namespace aloft {

// 0 when the folder cannot be read.
std::uint64_t HashContentFolder(const std::filesystem::path& folder);

}  // namespace aloft
