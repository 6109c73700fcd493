// The NASTRAN export of a large plane model, run through the built converter
// as a user runs it: a deck of a square grid of nodes under quadrilateral
// SOLID elements of one MSOLID material is written, the converter is started
// on it with the answers of conversion 0 in large field on its standard
// input, and the elapsed time and the peak memory of that run are printed.
// Several grid sizes in a row show how the time grows with the model.
//
//   export_bench [side ...]   (default: 250 500 1000; side 1000 gives
//                              1,000,000 nodes and 998,001 elements)
//
// When gmsh is installed, it then reads the bulk data the converter wrote
// and writes its own mesh file (`gmsh model.nas -0 -o model.msh`), and its
// time and memory are printed beside ours with the ratio of the two times.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "grid_model.hpp"

namespace {

namespace fs = std::filesystem;
using bench::Run;
using bench::run_child;
using bench::write_deck;

}  // namespace

int main(int argc, char** argv) {
  std::vector<long> sides;
  for (int i = 1; i < argc; ++i) sides.push_back(std::atol(argv[i]));
  if (sides.empty()) sides = {250, 500, 1000};

  const bench::ScratchDir scratch("rada_export_bench");

  long largest_peak = 0;
  const bool gmsh_installed = std::system("gmsh --version > /dev/null 2>&1") == 0;
  std::printf("%10s %10s %12s %10s %14s %12s\n", "nodes", "elements", "deck MB", "seconds",
              "us per node", "peak MiB");
  for (long side : sides) {
    write_deck("model.txt", side);
    const double deck_mb = double(fs::file_size("model.txt")) / 1e6;
    // Conversion 0, the deck, no free field, large field.
    const Run r = run_child({RADA_EXE}, "0\nmodel.txt\n10\n0\n");
    const long nodes = side * side;
    largest_peak = std::max(largest_peak, r.peak_kib);
    std::printf("%10ld %10ld %12.1f %10.2f %14.3f %12.1f", nodes, (side - 1) * (side - 1), deck_mb,
                r.seconds, r.seconds * 1e6 / double(nodes), double(r.peak_kib) / 1024.0);
    if (r.status != 0) std::printf("   (exit status %d)", r.status);
    std::printf("   bulk data %.1f MB\n",
                fs::exists("model.nas") ? double(fs::file_size("model.nas")) / 1e6 : 0.0);
    if (gmsh_installed && fs::exists("model.nas")) {
      const Run g = run_child({"gmsh", "model.nas", "-0", "-o", "model.msh"}, "");
      std::printf("%10s %10s %12s %10.2f %14.3f %12.1f   gmsh reading our bulk data; ours/gmsh %.2f\n",
                  "", "", "", g.seconds, g.seconds * 1e6 / double(nodes),
                  double(g.peak_kib) / 1024.0, r.seconds / g.seconds);
    }
    std::fflush(stdout);
    bench::ScratchDir::empty();
  }
  std::printf("largest peak of the converter's runs: %.1f MiB\n", double(largest_peak) / 1024.0);

  return 0;
}
