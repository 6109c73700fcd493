// Runs the built converter as a user would: in a directory of its own, with
// the answers on standard input, and collects what it printed and its exit
// status.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace rada::test {

struct RunResult {
  int exit_status = -1;
  std::string out;  // standard output, byte for byte
  std::string err;  // standard error
};

inline std::string read_whole_file(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Where a run's standard output goes when the test keeps it.
inline const std::string kKeptConsole = ".stdout";

// Runs `program` with `args` in the current directory, `input` being its
// standard input, and with the environment variables `env` ("NAME=value")
// set besides the test's own. Its standard output goes to `console` (which
// RunResult::out holds only when it is kKeptConsole), or, when
// `console_fd` is given, to that open file (the end of a pipe that the
// test reads). When `input_fd` is given, standard input is that open file
// (the end of a pipe that the test writes) instead of `input`.
inline RunResult run_program(const std::string& program, const std::string& input,
                             const std::vector<std::string>& args = {},
                             const std::vector<std::string>& env = {},
                             const std::string& console = kKeptConsole, int console_fd = -1,
                             int input_fd = -1) {
  {
    std::ofstream f(".stdin", std::ios::binary | std::ios::trunc);
    f << input;
  }
  pid_t pid = ::fork();
  if (pid == 0) {
    int in = input_fd >= 0 ? input_fd : ::open(".stdin", O_RDONLY);
    int out =
        console_fd >= 0 ? console_fd : ::open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = ::open(".stderr", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  RunResult r;
  r.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (console == kKeptConsole && console_fd < 0) r.out = read_whole_file(kKeptConsole);
  r.err = read_whole_file(".stderr");
  ::unlink(".stdin");
  ::unlink(kKeptConsole.c_str());
  ::unlink(".stderr");
  return r;
}

// `env`, the environment of a run, with the test library `lib` preloaded
// after any library it preloads already; a sanitized converter is told to
// let them come first.
inline std::vector<std::string> preloading(const std::string& lib,
                                           std::vector<std::string> env = {}) {
  for (std::string& e : env)
    if (e.starts_with("LD_PRELOAD=")) {
      e += " " + lib;
      return env;
    }
  const char* asan = std::getenv("ASAN_OPTIONS");
  env.push_back("LD_PRELOAD=" + lib);
  env.push_back(
      "ASAN_OPTIONS=" + std::string(asan != nullptr && *asan ? std::string(asan) + ":" : "") +
      "verify_asan_link_order=0");
  return env;
}

#ifdef FAILIO_LIB
// The environment of a run under the failing-I/O `rule` ("FAILIO_READ=..."):
// the test library that applies it preloaded.
inline std::vector<std::string> failio_run(const std::string& rule) {
  std::vector<std::string> env = preloading(FAILIO_LIB);
  env.push_back(rule);
  return env;
}

// The environment of a run in which the reads (`what` "FAILIO_READ") or the
// writes ("FAILIO_WRITE") of `file` fail from byte `offset` on.
inline std::vector<std::string> failing_io(const std::string& what, const std::string& file,
                                           long long offset) {
  return failio_run(what + "=" + file + "@" + std::to_string(offset));
}

// The environment of a run in which every open of `file` (the last
// component of its path) fails, as that of a file the run may not read.
inline std::vector<std::string> failing_open(const std::string& file) {
  return failio_run("FAILIO_OPEN=" + file);
}

// The environment of a run in which no name in `folder` (a component of the
// names the run is given) can be opened or looked up, as in a folder the
// run may not search, whoever runs it.
inline std::vector<std::string> unsearchable_folder(const std::string& folder) {
  return failio_run("FAILIO_UNSEARCHABLE=" + folder);
}
#endif

}  // namespace rada::test
