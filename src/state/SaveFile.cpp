/*
 * Reads, writes and sets aside the save file. Load keeps an absent file apart from one that exists
 * but cannot be read or decoded, so the caller can tell a new player from a damaged save.
 * KeepAside moves such a file to an unused name beside it, which frees the path for a new save.
 * Both turn exceptions into failure results, while writing is left to the shared atomic writer.
 */
#include "state/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "platform/services/AtomicFile.h"
#include "state/nrbf/GamaDataCodec.h"

namespace aloft::save {
namespace {

LoadResult Unreadable(std::string reason) {
  LoadResult result;
  result.status = LoadStatus::Unreadable;
  result.reason = std::move(reason);
  return result;
}

LoadResult LoadImpl(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return LoadResult{};
    return Unreadable(std::string("cannot open: ") + std::strerror(errno));
  }
  struct stat info {};
  // Asked of the open descriptor, not the path, so the answer concerns the very file being read
  // even if the path is replaced meanwhile.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return Unreadable("not a regular file");
  }
  if (static_cast<std::uintmax_t>(info.st_size) > kMaxSaveFileBytes) {
    ::close(fd);
    return Unreadable("file too large for a save");
  }
  // Read to the end rather than trusting the size, which may change under us; stay capped.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size) + 1);
  std::size_t used = 0;
  for (;;) {
    // The buffer starts one byte larger than the reported size, so an unchanged 100-byte file
    // fills 100 of 101 and the next read returns 0. A file that grew fills it, and it doubles to
    // 202.
    if (used == bytes.size()) {
      if (bytes.size() > kMaxSaveFileBytes) {
        ::close(fd);
        return Unreadable("file too large for a save");
      }
      bytes.resize(bytes.size() * 2);
    }
    const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
    // A signal interrupted the read before it delivered anything, so trying again loses no data.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Closing the file may change errno, so the read's own error is kept first.
      const int readErrno = errno;
      ::close(fd);
      return Unreadable(std::string("cannot read: ") + std::strerror(readErrno));
    }
    if (n == 0) break;
    used += static_cast<std::size_t>(n);
  }
  ::close(fd);
  // Drops the unused tail, so the decoder sees only bytes that came from the file.
  bytes.resize(used);

  std::string reason;
  std::optional<GamaData> data = nrbf::DecodeGamaData(bytes, &reason);
  if (!data) return Unreadable(std::move(reason));
  LoadResult result;
  result.status = LoadStatus::Loaded;
  result.data = std::move(data);
  return result;
}

// 0: free, 1: taken, -1: cannot tell.
int NameTaken(const std::string& name) {
  struct stat info {};
  // Looks at the name itself without following links, so a link whose target is gone still counts
  // as taken.
  if (::lstat(name.c_str(), &info) == 0) return 1;
  return errno == ENOENT ? 0 : -1;
}

}  // namespace

bool WriteAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                     std::string* error) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return WriteFileAtomically(path, text, error);
}

LoadResult Load(const std::filesystem::path& path) {
  try {
    return LoadImpl(path);
  } catch (...) {
    return Unreadable("out of memory");
  }
}

std::filesystem::path KeepAsideName(const std::filesystem::path& path,
                                    std::chrono::system_clock::time_point now) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  ::gmtime_r(&seconds, &utc);
  char stamp[32] = {};
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  return std::filesystem::path(path.string() + ".unreadable-" + stamp);
}

std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                               std::chrono::system_clock::time_point now,
                                               std::string* error) {
  try {
    const std::string base = KeepAsideName(path, now).string();
    // The stamp has whole seconds, so two files set aside within one second get the same base
    // name. The second one takes "-1", and the search gives up after "-999".
    for (int suffix = 0; suffix < 1000; ++suffix) {
      const std::string name = suffix == 0 ? base : base + "-" + std::to_string(suffix);
      // Checked first because rename would silently replace an existing file, losing a save kept
      // earlier.
      const int taken = NameTaken(name);
      if (taken < 0) {
        FailWithErrno(error, "cannot check " + name, errno);
        return std::nullopt;
      }
      if (taken > 0) continue;
      if (::rename(path.c_str(), name.c_str()) != 0) {
        FailWithErrno(error, "cannot rename " + path.string(), errno);
        return std::nullopt;
      }
      SyncFolder(FolderOf(path));  // best effort: the rename itself has happened
      return std::filesystem::path(name);
    }
    if (error) *error = "no free name beside " + path.string();
    return std::nullopt;
  } catch (...) {
    if (error) *error = "out of memory";
    return std::nullopt;
  }
}

}  // namespace aloft::save
