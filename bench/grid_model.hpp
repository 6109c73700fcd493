// What the benchmarks share: the folder they run in, the deck of a square
// grid model and a run of a child process with answers on its standard
// input.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// A fresh folder in the temporary directory, named after `name`, made the
// current directory while the benchmark runs; left and removed with what
// the runs wrote when it goes, unless kept for profiling by hand.
class ScratchDir {
 public:
  explicit ScratchDir(const char* name)
      : home_(std::filesystem::current_path()),
        path_((std::filesystem::temp_directory_path() / (std::string(name) + "_XXXXXX")).string()) {
    if (::mkdtemp(path_.data()) == nullptr) {
      std::perror("mkdtemp");
      std::exit(1);
    }
    std::filesystem::current_path(path_);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  ~ScratchDir() {
    if (kept_) return;
    std::filesystem::current_path(home_);
    std::filesystem::remove_all(path_);
  }
  const std::string& path() const { return path_; }
  void keep() { kept_ = true; }
  // Removes what the runs wrote, before the next size.
  static void empty() {
    for (const auto& entry : std::filesystem::directory_iterator("."))
      std::filesystem::remove_all(entry.path());
  }

 private:
  std::filesystem::path home_;
  std::string path_;
  bool kept_ = false;
};

// side x side nodes 1 m apart, numbered row by row from the top; one
// quadrilateral per grid cell, counter-clockwise in the x-z plane.
inline void write_deck(const std::string& name, long side) {
  std::FILE* f = std::fopen(name.c_str(), "w");
  if (f == nullptr) {
    std::perror(name.c_str());
    std::exit(1);
  }
  const long nodes = side * side, cells = (side - 1) * (side - 1);
  std::fprintf(f, "MODE           1\n");
  std::fprintf(f, "MSOLID         1\n");
  std::fprintf(f, "%8d%16s%16s%16s%16s%16s\n", 1, "0.3", "1.8", "100.", "0.", "0.05");
  std::fprintf(f, "NODE    %8ld\n", nodes);
  for (long r = 0; r < side; ++r)
    for (long c = 0; c < side; ++c)
      std::fprintf(f, "%8ld%16.3f%16.3f\n", r * side + c + 1, double(c), -double(r));
  std::fprintf(f, "SOLID   %8ld\n", cells);
  long e = 0;
  for (long r = 0; r + 1 < side; ++r)
    for (long c = 0; c + 1 < side; ++c) {
      const long top = r * side + c + 1, bottom = top + side;
      std::fprintf(f, "%8ld%8ld%8ld%8ld%8ld%8d\n", ++e, bottom, bottom + 1, top + 1, top, 1);
    }
  std::fclose(f);
}

struct Run {
  double seconds = 0.0;
  long peak_kib = 0;
  int status = -1;
};

// `argv` in the current directory with `answers` on its standard input and
// its console thrown away; the child's own resource usage.
inline Run run_child(const std::vector<const char*>& argv, const std::string& answers) {
  {
    std::FILE* in = std::fopen("answers.txt", "w");
    std::fputs(answers.c_str(), in);
    std::fclose(in);
  }
  // What earlier runs wrote goes to the disk first, so that its write-back
  // is not timed as part of this run.
  ::sync();
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int in = ::open("answers.txt", O_RDONLY);
    const int out = ::open("/dev/null", O_WRONLY);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(out, 2);
    std::vector<const char*> args = argv;
    args.push_back(nullptr);
    ::execvp(args[0], const_cast<char* const*>(args.data()));
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage {};
  ::wait4(pid, &status, 0, &usage);
  Run r;
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  r.peak_kib = usage.ru_maxrss;
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace bench
