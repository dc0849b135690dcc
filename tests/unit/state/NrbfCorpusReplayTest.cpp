// Replays the decoder's fuzz seeds and saved fuzz findings in every test run, so an input that
// once broke the decoder keeps being checked without a fuzz build. A finding goes into
// fuzz/regressions/nrbf_decode/ as the raw bytes libFuzzer wrote.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "state/nrbf/GamaDataCodec.h"
#include "unit/state/NrbfTestStreams.h"

namespace aloft {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().filename() != "README") {
      files.push_back(entry.path());
    }
  }
  return files;
}

const fs::path kFuzzFolder = fs::path(ALOFT_SOURCE_DIR) / "fuzz";

// Whatever decodes must encode to a file that decodes to the same values.
void ExpectStableRoundTrip(const GamaData& decoded, const fs::path& file) {
  const auto again = DecodeGamaData(EncodeGamaData(decoded));
  ASSERT_TRUE(again) << file;
  nrbf_test::ExpectSameRecord(*again, decoded);
}

TEST(NrbfCorpusReplay, EverySeedIsARecord) {
  const auto seeds = FilesIn(kFuzzFolder / "corpus" / "nrbf_decode");
  ASSERT_FALSE(seeds.empty());
  for (const auto& file : seeds) {
    std::string error;
    const auto decoded = DecodeGamaData(ReadBytes(file), &error);
    ASSERT_TRUE(decoded) << file << ": " << error;
    ExpectStableRoundTrip(*decoded, file);
  }
}

TEST(NrbfCorpusReplay, SavedFindingsDecodeSafely) {
  for (const auto& file : FilesIn(kFuzzFolder / "regressions" / "nrbf_decode")) {
    const auto decoded = DecodeGamaData(ReadBytes(file));
    if (decoded) ExpectStableRoundTrip(*decoded, file);
  }
}

}  // namespace
}  // namespace aloft
