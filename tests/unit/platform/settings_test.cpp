// Stored settings: typed values, persistence through the file, and a broken file moved aside.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <string>

#include "platform/services/Settings.h"
#include "support/TempDir.h"

using aloft::Settings;

// Each test opens a settings.json in its own temporary directory and judges Settings by what a
// second instance on the same path, or the directory listing, shows. What is compared has
// therefore gone through the file, not just through memory. The tests share no state, and the
// damaged or leftover files are written by hand before Settings opens.
TEST(Settings, ValuesKeepTheirTypeAndSurviveARestart) {
  aloft::test::TempDir dir;
  auto file = dir.path() / "settings.json";
  {
    Settings s(file);
    s.setInt("TournamentState", 4);
    s.setFloat("ScrollRect", 0.25f);
    s.setString("lastSvedTimeAndDate", "12/23/2026 9:05:07 AM");
  }
  Settings s(file);
  EXPECT_EQ(s.getInt("TournamentState"), 4);
  EXPECT_FLOAT_EQ(s.getFloat("ScrollRect"), 0.25f);
  EXPECT_EQ(s.getString("lastSvedTimeAndDate"), "12/23/2026 9:05:07 AM");
  // Missing keys and keys of another type read as 0 or empty.
  EXPECT_EQ(s.getInt("nothing"), 0);
  EXPECT_EQ(s.getString("nothing"), "");
  EXPECT_EQ(s.getInt("ScrollRect"), 0);
  s.deleteKey("TournamentState");
  // The temporary reads the file while s is still alive, so deleteKey itself must have written the
  // change; leaving it to the destructor would fail here.
  EXPECT_FALSE(Settings(file).hasKey("TournamentState"));
}

TEST(Settings, AHalfWrittenFileIsMovedAsideAndTheSettingsStartEmpty) {
  aloft::test::TempDir dir;
  auto file = dir.path() / "settings.json";
  // The stream is a temporary, so it is closed before the next line opens the file.
  std::ofstream(file) << R"({"TournamentState": {"type": "int", "val)";
  Settings s(file);
  EXPECT_FALSE(s.hasKey("TournamentState"));
  EXPECT_NE(s.loadProblem().find("kept as"), std::string::npos) << s.loadProblem();
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    aside += entry.path().filename().string().rfind("settings.json.broken-", 0) == 0;
  EXPECT_EQ(aside, 1);
  // The next change writes a good file in its place.
  s.setInt("TournamentState", 2);
  EXPECT_EQ(Settings(file).getInt("TournamentState"), 2);
  EXPECT_TRUE(Settings(file).loadProblem().empty());
}

TEST(Settings, LeftoversOfInterruptedWritesGoWhenTheSettingsOpen) {
  aloft::test::TempDir dir;
  auto file = dir.path() / "settings.json";
  Settings(file).setInt("TournamentState", 5);
  const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2);
  for (const char* name : {"settings.json.tmp-aloft-77-0", ".settings.json.tmp-Qx81aZ",
                           "settings.json.broken-20261223-101500"}) {
    std::ofstream(dir.path() / name) << "{\"Tourn";
    std::filesystem::last_write_time(dir.path() / name, longAgo);
  }
  Settings s(file);
  EXPECT_EQ(s.getInt("TournamentState"), 5);
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    names.insert(entry.path().filename().string());
  // Comparing the whole set checks both directions: the two tmp names are gone, while the broken
  // copy stays although it is just as old.
  EXPECT_EQ(names,
            (std::set<std::string>{"settings.json", "settings.json.broken-20261223-101500"}));
}
