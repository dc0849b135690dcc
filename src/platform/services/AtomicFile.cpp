#include "platform/services/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace aloft {

namespace {

// "<target name>.tmp-aloft-<pid>-<n>": written under a lock.
constexpr std::string_view kTemporaryInfix = ".tmp-aloft-";
// Names of builds that wrote without the lock: "<target name>.tmp-<pid>-<n>" (the save) and
// ".<target name>.tmp-XXXXXX" (everything else).
constexpr std::string_view kUnlockedInfix = ".tmp-";
// Such a file untouched for this long is not being written: a write takes milliseconds.
constexpr std::time_t kUnlockedQuietSeconds = 60;

std::atomic<BeforeRenameHook> g_beforeRename{nullptr};

bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

int SyncFile(int fd) {
  int result = 0;
  do {
    result = ::fsync(fd);
  } while (result != 0 && errno == EINTR);
  return result;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

enum class LockResult { Locked, Busy, Unsupported };

LockResult LockExclusively(int fd, bool wait) {
  const int operation = LOCK_EX | (wait ? 0 : LOCK_NB);
  for (;;) {
    if (::flock(fd, operation) == 0) return LockResult::Locked;
    if (errno == EINTR) continue;
    return errno == EWOULDBLOCK ? LockResult::Busy : LockResult::Unsupported;
  }
}

// Creates a temporary file beside `target` and locks it. A cleanup may remove the file between
// its creation and the lock; then the name no longer leads to our file and another is tried.
int CreateTemporary(const std::filesystem::path& target, std::string& tempName) {
  static std::atomic<unsigned> counter{0};
  const std::string base =
      target.string() + std::string(kTemporaryInfix) + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < 1000; ++attempt) {
    tempName = base + std::to_string(counter.fetch_add(1));
    const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    // Where the file system cannot lock, cleanups cannot lock either and remove nothing.
    if (LockExclusively(fd, true) != LockResult::Locked) return fd;
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) == 0 && ::lstat(tempName.c_str(), &named) == 0 &&
        SameFile(opened, named))
      return fd;
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

bool WriteImpl(const std::filesystem::path& target, std::string_view bytes, std::string* error) {
  std::string tempName;
  const int fd = CreateTemporary(target, tempName);
  if (fd < 0)
    return FailWithErrno(error, "cannot create a temporary file beside " + target.string(), errno);

  const char* step = nullptr;
  if (!WriteAll(fd, bytes)) {
    step = "cannot write ";
  } else if (SyncFile(fd) != 0) {
    step = "cannot sync ";
  }
  int savedErrno = errno;
  if (step == nullptr) {
    if (BeforeRenameHook hook = g_beforeRename.load()) hook(tempName);
    // Renamed while still locked, so no cleanup can take the file away first.
    if (::rename(tempName.c_str(), target.c_str()) != 0) {
      step = "cannot rename over ";
      savedErrno = errno;
    }
  }
  if (step != nullptr) ::unlink(tempName.c_str());
  // Releases the lock. Any write error has already come from fsync.
  ::close(fd);
  if (step != nullptr) return FailWithErrno(error, step + target.string(), savedErrno);
  return SyncFolder(FolderOf(target), error);
}

bool IsDigits(std::string_view s) {
  if (s.empty() || s.size() > 20) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// "<pid>-<n>"
bool IsPidAndCount(std::string_view s) {
  const std::size_t dash = s.find('-');
  return dash != std::string_view::npos && IsDigits(s.substr(0, dash)) &&
         IsDigits(s.substr(dash + 1));
}

// The six letters or digits that mkstemp puts in place of "XXXXXX".
bool IsMkstempSuffix(std::string_view s) {
  if (s.size() != 6) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  return true;
}

enum class TemporaryKind { None, Locked, Unlocked };

TemporaryKind Classify(std::string_view target, std::string_view name) {
  if (name.starts_with(target)) {
    const std::string_view tail = name.substr(target.size());
    if (tail.starts_with(kTemporaryInfix) && IsPidAndCount(tail.substr(kTemporaryInfix.size())))
      return TemporaryKind::Locked;
    if (tail.starts_with(kUnlockedInfix) && IsPidAndCount(tail.substr(kUnlockedInfix.size())))
      return TemporaryKind::Unlocked;
  }
  if (name.starts_with('.') && name.substr(1).starts_with(target)) {
    const std::string_view tail = name.substr(1 + target.size());
    if (tail.starts_with(kUnlockedInfix) && IsMkstempSuffix(tail.substr(kUnlockedInfix.size())))
      return TemporaryKind::Unlocked;
  }
  return TemporaryKind::None;
}

enum class Outcome { Removed, Kept, Failed };

// Removes the file at `path` if it is a regular file that nobody is writing. The lock is taken
// on the file itself and the name is checked to still lead to it before it is removed, so a
// file renamed into place meanwhile (the target) is never the one removed.
Outcome RemoveIfStale(const std::string& path, TemporaryKind kind, int& failure) {
  struct stat named {};
  if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return Outcome::Kept;
  // File times come from the real clock, so they are compared with the real clock.
  if (kind == TemporaryKind::Unlocked && named.st_mtime + kUnlockedQuietSeconds > ::time(nullptr))
    return Outcome::Kept;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return Outcome::Kept;
  Outcome outcome = Outcome::Kept;
  struct stat opened {};
  struct stat again {};
  if (::fstat(fd, &opened) == 0 && SameFile(opened, named) &&
      LockExclusively(fd, false) == LockResult::Locked && ::lstat(path.c_str(), &again) == 0 &&
      SameFile(opened, again)) {
    if (::unlink(path.c_str()) == 0) {
      outcome = Outcome::Removed;
    } else if (errno != ENOENT) {
      failure = errno;
      outcome = Outcome::Failed;
    }
  }
  ::close(fd);
  return outcome;
}

std::size_t RemoveImpl(const std::filesystem::path& target, std::string* error) {
  const std::string targetName = target.filename().string();
  if (targetName.empty()) return 0;
  const std::filesystem::path folder = FolderOf(target);
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) {
    if (errno != ENOENT) FailWithErrno(error, "cannot list " + folder.string(), errno);
    return 0;
  }
  std::vector<std::pair<std::string, TemporaryKind>> candidates;
  while (const dirent* entry = ::readdir(dir)) {
    const TemporaryKind kind = Classify(targetName, entry->d_name);
    if (kind != TemporaryKind::None) candidates.emplace_back(entry->d_name, kind);
  }
  ::closedir(dir);

  std::size_t removed = 0;
  bool reported = false;
  for (const auto& [name, kind] : candidates) {
    const std::string path = (folder / name).string();
    int failure = 0;
    const Outcome outcome = RemoveIfStale(path, kind, failure);
    if (outcome == Outcome::Removed) ++removed;
    if (outcome == Outcome::Failed && !reported) {
      FailWithErrno(error, "cannot remove " + path, failure);
      reported = true;
    }
  }
  if (removed > 0) SyncFolder(folder, nullptr);  // best effort: the files are gone either way
  return removed;
}

}  // namespace

