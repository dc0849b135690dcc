#pragma once
// A fresh folder for a test, removed with everything in it (and the save file that the game
// writes beside it) when the test ends.

#include <filesystem>
#include <string>

namespace aloft::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace aloft::test
