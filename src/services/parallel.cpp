/*
 * Runs the jobs of JobBatch objects on a fixed set of detached threads. start() sets the batch's
 * count and queues one task per job index; each pool thread pops tasks and calls run(), which
 * counts the batch down and wakes wait() at zero. A batch started on a pool thread runs inline
 * instead.
 */
#include "services/parallel.hpp"

#include <sched.h>

#include <algorithm>
#include <deque>
#include <thread>
#include <vector>

namespace rada {

unsigned worker_count() {
  static const unsigned count = [] {
    unsigned n = std::thread::hardware_concurrency();
    cpu_set_t set;
    // The affinity mask overrides hardware_concurrency when it can be read; 32 allowed processors
    // clamp to 16, and a 0 from both gives 1.
    if (::sched_getaffinity(0, sizeof set, &set) == 0) n = unsigned(CPU_COUNT(&set));
    return std::clamp(n, 1u, 16u);
  }();
  return count;
}

namespace {

thread_local bool on_pool_thread = false;

}  // namespace

// The threads of the run, started at the first batch. They are never
// stopped: the run ends with them waiting for work.
class JobPool {
 public:
  static JobPool& instance() {
    // Never destroyed, so the mutex and queue the detached threads keep using stay valid at exit.
    static JobPool* pool = new JobPool(worker_count());
    return *pool;
  }

  void hand(JobBatch& batch, unsigned jobs) {
    {
      std::lock_guard lock(mutex_);
      for (unsigned t = 0; t < jobs; ++t) queue_.push_back({&batch, t});
    }
    if (jobs == 1)
      work_.notify_one();
    else
      work_.notify_all();
  }

 private:
  struct Task {
    JobBatch* batch;
    unsigned index;
  };

  explicit JobPool(unsigned threads) {
    for (unsigned t = 0; t < threads; ++t) std::thread([this] { serve(); }).detach();
  }

  void serve() {
    on_pool_thread = true;
    for (;;) {
      Task task;
      {
        std::unique_lock lock(mutex_);
        work_.wait(lock, [this] { return !queue_.empty(); });
        task = queue_.front();
        queue_.pop_front();
      }
      task.batch->run(task.index);
    }
  }

  std::mutex mutex_;
  std::condition_variable work_;
  std::deque<Task> queue_;
};

void JobBatch::start(unsigned jobs, std::function<void(unsigned)> job) {
  if (jobs == 0) return;
  // A pool thread waiting on its own batch could hold the worker its jobs need.
  if (on_pool_thread) {
    for (unsigned t = 0; t < jobs; ++t) job(t);
    return;
  }
  job_ = std::move(job);
  {
    std::lock_guard lock(mutex_);
    // Set before any task is queued, so no run() can count down first.
    left_ = jobs;
  }
  JobPool::instance().hand(*this, jobs);
}

void JobBatch::run(unsigned index) {
  job_(index);
  std::lock_guard lock(mutex_);
  if (--left_ == 0) done_.notify_all();
}

void JobBatch::wait() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return left_ == 0; });
}

void run_jobs(unsigned jobs, const std::function<void(unsigned)>& job) {
  JobBatch batch;
  batch.start(jobs, job);
  batch.wait();
}

}  // namespace rada
