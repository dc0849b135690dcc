/*
 * Writes a test's asset files, creating parent folders first because std::ofstream does not.
 */
#include "support/AssetsFixture.h"

#include <fstream>

namespace aloft::test {

void AssetsFixture::write(const std::string& relative, const std::string& text) {
  auto file = assets() / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

}  // namespace aloft::test
