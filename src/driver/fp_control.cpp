// The processor's floating-point control: denormal results flushed to zero
// and denormal operands read as zero, as the arithmetic of every run expects.
#include "driver/program.hpp"

#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>
#endif

namespace rada {

void set_flush_to_zero() {
#if defined(__x86_64__) || defined(__i386__)
  constexpr unsigned kFlushToZero = 1u << 15;      // FTZ
  constexpr unsigned kDenormalsAreZero = 1u << 6;  // DAZ
  _mm_setcsr(_mm_getcsr() | kFlushToZero | kDenormalsAreZero);
#elif defined(__aarch64__)
  unsigned long fpcr;
  __asm__ __volatile__("mrs %0, fpcr" : "=r"(fpcr));
  fpcr |= 1ul << 24;  // FZ: flush denormal inputs and results to zero
  __asm__ __volatile__("msr fpcr, %0" : : "r"(fpcr));
#endif
}

}  // namespace rada
