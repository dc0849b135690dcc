/*
 * Makes a uniquely named folder under the system's temporary directory and clears it, with the
 * siblings whose names begin with its name, on request and on destruction. Until create has
 * succeeded the path is empty and both clean-ups do nothing.
 */
#include "apps/sim/FreshDataDir.h"

#include <cstdlib>
#include <filesystem>

namespace aloft::sim {

std::string FreshDataDir::create() {
  std::string pattern = (std::filesystem::temp_directory_path() / "aloft-sim-XXXXXX").string();
  // mkdtemp replaces the X characters in the pattern's own buffer, so made points into pattern and
  // is copied before that goes away.
  if (char* made = ::mkdtemp(pattern.data())) path_ = made;
  return path_;
}

void FreshDataDir::empty() const {
  if (path_.empty()) return;
  std::error_code ec;
  std::filesystem::path p(path_);
  for (const auto& entry : std::filesystem::directory_iterator(p, ec))
    std::filesystem::remove_all(entry.path(), ec);
  for (const auto& entry : std::filesystem::directory_iterator(p.parent_path(), ec)) {
    auto name = entry.path().filename().string();
    // A prefix test: for folder "aloft-sim-Ab12Cd" it takes "aloft-sim-Ab12CdData.dat" but keeps
    // the folder itself.
    if (name != p.filename().string() && name.rfind(p.filename().string(), 0) == 0)
      std::filesystem::remove_all(entry.path(), ec);
  }
}

FreshDataDir::~FreshDataDir() {
  if (path_.empty()) return;
  std::error_code ec;
  std::filesystem::path p(path_);
  std::filesystem::remove_all(p, ec);
  for (const auto& entry : std::filesystem::directory_iterator(p.parent_path(), ec)) {
    auto name = entry.path().filename().string();
    if (name.rfind(p.filename().string(), 0) == 0) std::filesystem::remove_all(entry.path(), ec);
  }
}

}  // namespace aloft::sim
