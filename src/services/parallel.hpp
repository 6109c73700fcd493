// Work spread over the processors of the run: large runs of independent
// records are formatted or parsed in blocks on several threads, and the
// results used in their order, so that what is written is the same.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace rada {

// The processors this run may use (fewer than the machine has when the run
// is confined to some), at least 1 and at most 16.
unsigned worker_count();

// Jobs run on threads that are started once and kept for the whole run:
// neither the threads nor the record engine's buffers of each thread are
// made again for every batch. A batch started from one of those threads
// runs its jobs at once on that thread, so that no job waits for a thread
// that is waiting for it.
class JobBatch {
 public:
  JobBatch() = default;
  JobBatch(const JobBatch&) = delete;
  JobBatch& operator=(const JobBatch&) = delete;
  ~JobBatch() { wait(); }

  // Hands job(0) .. job(jobs - 1) to the threads and returns; the batch
  // must not be started again before wait() has returned.
  void start(unsigned jobs, std::function<void(unsigned)> job);
  // Returns when every job of the batch has ended.
  void wait();

 private:
  friend class JobPool;
  void run(unsigned index);

  std::function<void(unsigned)> job_;
  std::mutex mutex_;
  std::condition_variable done_;
  unsigned left_ = 0;
};

// Runs job(0) .. job(jobs - 1) on the threads and returns when all have
// ended.
void run_jobs(unsigned jobs, const std::function<void(unsigned)>& job);

// Items 1..n written in order by `write_item(writer, i)`, which returns 0 to
// go on, or a status that ends the loop and is returned. Large runs are
// formatted in blocks on several threads by capturing writers
// (`make_capture(block)` gives a writer that keeps its records in `block`
// and stops instead of reporting anything), and the blocks handed in order
// to `write_block(main, block)`; while they are written, the threads
// format the next blocks. A block in which an item stopped its capturing
// writer is written again by `main`, item by item, with whatever it
// reports. The records written, the messages and the status are those of
// the plain loop over the items with `main`.
template <class Writer, class MakeCapture, class WriteItem, class WriteBlock>
int in_ordered_blocks(Writer& main, std::int32_t n, MakeCapture&& make_capture,
                      WriteItem&& write_item, WriteBlock&& write_block) {
  constexpr std::int32_t kBlock = 4096;
  const unsigned threads = worker_count();
  if (threads < 2 || n < 2 * kBlock) {
    for (std::int32_t i = 1; i <= n && main.ok(); ++i)
      if (int st = write_item(main, i); st != 0) return st;
    return 0;
  }
  // Each thread's block on cache lines of its own: the threads append to
  // their blocks all the time, and blocks side by side would make every
  // append wait for the line the neighbour just wrote.
  struct alignas(64) Block {
    std::string text;
  };
  struct Round {
    std::int64_t first = 0;
    std::vector<Block> blocks;
    std::vector<char> declined;
    JobBatch workers;
  };
  const std::int64_t per_round = std::int64_t(kBlock) * threads;
  auto range = [&](const Round& r, unsigned t) {
    const std::int64_t from = r.first + std::int64_t(t) * kBlock;
    return std::pair<std::int32_t, std::int32_t>(
        std::int32_t(std::min<std::int64_t>(from, std::int64_t(n) + 1)),
        std::int32_t(std::min<std::int64_t>(from + kBlock - 1, n)));
  };
  auto start = [&](Round& r, std::int64_t first) {
    r.first = first;
    r.blocks.resize(threads);
    r.declined.assign(threads, 0);
    r.workers.start(threads, [&, &r = r](unsigned t) {
      r.blocks[t].text.clear();
      auto w = make_capture(r.blocks[t].text);
      const auto [from, to] = range(r, t);
      for (std::int32_t i = from; i <= to; ++i)
        if (write_item(w, i) != 0 || !w.ok()) {
          r.declined[t] = 1;
          break;
        }
    });
  };
  Round rounds[2];
  start(rounds[0], 1);
  for (std::int64_t first = 1, k = 0; first <= n; first += per_round, k ^= 1) {
    Round& r = rounds[k];
    r.workers.wait();
    if (first + per_round <= n) start(rounds[k ^ 1], first + per_round);
    for (unsigned t = 0; t < threads && main.ok(); ++t) {
      const auto [from, to] = range(r, t);
      if (from > to) break;
      if (r.declined[t] == 0) {
        write_block(main, r.blocks[t].text);
        continue;
      }
      for (std::int32_t i = from; i <= to && main.ok(); ++i)
        if (int st = write_item(main, i); st != 0) return st;
    }
    if (!main.ok()) return 0;
  }
  return 0;
}

// The same for items that report nothing through their return: item i is
// written by `item(writer, i)`, and a capturing writer is a `Writer` made
// from its block.
template <class Writer, class Item, class WriteBlock>
void each_in_ordered_blocks(Writer& main, std::int32_t n, Item&& item, WriteBlock&& write_block) {
  (void)in_ordered_blocks(
      main, n, [](std::string& block) { return Writer(block); },
      [&item](Writer& w, std::int32_t i) {
        item(w, i);
        return 0;
      },
      write_block);
}

}  // namespace rada
