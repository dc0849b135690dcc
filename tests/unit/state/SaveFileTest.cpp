// The save file on disk: atomic replacement, load outcomes, and setting unreadable files aside.

#include "state/SaveFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

#include "state/nrbf/GamaDataCodec.h"
#include "unit/state/NrbfTestStreams.h"

namespace aloft::save {
namespace {

namespace fs = std::filesystem;

// Gives each test a new folder of its own, so a listing of that folder shows exactly what the save
// code left there.
class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the generated name over the X's, so the string must be modifiable and folder_
    // can be taken from it only after the call.
    std::string pattern = (fs::temp_directory_path() / "aloft-save-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    // The game's save path is the data folder's path with "Data.dat" appended directly.
    path_ = folder_.string() + "/persistentData.dat";
  }
  void TearDown() override {
    std::error_code ignored;
    // The overload with an error code does not throw, so a failed clean-up cannot fail a test that
    // has passed.
    fs::remove_all(folder_, ignored);
  }

  static void WriteRaw(const fs::path& path, const std::string& content) {
    // The temporary stream is closed at the end of the statement, so the content is in the file
    // before the test's next step.
    std::ofstream(path, std::ios::binary) << content;
  }
  static std::string ReadRaw(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The empty braces are the end-of-stream iterator. A file that cannot be opened reads as an
    // empty string.
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Directory order is unspecified, so compare the result with a list only where at most one entry
  // is expected.
  std::vector<fs::path> FolderEntries() const {
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(folder_)) entries.push_back(entry.path());
    return entries;
  }

  fs::path folder_;
  fs::path path_;
};

// 2026-12-23 10:15:00 UTC.
const auto kNow = std::chrono::system_clock::time_point(std::chrono::seconds(1798020900));

TEST_F(SaveFileTest, WrittenRecordLoadsBack) {
  ASSERT_TRUE(WriteAtomically(path_, EncodeGamaData(nrbf_test::SmallRecord())));
  const LoadResult loaded = Load(path_);
  // Must stop the test on failure, because the next line dereferences the data.
  ASSERT_EQ(loaded.status, LoadStatus::Loaded) << loaded.reason;
  nrbf_test::ExpectSameRecord(*loaded.data, nrbf_test::SmallRecord());
  EXPECT_EQ(FolderEntries(), std::vector<fs::path>{path_});  // no temporary left behind
}

TEST_F(SaveFileTest, NoFileIsMissingNotUnreadable) {
  const LoadResult loaded = Load(path_);
  EXPECT_EQ(loaded.status, LoadStatus::Missing);
  EXPECT_FALSE(loaded.data);
}

TEST_F(SaveFileTest, FilesThatAreThereButNotARecordAreUnreadable) {
  const auto good = EncodeGamaData(nrbf_test::SmallRecord());
  const std::string truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  // An empty file, the first half of a valid record and text of another format: each exists, so
  // none may be reported as Missing.
  for (const std::string& content : {std::string(), truncated, std::string("{\"coins\": 5}")}) {
    WriteRaw(path_, content);
    const LoadResult loaded = Load(path_);
    EXPECT_EQ(loaded.status, LoadStatus::Unreadable) << content.size();
    EXPECT_FALSE(loaded.data);
    EXPECT_FALSE(loaded.reason.empty());
  }
  // The file must go first, as a directory cannot be created under a name that is taken. The path
  // then exists but has no bytes to read.
  fs::remove(path_);
  fs::create_directory(path_);
  EXPECT_EQ(Load(path_).status, LoadStatus::Unreadable);
}

TEST_F(SaveFileTest, ReplacingKeepsOnlyTheNewContent) {
  ASSERT_TRUE(WriteAtomically(path_, EncodeGamaData(GamaData{})));
  GamaData rich;
  rich.CoinsCount = 999;
  ASSERT_TRUE(WriteAtomically(path_, EncodeGamaData(rich)));
  EXPECT_EQ(Load(path_).data->CoinsCount, 999);
  EXPECT_EQ(FolderEntries().size(), 1u);
}

// The temporary file cannot be written in full (here: a file size limit makes write fail,
// which holds even for root); the old save must survive untouched and nothing is left over.
TEST_F(SaveFileTest, FailedTemporaryWriteLeavesTheOldFile) {
  const auto old = EncodeGamaData(nrbf_test::SmallRecord());
  ASSERT_TRUE(WriteAtomically(path_, old));
  // Compared as raw bytes later, so even a rewrite that decodes to the same record would be
  // noticed.
  const std::string before = ReadRaw(path_);

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process; when it is ignored, the write past the limit returns an
  // error that WriteAtomically can report.
  auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered. The hard limit stays, so the old value can be restored without
  // privileges.
  small.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  // 4096 bytes cannot fit under the limit of 64. The limit holds for the whole process, so it and
  // the signal handler are put back before any check that could print or return early.
  const bool written = WriteAtomically(path_, std::vector<std::uint8_t>(4096, 0xAB), &error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(written);
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  EXPECT_EQ(ReadRaw(path_), before);
  EXPECT_EQ(FolderEntries(), std::vector<fs::path>{path_});
}

TEST_F(SaveFileTest, WriteIntoAFolderThatCannotHoldItFails) {
  const fs::path notAFolder = folder_ / "plain-file";
  WriteRaw(notAFolder, "x");
  const std::vector<std::uint8_t> bytes = {1, 2, 3};
  // The parent is missing in the first case and is a regular file in the second.
  for (const fs::path& target :
       {folder_ / "no-such-folder" / "Data.dat", notAFolder / "Data.dat"}) {
    std::string error;
    EXPECT_FALSE(WriteAtomically(target, bytes, &error)) << target;
    EXPECT_FALSE(error.empty());
  }
  EXPECT_EQ(ReadRaw(notAFolder), "x");
}

TEST_F(SaveFileTest, KeepAsideNamesTheFileByTimeAndNeverOverwrites) {
  // The stamp is kNow in UTC, 10:15:00 becoming 101500, so the result must not depend on the
  // machine's time zone.
  EXPECT_EQ(KeepAsideName(path_, kNow).string(), path_.string() + ".unreadable-20261223-101500");
  const std::vector<std::string> contents = {"first", "second", "third"};
  std::vector<fs::path> kept;
  // The same time is passed in each round, so the names collide: the first file gets the bare
  // stamp and the next two get -1 and -2.
  for (const auto& content : contents) {
    WriteRaw(path_, content);
    const auto aside = KeepAside(path_, kNow);
    ASSERT_TRUE(aside);
    kept.push_back(*aside);
    EXPECT_FALSE(fs::exists(path_));
  }
  EXPECT_EQ(kept[0].string(), path_.string() + ".unreadable-20261223-101500");
  EXPECT_EQ(kept[1].string(), path_.string() + ".unreadable-20261223-101500-1");
  EXPECT_EQ(kept[2].string(), path_.string() + ".unreadable-20261223-101500-2");
  // Read only after all three renames, so that a later one replacing an earlier file would show.
  for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(ReadRaw(kept[i]), contents[i]);
}

TEST_F(SaveFileTest, KeepAsideOfNothingRenamesNothing) {
  std::string error;
  // With no file at the path the result is empty and the error text is filled in.
  EXPECT_FALSE(KeepAside(path_, kNow, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(FolderEntries().empty());
}

}  // namespace
}  // namespace aloft::save
