// A fresh directory per test, made the current directory for the test's
// life, so that files written by the code under test land in a place of
// their own and every unit is closed afterwards.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "io/record_io.hpp"
#include "io/units.hpp"
#include "program_runner.hpp"

namespace rada::test {

// Makes `name` (relative to the current directory) a Unix socket: a file
// that exists and is no directory, yet that no one can open, root included
// (the open fails with ENXIO).
inline void make_socket(const std::string& name) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(name.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, name.data(), name.size());
  const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  ::close(fd);
  ASSERT_EQ(bound, 0) << name;
}

class ScratchDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = std::filesystem::current_path();
    std::string tmpl = (std::filesystem::temp_directory_path() / "rada_test_XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    rada::io::close_all_units();
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }

  // Makes a fresh directory `name` below the test's own and works in it:
  // one for each run of a table of runs.
  void enter_fresh_dir(const std::string& name) {
    std::filesystem::current_path(dir_);
    std::filesystem::create_directory(name);
    std::filesystem::current_path(dir_ / name);
  }

  static std::string slurp(const std::string& name) { return read_whole_file(name); }
  static void put(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << bytes;
  }

  // Runs `action` in this process with `input` as its standard input and
  // returns everything it wrote on standard output, byte for byte.
  std::string console_of(const std::function<void()>& action, const std::string& input = "") {
    put(".console_in", input);
    EXPECT_NE(std::freopen(".console_in", "r", stdin), nullptr);
    return output_of(stdout, action);
  }

  // Runs `action` in this process and returns everything it wrote on
  // `stream` (stdout or stderr), byte for byte.
  std::string output_of(std::FILE* stream, const std::function<void()>& action) {
    const int fd = ::fileno(stream);
    (void)rada::io::flush(rada::io::kConsoleOut);
    std::fflush(stream);
    int saved = ::dup(fd);
    int file = ::open(".stream_out", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    EXPECT_GE(saved, 0);
    EXPECT_GE(file, 0);
    ::dup2(file, fd);
    ::close(file);
    action();
    EXPECT_EQ(rada::io::flush(rada::io::kConsoleOut), rada::io::kOk);
    std::fflush(stream);
    ::dup2(saved, fd);
    ::close(saved);
    return slurp(".stream_out");
  }

  std::filesystem::path dir_;

 private:
  std::filesystem::path old_;
};

}  // namespace rada::test
