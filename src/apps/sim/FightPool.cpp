#include "apps/sim/FightPool.h"

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "apps/sim/FreshDataDir.h"
#include "platform/content/ContentLibrary.h"
#include "platform/services/AtomicFile.h"

namespace aloft::sim {

namespace {

// The worker's memory from /proc (kB): its resident size now and its peak.
void ReadMemory(long& rssKb, long& peakKb) {
  rssKb = peakKb = 0;
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) rssKb = std::atol(line.c_str() + 6);
    if (line.rfind("VmHWM:", 0) == 0) peakKb = std::atol(line.c_str() + 6);
  }
}

double childCpu_ = 0;  // the worker's children's processor time already counted

double ChildrenCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_CHILDREN, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t sent = 0;
  while (sent < text.size()) {
    const ssize_t n = ::write(fd, text.data() + sent, text.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

// Reads one line from `fd` into `line` (without the newline); false at the end of the pipe.
bool ReadLine(int fd, std::string& buffer, std::string& line) {
  for (;;) {
    if (auto nl = buffer.find('\n'); nl != std::string::npos) {
      line = buffer.substr(0, nl);
      buffer.erase(0, nl + 1);
      return true;
    }
    char chunk[4096];
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    buffer.append(chunk, static_cast<std::size_t>(n));
  }
}

nlohmann::json FightJson(const FightPlan& plan, const FightResult& r) {
  nlohmann::json j = FightResultJson(plan, r);
  j["watch"] = {{"nan", r.watch.nan},
                {"out_of_arena", r.watch.outOfArena},
                {"stalled", r.watch.stalled},
                {"problem", r.watch.problem}};
  j["fight_cpu_seconds"] = r.fightCpuSeconds;
  return j;
}

nlohmann::json Crash(const std::string& why) { return {{"crashed", true}, {"why", why}}; }

std::string HowItDied(pid_t pid);

// The files of a data folder and those beside it (the save), as the prepared session left them.
using FolderFiles = std::vector<std::pair<std::filesystem::path, std::string>>;

FolderFiles ReadFolderFiles(const std::string& folder) {
  FolderFiles files;
  std::error_code ec;
  const std::filesystem::path p(folder);
  const std::string name = p.filename().string();
  auto take = [&](const std::filesystem::path& file) {
    std::string bytes;
    if (std::filesystem::is_regular_file(file, ec) && ReadWholeFile(file, bytes))
      files.emplace_back(file, std::move(bytes));
  };
  for (const auto& entry : std::filesystem::recursive_directory_iterator(p, ec)) take(entry.path());
  for (const auto& entry : std::filesystem::directory_iterator(p.parent_path(), ec)) {
    const std::string other = entry.path().filename().string();
    if (other != name && other.rfind(name, 0) == 0) take(entry.path());
  }
  return files;
}

void RestoreFolder(const FreshDataDir& folder, const FolderFiles& files) {
  folder.empty();
  std::error_code ec;
  for (const auto& [file, bytes] : files) {
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream(file, std::ios::binary) << bytes;
  }
}

// One fight in a copy of the worker's prepared session (a child process), so the content is
// read once per worker and every fight still starts from the same untouched state.
nlohmann::json FightInCopy(GameSession& prepared, const FreshDataDir& dataDir,
                           const FolderFiles& preparedFiles, const FightPlan& plan, bool watch) {
  int result[2];
  if (::pipe(result) != 0) return Crash("cannot make a pipe for the fight");
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(result[0]);
    ::close(result[1]);
    return Crash("cannot start the fight's process");
  }
  if (pid == 0) {
    ::close(result[0]);
    nlohmann::json j;
    try {
      j = FightJson(plan, FightInSession(prepared, plan, watch));
    } catch (const std::exception& e) {
      j = Crash(std::string("exception: ") + e.what());
    }
    long rss = 0, peak = 0;
    ReadMemory(rss, peak);
    j["rss_kb"] = rss;
    j["peak_rss_kb"] = peak;
    WriteAll(result[1], j.dump() + "\n");
    ::_exit(0);
  }
  ::close(result[1]);
  std::string buffer, line;
  const bool answered = ReadLine(result[0], buffer, line);
  ::close(result[0]);
  const std::string why = HowItDied(pid);
  RestoreFolder(dataDir, preparedFiles);
  if (!answered) return Crash(why);
  return nlohmann::json::parse(line);
}

// The worker: reads fight numbers, one a line, and answers each with its result on one line.
[[noreturn]] void WorkerMain(int in, int out, int worker, const std::vector<FightPlan>& plans,
                             const SessionOptions& base, const PoolOptions& options) {
  {
    std::string buffer, line;
    int fights = 0;
    FolderFiles preparedFiles;
    std::unique_ptr<GameSession> prepared;
    FreshDataDir preparedData;
    if (options.processPerFight) {
      SessionOptions mine = base;
      mine.dataDir = preparedData.create();
      prepared = std::make_unique<GameSession>(mine);
      PrepareFightSession(*prepared);
      preparedFiles = ReadFolderFiles(preparedData.path());
    }
    while (ReadLine(in, buffer, line)) {
      const std::size_t index = std::stoul(line);
      const double cpuBefore = CpuSeconds();
      nlohmann::json j;
      if (prepared) {
        j = FightInCopy(*prepared, preparedData, preparedFiles, plans[index], options.watch);
      } else {
        try {
          j = FightJson(plans[index], RunHeadlessFight(plans[index], base, options.watch));
        } catch (const std::exception& e) {
          j = Crash(std::string("exception: ") + e.what());
        }
        long rss = 0, peak = 0;
        ReadMemory(rss, peak);
        j["rss_kb"] = rss;
        j["peak_rss_kb"] = peak;
      }
      j["index"] = index;
      j["worker"] = worker;
      j["worker_fight"] = ++fights;
      // A fight in a copy runs in another process: its time is that child's.
      j["cpu_seconds"] = prepared ? ChildrenCpuSeconds() - childCpu_ : CpuSeconds() - cpuBefore;
      childCpu_ = ChildrenCpuSeconds();
      if (!WriteAll(out, j.dump() + "\n")) break;
    }
  }  // the prepared session and its data folder go before the worker ends
  std::fflush(nullptr);
  ::_exit(0);
}

struct Worker {
  pid_t pid = -1;
  int toWorker = -1, fromWorker = -1;
  std::string buffer;
  long inFlight = -1;  // the fight it is running, or -1
  int number = 0;
};

bool StartWorker(Worker& w, int number, const std::vector<Worker>& others,
                 const std::vector<FightPlan>& plans, const SessionOptions& base,
                 const PoolOptions& options) {
  int down[2], up[2];
  if (::pipe(down) != 0) return false;
  if (::pipe(up) != 0) {
    ::close(down[0]);
    ::close(down[1]);
    return false;
  }
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    ::close(down[1]);
    ::close(up[0]);
    // The other workers' pipes must close when the parent closes them.
    for (const Worker& o : others)
      for (int fd : {o.toWorker, o.fromWorker})
        if (fd >= 0) ::close(fd);
    WorkerMain(down[0], up[1], number, plans, base, options);
  }
  ::close(down[0]);
  ::close(up[1]);
  w = Worker{};
  w.pid = pid;
  w.toWorker = down[1];
  w.fromWorker = up[0];
  w.number = number;
  return true;
}