bool FailWithErrno(std::string* error, const std::string& what, int errnoValue) {
  if (error) *error = what + ": " + std::strerror(errnoValue);
  return false;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

// Some file systems cannot sync a folder (EINVAL); the rename still happened there.
bool SyncFolder(const std::filesystem::path& folder, std::string* error) {
#ifdef __EMSCRIPTEN__
  // In the browser files live in memory; the page writes them through to its persistent storage.
  EM_ASM({
    if (Module.aloftPersist) Module.aloftPersist();
  });
#endif
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return FailWithErrno(error, "cannot open folder " + folder.string(), errno);
  const int result = SyncFile(fd);
  const int syncErrno = errno;
  ::close(fd);
  if (result != 0 && syncErrno != EINVAL && syncErrno != ENOTSUP) {
    return FailWithErrno(error, "cannot sync folder " + folder.string(), syncErrno);
  }
  return true;
}

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::string* error) {
  try {
    return WriteImpl(target, bytes, error);
  } catch (...) {  // path and message strings can only fail to allocate
    if (error) *error = "out of memory";
    return false;
  }
}

std::size_t RemoveStaleTemporaries(const std::filesystem::path& target, std::string* error) {
  try {
    return RemoveImpl(target, error);
  } catch (...) {
    if (error) *error = "out of memory";
    return 0;
  }
}

void SetBeforeRenameHookForTests(BeforeRenameHook hook) { g_beforeRename.store(hook); }

std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view infix,
                                std::string_view stamp) {
  std::error_code ec;
  std::string base = file.string() + std::string(infix) + std::string(stamp);
  std::filesystem::path candidate = base;
  for (int n = 2; std::filesystem::exists(candidate, ec); ++n)
    candidate = base + "-" + std::to_string(n);
  std::filesystem::rename(file, candidate, ec);
  if (ec) return {};
  SyncFolder(FolderOf(file), nullptr);
  return candidate;
}

bool ReadWholeFile(const std::filesystem::path& file, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return false;
  out = ss.str();
  return true;
}

}  // namespace aloft
