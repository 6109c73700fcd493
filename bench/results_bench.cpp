// The result conversion of a large plane model, run through the built
// converter as a user runs it. The grid deck of the export benchmark is
// written with its result files: a maxima file and a snapshot file of
// node accelerations, node displacements and solid stresses for every node
// and element, the snapshot file holding the given number of steps. The
// converter then runs conversion 2 (deck, bulk data and neutral files) and
// answer 4 (the neutral file from the result files alone), and the time and
// peak memory of each run are printed. Several step counts in a row show
// how the time grows with the steps.
//
//   results_bench [side] [steps ...]   (default: side 1000, steps 0 5 10)
//
// With RADA_BENCH_KEEP set in the environment, the files of the last step
// count are left in the scratch directory, whose name is printed, for
// profiling a single run by hand.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "grid_model.hpp"
#include "neutral/result_kinds.hpp"

namespace {

namespace fs = std::filesystem;
using bench::Run;
using bench::run_child;
using rada::neutral::ResultSource;

// The kinds written: node accelerations, node displacements, solid stresses.
constexpr std::int32_t kKinds[] = {101, 103, 105};

class RecordFile {
 public:
  explicit RecordFile(const std::string& name) : f_(std::fopen(name.c_str(), "wb")) {
    if (f_ == nullptr) {
      std::perror(name.c_str());
      std::exit(1);
    }
  }
  ~RecordFile() { std::fclose(f_); }

  // One record framed by its byte count before and after it.
  void record(const std::string& bytes) {
    const std::uint32_t n = std::uint32_t(bytes.size());
    std::fwrite(&n, 4, 1, f_);
    std::fwrite(bytes.data(), 1, bytes.size(), f_);
    std::fwrite(&n, 4, 1, f_);
  }

 private:
  std::FILE* f_;
};

template <class T>
void put(std::string& out, T v) {
  char b[sizeof(T)];
  std::memcpy(b, &v, sizeof(T));
  out.append(b, sizeof(T));
}

// A data record of `count` entities numbered 1..count with `reals` stored
// reals each: values that differ from entity to entity and from step to
// step, so that every extreme has to be searched for.
std::string data_record(long count, int reals, int step) {
  std::string body;
  body.reserve(std::size_t(4 + count * (8 + 4 * reals)));
  put(body, std::int32_t(count));
  for (long e = 1; e <= count; ++e) put(body, std::int32_t(e));
  for (long e = 1; e <= count; ++e) put(body, std::int32_t(0));
  for (long e = 1; e <= count; ++e)
    for (int r = 0; r < reals; ++r) put(body, float(((e * 7 + r * 3 + step) % 1000) - 500) / 8.0f);
  return body;
}

std::int32_t entity_count(std::int32_t kind, long side) {
  return std::int32_t(kind == 105 ? (side - 1) * (side - 1) : side * side);
}

void write_result_files(const std::string& base, long side, int steps) {
  {
    RecordFile maxima(base + ".TP18");
    for (std::int32_t kind : kKinds) {
      std::string head = "MAXR";
      put(head, kind);
      put(head, std::int32_t(1));
      put(head, std::int32_t(0));
      maxima.record(head);
      const auto& row = *rada::neutral::result_kind(kind);
      maxima.record(data_record(entity_count(kind, side),
                                rada::neutral::stored_reals(row, ResultSource::Maxima), 0));
    }
  }
  RecordFile snapshots(base + ".TP20");
  for (int step = 1; step <= steps; ++step)
    for (std::int32_t kind : kKinds) {
      std::string head = "SNAP";
      put(head, kind);
      put(head, std::int32_t(1));
      put(head, std::int32_t(step));
      put(head, double(step) * 0.01);
      put(head, 0.0);
      snapshots.record(head);
      const auto& row = *rada::neutral::result_kind(kind);
      snapshots.record(data_record(entity_count(kind, side),
                                   rada::neutral::stored_reals(row, ResultSource::Snapshots), step));
    }
}

double megabytes(const std::string& name) {
  return fs::exists(name) ? double(fs::file_size(name)) / 1e6 : 0.0;
}

void report(const char* what, int steps, const Run& r) {
  std::printf("%-26s %6d %10.2f %12.1f %12.1f", what, steps, r.seconds,
              double(r.peak_kib) / 1024.0, megabytes("model.neu"));
  if (r.status != 0) std::printf("   (exit status %d)", r.status);
  std::printf("\n");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const long side = argc > 1 ? std::atol(argv[1]) : 1000;
  std::vector<int> steps;
  for (int i = 2; i < argc; ++i) steps.push_back(std::atoi(argv[i]));
  if (steps.empty()) steps = {0, 5, 10};

  bench::ScratchDir scratch("rada_results_bench");

  std::printf("%ld nodes, %ld elements\n", side * side, (side - 1) * (side - 1));
  std::printf("%-26s %6s %10s %12s %12s\n", "run", "steps", "seconds", "peak MiB", "neutral MB");
  for (int n : steps) {
    bench::write_deck("model.txt", side);
    write_result_files("model", side, n);
    std::printf("result files: %.1f MB maxima, %.1f MB snapshots\n", megabytes("model.TP18"),
                megabytes("model.TP20"));
    // Conversion 2: the deck, data number 1, no factors file.
    report("conversion 2 (deck+results)", n, run_child({RADA_EXE}, "2\nmodel.txt\n1\n\n"));
    fs::remove("model.neu");
    // Answer 4: the result files alone.
    report("answer 4 (results only)", n, run_child({RADA_EXE}, "4\nmodel.txt\n1\n\n"));
    if (n == steps.back() && std::getenv("RADA_BENCH_KEEP") != nullptr) {
      std::printf("files kept in %s\n", scratch.path().c_str());
      scratch.keep();
      return 0;
    }
    bench::ScratchDir::empty();
  }

  return 0;
}
