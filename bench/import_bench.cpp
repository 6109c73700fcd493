// The NASTRAN import of a large plane model, run through the built converter
// as a user runs it. The grid deck of the export benchmark is exported by
// conversion 0 (large or small field), and that bulk data is read back by
// conversion 1 (coordinate answer X-Z, free field derived on both sides),
// which writes the analysis deck. The time and peak memory of the import
// are printed; when gmsh is installed, its time and memory on the same
// bulk data (`gmsh model.nas -0 -o model.msh`) are printed beside them.
//
//   import_bench [side ...]   (default: 250 500 1000)
#include <algorithm>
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

double megabytes(const std::string& name) {
  return fs::exists(name) ? double(fs::file_size(name)) / 1e6 : 0.0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<long> sides;
  for (int i = 1; i < argc; ++i) sides.push_back(std::atol(argv[i]));
  if (sides.empty()) sides = {250, 500, 1000};

  const bench::ScratchDir scratch("rada_import_bench");
  const bool gmsh_installed = std::system("gmsh --version > /dev/null 2>&1") == 0;

  std::printf("%10s %7s %12s %10s %14s %12s %12s\n", "nodes", "field", "bulk MB", "seconds",
              "us per node", "peak MiB", "deck MB");
  for (long side : sides) {
    bench::write_deck("model.txt", side);
    const long nodes = side * side;
    for (const char* field : {"large", "small"}) {
      const bool large = field[0] == 'l';
      // The bulk data of the model, from conversion 0.
      const Run exported =
          run_child({RADA_EXE}, std::string("0\nmodel.txt\n10\n") + (large ? "0\n" : "1\n"));
      if (exported.status != 0) {
        std::printf("conversion 0 failed (exit status %d)\n", exported.status);
        return 1;
      }
      // Conversion 1: the bulk data, free field on both sides, X-Z plane.
      const Run r = run_child({RADA_EXE}, "1\nmodel.nas\n0\n1\n");
      std::printf("%10ld %7s %12.1f %10.2f %14.3f %12.1f %12.1f", nodes, field,
                  megabytes("model.nas"), r.seconds, r.seconds * 1e6 / double(nodes),
                  double(r.peak_kib) / 1024.0, megabytes("model.inp"));
      if (r.status != 0) std::printf("   (exit status %d)", r.status);
      std::printf("\n");
      if (gmsh_installed) {
        const Run g = run_child({"gmsh", "model.nas", "-0", "-o", "model.msh"}, "");
        std::printf("%10s %7s %12s %10.2f %14.3f %12.1f   gmsh on the same bulk data; ours/gmsh %.2f\n",
                    "", "", "", g.seconds, g.seconds * 1e6 / double(nodes),
                    double(g.peak_kib) / 1024.0, r.seconds / g.seconds);
      }
      std::fflush(stdout);
      for (const char* name : {"model.nas", "model.inp", "model.msh", "model.neu", "geometry.neu"})
        fs::remove(name);
    }
    bench::ScratchDir::empty();
  }

  return 0;
}
