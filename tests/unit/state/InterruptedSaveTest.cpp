// A game killed while it saves: another process runs the game and is killed with SIGKILL, either
// held between the write of its temporary file and the rename, or at whatever moment a loop of
// saves has reached. The next start must leave no temporary file behind and load a whole save.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/Settings.h"
#include "state/GameManager.h"
#include "state/SaveFile.h"
#include "unit/state/GameStateLaunch.h"

namespace aloft::state_test {
namespace {

namespace fs = std::filesystem;

GameManager& Game() { return *GameManager::instance.get(); }

// A game running in a child process. Killed and reaped when it goes out of scope, so a failed
// assertion never leaves it behind.
class ChildGame {
 public:
  // Runs `play` in a child, which reports to the parent through `reports()`.
  template <typename Play>
  explicit ChildGame(Play play) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      Log::setMinimumLevel(Log::Level::Error);
      try {
        play(fds[1]);
      } catch (...) {
      }
      ::_exit(3);  // play never returns while things go as planned
    }
    ::close(fds[1]);
    reports_ = fds[0];
  }
  ~ChildGame() {
    kill();
    if (reports_ >= 0) ::close(reports_);
  }
  ChildGame(const ChildGame&) = delete;
  ChildGame& operator=(const ChildGame&) = delete;

  bool running() const { return pid_ > 0; }
  // Reads `size` bytes the child reported; false when it ended before.
  bool read(void* out, std::size_t size) {
    auto* bytes = static_cast<char*>(out);
    while (size > 0) {
      const ssize_t n = ::read(reports_, bytes, size);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      bytes += n;
      size -= static_cast<std::size_t>(n);
    }
    return true;
  }
  // SIGKILL, then waits for it; true when the signal is what ended it.
  bool kill() {
    if (pid_ <= 0) return false;
    ::kill(pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

 private:
  pid_t pid_ = -1;
  int reports_ = -1;
};

void Report(int fd, const void* bytes, std::size_t size) {
  if (::write(fd, bytes, size) != static_cast<ssize_t>(size)) ::_exit(4);
}

// The child's writer stops here, its temporary written, synced and locked, until it is killed.
int g_stopReports = -1;
void StopBeforeRename(const fs::path&) {
  Report(g_stopReports, "w", 1);
  for (;;) ::pause();
}

class InterruptedSaveTest : public ::testing::Test, protected GameStateLaunch {
 protected:
  // Temporary files of the save (beside the data folder) and of the settings (inside it).
  std::vector<std::string> temporaries() const {
    std::vector<std::string> found;
    const std::string save = fs::path(savePath()).filename().string();
    for (const auto& entry : fs::directory_iterator(dataFolder().parent_path())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(save + ".tmp") || name.starts_with("." + save + ".tmp"))
        found.push_back(name);
    }
    for (const auto& entry : fs::directory_iterator(dataFolder())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("settings.json.tmp") || name.starts_with(".settings.json.tmp"))
        found.push_back(name);
    }
    return found;
  }

  // A returning player's progress: 120 coins, tournament stage 3.
  void playOnce() {
    auto session = launch();
    Game().CoinCount_M = 120;
    Game().LocalSaveData();
    Game().savingT(3);
  }

  void expectProgressOfPlayOnce() {
    EXPECT_EQ(Game().CoinCount_M, 120);
    EXPECT_EQ(Game().TournamentState, 3);
    const save::LoadResult loaded = save::Load(savePath());
    ASSERT_EQ(loaded.status, save::LoadStatus::Loaded) << loaded.reason;
    EXPECT_EQ(loaded.data->CoinsCount, 120);
  }
};

TEST_F(InterruptedSaveTest, AGameKilledBetweenWriteAndRenameLeavesNothingAfterTheNextStart) {
  const struct {
    const char* what;
    void (*change)();
  } kCases[] = {
      {"the save",
       [] {
         Game().CoinCount_M = 999;
         Game().LocalSaveData();
       }},
      {"the settings", [] { Game().savingT(6); }},
  };
  playOnce();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    ChildGame child([&](int reports) {
      auto session = launch();
      g_stopReports = reports;
      SetBeforeRenameHookForTests(StopBeforeRename);
      c.change();
    });
    ASSERT_TRUE(child.running());
    char stopped = 0;
    ASSERT_TRUE(child.read(&stopped, 1)) << "the child never reached its rename";
    ASSERT_EQ(temporaries().size(), 1u);

    // A game started meanwhile leaves the file that the other one is writing alone.
    {
      auto meanwhile = launch();
      expectProgressOfPlayOnce();
    }
    ASSERT_EQ(temporaries().size(), 1u);

    ASSERT_TRUE(child.kill());
    ASSERT_EQ(temporaries().size(), 1u) << "the kill left the temporary behind";
    auto next = launch();
    EXPECT_EQ(temporaries(), std::vector<std::string>{});
    expectProgressOfPlayOnce();
  }
}

// Wherever the kill lands, the save is one that was written whole: the last one the child
// reported, or the one after it if the kill came between its rename and its report.
TEST_F(InterruptedSaveTest, ASaveLoopKilledAnywhereLeavesAWholeSaveAndNoTemporary) {
  playOnce();
  for (int savesBeforeKill : {1, 7, 25}) {
    SCOPED_TRACE(savesBeforeKill);
    ChildGame child([&](int reports) {
      auto session = launch();
      for (int coins = 1000;; ++coins) {
        Game().CoinCount_M = coins;
        Game().LocalSaveData();
        Report(reports, &coins, sizeof coins);
      }
    });
    ASSERT_TRUE(child.running());
    int lastReported = 0;
    for (int i = 0; i < savesBeforeKill; ++i)
      ASSERT_TRUE(child.read(&lastReported, sizeof lastReported));
    ASSERT_TRUE(child.kill());
    for (int later = 0; child.read(&later, sizeof later);) lastReported = later;

    auto next = launch();
    EXPECT_EQ(temporaries(), std::vector<std::string>{});
    const save::LoadResult loaded = save::Load(savePath());
    ASSERT_EQ(loaded.status, save::LoadStatus::Loaded) << loaded.reason;
    EXPECT_GE(loaded.data->CoinsCount, lastReported);
    EXPECT_LE(loaded.data->CoinsCount, lastReported + 1);
    EXPECT_EQ(Game().CoinCount_M, loaded.data->CoinsCount);
  }
}

}  // namespace
}  // namespace aloft::state_test