std::string HowItDied(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return "its worker vanished";
  if (WIFSIGNALED(status))
    return std::string("its worker died of signal ") + std::to_string(WTERMSIG(status)) + " (" +
           strsignal(WTERMSIG(status)) + ")";
  return "its worker exited with status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

int CoreCount() {
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : static_cast<int>(n);
}

std::vector<nlohmann::json> RunFightPool(const std::vector<FightPlan>& plans,
                                         const SessionOptions& base, const PoolOptions& options) {
  std::vector<nlohmann::json> results(plans.size());
  if (plans.empty()) return results;
  // A worker that dies must not take the parent with it through a broken pipe.
  std::signal(SIGPIPE, SIG_IGN);
  const int jobs = std::max(1, std::min<int>(options.jobs, static_cast<int>(plans.size())));
  std::vector<Worker> workers(static_cast<std::size_t>(jobs));
  std::size_t next = 0, done = 0;
  int nextNumber = 0;

  auto assign = [&](Worker& w) {
    if (next >= plans.size()) {
      ::close(w.toWorker);  // no more work: the worker ends
      w.toWorker = -1;
      return;
    }
    // A worker that died before taking it is seen at the end of its pipe: the fight counts as
    // its crash.
    w.inFlight = static_cast<long>(next);
    WriteAll(w.toWorker, std::to_string(next) + "\n");
    ++next;
  };
  for (auto& w : workers) {
    if (!StartWorker(w, nextNumber++, workers, plans, base, options))
      throw std::runtime_error("cannot start a fight worker");
    assign(w);
  }

  std::size_t alive = workers.size();
  while (alive > 0) {
    std::vector<pollfd> fds;
    std::vector<Worker*> owners;
    for (auto& w : workers)
      if (w.fromWorker >= 0) {
        fds.push_back({w.fromWorker, POLLIN, 0});
        owners.push_back(&w);
      }
    if (::poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("poll failed while waiting for fights");
    }
    for (std::size_t i = 0; i < fds.size(); ++i) {
      if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      Worker& w = *owners[i];
      std::string line;
      // Take every whole line already in the pipe, then one read that may block briefly.
      if (ReadLine(w.fromWorker, w.buffer, line)) {
        nlohmann::json j = nlohmann::json::parse(line);
        const std::size_t index = j["index"].get<std::size_t>();
        results[index] = std::move(j);
        w.inFlight = -1;
        ++done;
        if (options.progress) options.progress(done, plans.size());
        assign(w);
        continue;
      }
      // End of the pipe: the worker finished its work or died mid-fight.
      ::close(w.fromWorker);
      w.fromWorker = -1;
      if (w.toWorker >= 0) ::close(w.toWorker);
      w.toWorker = -1;
      const std::string why = HowItDied(w.pid);
      --alive;
      if (w.inFlight >= 0) {
        results[static_cast<std::size_t>(w.inFlight)] = {
            {"crashed", true}, {"why", why}, {"index", w.inFlight}, {"worker", w.number}};
        ++done;
        if (options.progress) options.progress(done, plans.size());
        if (next < plans.size()) {
          if (!StartWorker(w, nextNumber++, workers, plans, base, options))
            throw std::runtime_error("cannot start a fight worker");
          ++alive;
          assign(w);
        }
      }
    }
  }
  return results;
}

}  // namespace aloft::sim
