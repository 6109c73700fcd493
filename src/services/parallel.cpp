#include "services/parallel.hpp"

#include <sched.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace rada {

unsigned worker_count() {
  static const unsigned count = [] {
    unsigned n = std::thread::hardware_concurrency();
    cpu_set_t set;
    if (::sched_getaffinity(0, sizeof set, &set) == 0) n = unsigned(CPU_COUNT(&set));
    return std::clamp(n, 1u, 16u);
  }();
  return count;
}

void run_jobs(unsigned jobs, const std::function<void(unsigned)>& job) {
  std::vector<std::jthread> others;
  others.reserve(jobs > 0 ? jobs - 1 : 0);
  for (unsigned t = 1; t < jobs; ++t) others.emplace_back(job, t);
  if (jobs > 0) job(0);
}  // the others are joined here

}  // namespace rada
