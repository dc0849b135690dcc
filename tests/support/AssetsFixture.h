#pragma once
// A throwaway assets folder written by the test itself, so content tests are self-contained.

#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace aloft::test {

class AssetsFixture {
 public:
  // Writes `text` to <assets>/<relative>, creating folders.
  void write(const std::string& relative, const std::string& text);
  std::filesystem::path assets() const { return root_.path() / "assets"; }
  std::filesystem::path data() const { return root_.path() / "data"; }

 private:
  TempDir root_;
};

}  // namespace aloft::test
