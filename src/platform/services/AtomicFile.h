#pragma once
// Whole-file writes that never leave a half-written file behind: a temporary file in the same
// folder is written, flushed to disk and renamed over the target, then the folder is flushed.
//
// The temporary file is named "<target name>.tmp-aloft-<pid>-<n>" and its writer holds an
// exclusive lock (flock) on it from creation until after the rename. A process killed in between
// leaves the file behind unlocked, which is how RemoveStaleTemporaries tells it from one that a
// running game is writing right now.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace aloft {

// On any failure the temporary file is removed, the old target is left as it was, and false is
// returned with the reason in `error` when given. Nothing here throws.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::string* error = nullptr);

// Removes the temporary files that interrupted writes of `target` left in its folder, and
// returns how many were removed. Only names of our own temporary patterns for exactly this
// target are considered, only regular files, and only those no writer holds locked; the target
// itself and files set aside (".unreadable-", ".broken-") never match. Names from builds that
// wrote without the lock ("<name>.tmp-<pid>-<n>", ".<name>.tmp-XXXXXX") are removed once they
// are over a minute old, since such a writer cannot be seen. The first problem met (a folder
// that cannot be listed, a file that cannot be removed) is put in `error` when given.
std::size_t RemoveStaleTemporaries(const std::filesystem::path& target,
                                   std::string* error = nullptr);

// Makes renames and removals in `folder` durable. File systems that cannot sync a folder do
// not count as a failure.
bool SyncFolder(const std::filesystem::path& folder, std::string* error = nullptr);

// Renames a file that could not be read to "<name><infix><stamp>" (unique), so that nothing is
// overwritten unseen. Returns the new path, or empty on failure.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view infix,
                                std::string_view stamp);
bool ReadWholeFile(const std::filesystem::path& file, std::string& out);

// The folder `path` is in: "." for a bare file name.
std::filesystem::path FolderOf(const std::filesystem::path& path);

// Puts "<what>: <the system's reason for errnoValue>" in `error` when given; returns false.
bool FailWithErrno(std::string* error, const std::string& what, int errnoValue);

// For tests that stop a writer between its write and its rename: called with the temporary
// file's path once it is written and synced, while it is still locked. Pass nullptr to clear.
using BeforeRenameHook = void (*)(const std::filesystem::path& temporary);
void SetBeforeRenameHookForTests(BeforeRenameHook hook);

}  // namespace aloft
