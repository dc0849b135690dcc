// Atomic writes and their temporaries: the name a write in progress carries, and which leftovers
// a start removes from a folder it shares with other people's files.
#include "platform/services/AtomicFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "support/TempDir.h"

namespace aloft {
namespace {

namespace fs = std::filesystem;

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

void WriteRaw(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

std::string ReadRaw(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// What the hook saw while the write stood between its write and its rename.
struct InFlight {
  fs::path target;
  fs::path temporary;
  std::size_t removedMeanwhile = 99;
  bool temporaryStayed = false;
  std::string temporaryContent;
};
InFlight g_inFlight;

void CleanUpWhileWriting(const fs::path& temporary) {
  g_inFlight.temporary = temporary;
  g_inFlight.removedMeanwhile = RemoveStaleTemporaries(g_inFlight.target);
  g_inFlight.temporaryStayed = fs::exists(temporary);
  g_inFlight.temporaryContent = ReadRaw(temporary);
}

TEST(AtomicFile, AWriteInProgressCarriesOurNameAndIsNeverTakenAway) {
  test::TempDir dir;
  const fs::path target = dir.str() + "Data.dat";  // beside the folder, as the save is
  ASSERT_TRUE(WriteFileAtomically(target, "old"));
  g_inFlight = InFlight{};
  g_inFlight.target = target;
  SetBeforeRenameHookForTests(CleanUpWhileWriting);
  std::string error;
  const bool written = WriteFileAtomically(target, "new", &error);
  SetBeforeRenameHookForTests(nullptr);

  ASSERT_TRUE(written) << error;
  EXPECT_EQ(ReadRaw(target), "new");
  // "<target name>.tmp-aloft-<pid>-<n>" beside the target.
  const std::string prefix =
      target.filename().string() + ".tmp-aloft-" + std::to_string(::getpid()) + "-";
  const std::string name = g_inFlight.temporary.filename().string();
  EXPECT_EQ(g_inFlight.temporary.parent_path(), target.parent_path());
  EXPECT_TRUE(name.starts_with(prefix) && name.size() > prefix.size() &&
              name.find_first_not_of("0123456789", prefix.size()) == std::string::npos)
      << name;
  EXPECT_EQ(g_inFlight.removedMeanwhile, 0u);
  EXPECT_TRUE(g_inFlight.temporaryStayed);
  EXPECT_EQ(g_inFlight.temporaryContent, "new");
  EXPECT_FALSE(fs::exists(g_inFlight.temporary));
}

// The save's folder is shared: only leftovers of our own writes of this very target go, never
// the target, a file set aside, another target's temporary, something that only looks like one,
// or one that a writer holds.
TEST(AtomicFile, OnlyOurOwnUnheldTemporariesOfTheTargetAreRemoved) {
  test::TempDir dir;
  const fs::path folder = dir.path();
  const fs::path target = folder / "aloftData.dat";
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::minutes(2);

  const std::set<std::string> stale = {
      "aloftData.dat.tmp-aloft-4242-0",  // a writer killed before its rename
      "aloftData.dat.tmp-4242-7",        // the same from a build that wrote without the lock
      ".aloftData.dat.tmp-Ab12Cd",       // and from its other writer
  };
  const std::set<std::string> kept = {
      "aloftData.dat",
      "aloftData.dat.unreadable-20261223-101500",
      "aloftData.dat.unreadable-20261223-101500-1",
      "aloftData.dat.broken-20261223-101500",
      "aloftData.dat.tmp-aloft-4242-1.bak",
      "aloftData.dat.tmp-aloft-4242",
      "aloftData.dat.tmp-aloft--1",
      "aloftData.dat.tmp-aloft-x-1",
      "aloftData.dat.tmp-",
      "aloftData.dat.tmp-Ab12Cd",
      ".aloftData.dat.tmp-Ab12C",
      ".aloftData.dat.tmp-Ab12Cd9",
      "otherData.dat.tmp-aloft-1-2",
      "xaloftData.dat.tmp-aloft-1-2",
      "aloftData.datx.tmp-aloft-1-2",
      "notes.txt",
  };
  for (const auto& name : stale) WriteRaw(folder / name, "partial");
  for (const auto& name : kept) WriteRaw(folder / name, "someone's");
  for (const auto& name : Names(folder)) fs::last_write_time(folder / name, longAgo);

  // Without the lock a recent one may be an older build writing right now.
  WriteRaw(folder / "aloftData.dat.tmp-4242-8", "being written");
  // Our names on things that are not plain files, and one that a writer holds.
  fs::create_directory(folder / "aloftData.dat.tmp-aloft-5-5");
  WriteRaw(folder / "aloftData.dat.tmp-aloft-5-5" / "inside", "x");
  fs::create_symlink("notes.txt", folder / "aloftData.dat.tmp-aloft-6-6");
  WriteRaw(folder / "aloftData.dat.tmp-aloft-7-7", "being written");
  const int held = ::open((folder / "aloftData.dat.tmp-aloft-7-7").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  std::string error;
  EXPECT_EQ(RemoveStaleTemporaries(target, &error), stale.size());
  ::close(held);
  EXPECT_EQ(error, "");

  std::set<std::string> expected = kept;
  expected.insert({"aloftData.dat.tmp-4242-8", "aloftData.dat.tmp-aloft-5-5",
                   "aloftData.dat.tmp-aloft-6-6", "aloftData.dat.tmp-aloft-7-7"});
  EXPECT_EQ(Names(folder), expected);
  for (const auto& name : kept) EXPECT_EQ(ReadRaw(folder / name), "someone's") << name;
  EXPECT_TRUE(fs::exists(folder / "aloftData.dat.tmp-aloft-5-5" / "inside"));

  // Once the writer is gone its file is a leftover like any other.
  EXPECT_EQ(RemoveStaleTemporaries(target), 1u);
  EXPECT_FALSE(fs::exists(folder / "aloftData.dat.tmp-aloft-7-7"));
}

TEST(AtomicFile, NothingToCleanWhereTheFolderIsMissing) {
  test::TempDir dir;
  std::string error;
  EXPECT_EQ(RemoveStaleTemporaries(dir.path() / "missing" / "settings.json", &error), 0u);
  EXPECT_EQ(error, "");
}

}  // namespace
}  // namespace aloft
