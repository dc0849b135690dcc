#pragma once
// The save file on disk: atomic replacement, a load that tells a missing file from an
// unreadable one, and setting an unreadable file aside so a fresh save never overwrites it
// unseen. Nothing here throws.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "state/GamaData.h"

namespace aloft::save {

// Writes `bytes` to a temporary file in the same folder, syncs it, renames it over `path` and
// syncs the folder (the engine's WriteFileAtomically). On any failure the temporary file is
// removed, the old file is left as it was, and false is returned with the reason in `error`
// when given. A write cut short by a crash leaves a temporary that RemoveStaleTemporaries of the
// same path clears on the next start.
bool WriteAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                     std::string* error = nullptr);

enum class LoadStatus : std::uint8_t {
  Missing,     // no file at the path
  Loaded,      // the file decoded to a record
  Unreadable,  // a file is there but cannot be read or decoded (I/O error, truncated, foreign)
};

struct LoadResult {
  LoadStatus status = LoadStatus::Missing;
  std::optional<GamaData> data;  // set exactly when status is Loaded
  std::string reason;            // why an unreadable file was refused
};

// A save is a few kilobytes; anything far larger is not ours and is not read into memory.
inline constexpr std::uintmax_t kMaxSaveFileBytes = 16u << 20;

LoadResult Load(const std::filesystem::path& path);

// Renames the file at `path` to "<path>.unreadable-YYYYMMDD-HHMMSS" (UTC of `now`), adding
// "-1", "-2", ... when that name is taken. Returns the new path, or nullopt when nothing was
// renamed.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                               std::chrono::system_clock::time_point now,
                                               std::string* error = nullptr);

// The name KeepAside tries first, without touching the disk.
std::filesystem::path KeepAsideName(const std::filesystem::path& path,
                                    std::chrono::system_clock::time_point now);

}  // namespace aloft::save
