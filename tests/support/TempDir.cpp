/*
 * Makes a uniquely named folder under the system's temporary directory and later deletes it
 * together with its siblings whose names begin with its name.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <system_error>

namespace aloft::test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "aloft-test-XXXXXX").string();
  if (char* made = ::mkdtemp(pattern.data())) path_ = made;
}

TempDir::~TempDir() {
  std::error_code ec;
  // An empty path means no folder was made, so nothing is deleted.
  if (path_.empty()) return;
  std::filesystem::remove_all(path_, ec);
  // The game keeps its save file beside the data folder ("<folder>Data.dat").
  for (const auto& entry : std::filesystem::directory_iterator(path_.parent_path(), ec)) {
    auto name = entry.path().filename().string();
    if (name.rfind(path_.filename().string(), 0) == 0)
      std::filesystem::remove_all(entry.path(), ec);
  }
}

}  // namespace aloft::test
