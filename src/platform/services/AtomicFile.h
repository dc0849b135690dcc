#pragma once
// Whole-file writes that never leave a half-written file behind: a temporary file in the same
// folder is written, flushed to disk and renamed over the target, then the folder is flushed.

#include <filesystem>
#include <string>
#include <string_view>

namespace aloft {

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::string* error = nullptr);
// Renames a file that could not be read to "<name><infix><stamp>" (unique), so that nothing is
// overwritten unseen. Returns the new path, or empty on failure.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view infix,
                                std::string_view stamp);
bool ReadWholeFile(const std::filesystem::path& file, std::string& out);

}  // namespace aloft
