/*
 * Runs numbered rounds of work on long-lived threads: run publishes a job under the mutex and
 * wakes the workers, each handles the band matching its index, and the last to count down busy_
 * lets run return.
 */
#include "platform/render/BandPool.h"

namespace aloft {

BandPool::BandPool(int workers) {
  for (int i = 0; i < workers; ++i) threads_.emplace_back([this, i] { work(i + 1); });
}

BandPool::~BandPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

void BandPool::run(int count, const std::function<void(int)>& job) {
  if (count <= 0) return;
  // Bands past the workers' number go to the calling thread, in order.
  {
    std::lock_guard lock(mutex_);
    job_ = &job;
    count_ = count;
    busy_ = workers();
    ++round_;
  }
  wake_.notify_all();
  job(0);
  for (int i = workers() + 1; i < count; ++i) job(i);
  std::unique_lock lock(mutex_);
  // Workers without a band count down too, so none still holds the pointer to the caller's job
  // after this wait.
  done_.wait(lock, [this] { return busy_ == 0; });
  job_ = nullptr;
}

void BandPool::work(int index) {
  std::uint64_t seen = 0;
  for (;;) {
    const std::function<void(int)>* job = nullptr;
    int count = 0;
    {
      std::unique_lock lock(mutex_);
      // Comparing round numbers lets a worker that reaches the wait late still notice a round
      // already started.
      wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
      if (stopping_) return;
      seen = round_;
      job = job_;
      count = count_;
    }
    if (index < count) (*job)(index);
    {
      std::lock_guard lock(mutex_);
      --busy_;
    }
    done_.notify_one();
  }
}

}  // namespace aloft
