#pragma once
// Worker threads kept for the rasteriser's bands of rows, so a frame does not start and join
// threads of its own. Each run hands out band indices and returns when every band is drawn;
// bands never share rows, so the picture is the same whatever thread draws what.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace aloft {

class BandPool {
 public:
  explicit BandPool(int workers);
  ~BandPool();  // lets the workers finish and joins them
  BandPool(const BandPool&) = delete;
  BandPool& operator=(const BandPool&) = delete;

  int workers() const { return static_cast<int>(threads_.size()); }
  // Runs job(i) for every i in [0, count): 0 on the calling thread, the rest on the workers
  // (at most workers() + 1 at once). Returns when all have returned.
  void run(int count, const std::function<void(int)>& job);

 private:
  void work(int index);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::vector<std::thread> threads_;
  const std::function<void(int)>* job_ = nullptr;
  int count_ = 0;
  int busy_ = 0;
  std::uint64_t round_ = 0;
  bool stopping_ = false;
};

}  // namespace aloft
