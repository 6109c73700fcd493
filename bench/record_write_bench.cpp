// Writes a million NASTRAN-like node records through a layout and reads them
// back, and prints the throughput. Run by hand: build/bench/record_write_bench
#include <chrono>
#include <cstdio>
#include <string>

#include "io/file_control.hpp"
#include "io/record_io.hpp"

using namespace rada::io;

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 1000000;
  // Each record spans 8+16+16+16+16+16 = 88 columns; the 16X leaves the third field blank, and the
  // same skip in the read layout below steps over it.
  const Layout grid("(A8,I16,16X,1P,2E16.8,0P,F16.4)");
  int ierr = 0;
  file_control("bench_grid.nas", 7, 7, ierr);
  require(ierr);
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 1; i <= n; ++i)
    require(write(7, grid, {"GRID*   ", i, i * 0.125, -i * 3.0e-3, 0.0}));
  // Closed before t1 is taken, so flushing the unit counts in the write time.
  file_control("bench_grid.nas", 7, 1, ierr);
  auto t1 = std::chrono::steady_clock::now();

  file_control("bench_grid.nas", 10, 6, ierr);
  require(ierr);
  std::string key(8, ' ');
  std::int32_t id = 0;
  double x = 0, y = 0, z = 0;
  // The three E16.0 fields read the two exponent fields and the F16.4 field alike, so all three
  // reals come back as doubles.
  const Layout in("(A8,I16,16X,3E16.0)");
  for (int i = 1; i <= n; ++i) require(read(10, in, {key, id, x, y, z}));
  file_control("bench_grid.nas", 10, 2, ierr);
  auto t2 = std::chrono::steady_clock::now();

  // A fixed 90 bytes per record, not the file's measured size: one million records count as 90 MB.
  double mb = double(n) * 90 / 1e6;
  double w = std::chrono::duration<double>(t1 - t0).count();
  double r = std::chrono::duration<double>(t2 - t1).count();
  std::printf("%d records, %.1f MB: write %.3f s (%.1f MB/s), read %.3f s (%.1f MB/s)\n", n, mb, w,
              mb / w, r, mb / r);
  return 0;
}
