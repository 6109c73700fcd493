// Preloaded into the converter by the tests (LD_PRELOAD) that need a run
// which spreads its work over two threads whatever the machine has: the
// processors the run may use are asked of the system once, and here the
// answer is always the first two. On a machine of one processor the two
// threads simply take turns on it.
#include <sched.h>
#include <sys/types.h>

#include <cstddef>

extern "C" int sched_getaffinity(pid_t, std::size_t size, cpu_set_t* set) noexcept {
  CPU_ZERO_S(size, set);
  CPU_SET_S(0, size, set);
  CPU_SET_S(1, size, set);
  return 0;
}
