// Work spread over the processors of the run: large runs of independent
// records are formatted or parsed in blocks on several threads, and the
// results used in their order, so that what is written is the same.
#pragma once

#include <functional>

namespace rada {

// The processors this run may use (fewer than the machine has when the run
// is confined to some), at least 1 and at most 16.
unsigned worker_count();

// Runs job(0) .. job(jobs - 1), each on a thread of its own, and returns
// when all have ended.
void run_jobs(unsigned jobs, const std::function<void(unsigned)>& job);

}  // namespace rada
