// The drawing road (answer 99) on a large model, run through the built
// converter as a user runs it: a deck of a checkerboard of quadrilateral
// SOLID elements in two MSOLID materials is written (no element shares its
// material with a neighbour, so each is a zone of its own with its outline,
// hatch and number: the largest drawing a model of that size gives), the
// converter draws it in the 2010 dialect with mesh, hatches and automatic
// colours, and the elapsed time, the peak memory and the drawing's size
// are printed. Each size is run `runs` times; the fastest run counts.
//
//   drawing_bench [runs [side ...]]   (default: 5 runs of sides 200 and 300;
//                                      side 300 gives 90,000 elements and a
//                                      drawing of about 360 MB)
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "checkerboard_deck.hpp"
#include "grid_model.hpp"

namespace {

namespace fs = std::filesystem;

void write_checkerboard(const std::string& name, long side) {
  const std::string deck = rada::test::checkerboard_deck(side);
  std::FILE* f = std::fopen(name.c_str(), "w");
  if (f == nullptr || std::fwrite(deck.data(), 1, deck.size(), f) != deck.size() ||
      std::fclose(f) != 0) {
    std::perror(name.c_str());
    std::exit(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::vector<long> sides;
  for (int i = 2; i < argc; ++i) sides.push_back(std::atol(argv[i]));
  if (sides.empty()) sides = {200, 300};

  const bench::ScratchDir scratch("rada_drawing_bench");

  std::printf("%10s %10s %12s %10s %10s %12s\n", "elements", "drawing MB", "fastest s", "median s",
              "slowest s", "peak MiB");
  for (long side : sides) {
    write_checkerboard("board.txt", side);
    {
      std::FILE* info = std::fopen("info.txt", "w");
      std::fputs("1\nA\n1\n0\n", info);
      std::fclose(info);
    }
    std::vector<double> seconds;
    long peak = 0;
    int status = 0;
    for (int k = 0; k < runs; ++k) {
      // Conversion 99, the deck, no free field, small field, the
      // information file.
      const bench::Run r = bench::run_child({RADA_EXE}, "99\nboard.txt\n10\n1\ninfo.txt\n");
      seconds.push_back(r.seconds);
      peak = std::max(peak, r.peak_kib);
      if (r.status != 0) status = r.status;
    }
    std::sort(seconds.begin(), seconds.end());
    const double mb =
        fs::exists("board_acad.dxf") ? double(fs::file_size("board_acad.dxf")) / 1e6 : 0.0;
    std::printf("%10ld %10.1f %12.2f %10.2f %10.2f %12.1f", side * side, mb, seconds.front(),
                seconds[seconds.size() / 2], seconds.back(), double(peak) / 1024.0);
    if (status != 0) std::printf("   (exit status %d)", status);
    std::printf("\n");
    std::fflush(stdout);
    bench::ScratchDir::empty();
  }

  return 0;
}
