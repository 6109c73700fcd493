// A failure that the caller takes no status for ends the run: one line on
// standard error, every unit closed, the error number as exit status.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "scratch_dir.hpp"

namespace rada::io {
namespace {

// Result of one probe run; exit_status stays -1 when the child did not end through exit, for
// example when a signal killed it.
struct ChildResult {
  int exit_status = -1;
  std::string out, err;
};

class StopRun : public test::ScratchDirTest {
 protected:
  // Writes `input` to stdin.txt, then forks; the child points descriptors 0, 1 and 2 at files in
  // the current directory, sets TMPDIR to the scratch tmp folder and runs the probe with `mode`,
  // ending with 127 if exec fails. The parent waits and reads both output files back.
  ChildResult run_probe(const std::string& mode, const std::string& input = "") {
    put("stdin.txt", input);
    pid_t pid = ::fork();
    if (pid == 0) {
      int in = ::open("stdin.txt", O_RDONLY);
      int out = ::open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      int err = ::open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(in, 0), ::dup2(out, 1), ::dup2(err, 2);
      ::setenv("TMPDIR", (dir_ / "tmp").c_str(), 1);
      ::execl(IO_STOP_PROBE, IO_STOP_PROBE, mode.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ChildResult r;
    r.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = slurp("stdout.txt");
    r.err = slurp("stderr.txt");
    return r;
  }
  // tmp must exist before any probe runs, since the child's TMPDIR names it and the end-of-file
  // test expects it to be empty afterwards.
  void SetUp() override {
    ScratchDirTest::SetUp();
    std::filesystem::create_directory("tmp");
  }
};

TEST_F(StopRun, EndOfFileWithoutStatusStopsWith24) {
  // One record only, so the probe's read in "eof" mode runs past the end of unit 11.
  put("data.txt", "   12\n");
  ChildResult r = run_probe("eof");
  EXPECT_EQ(r.exit_status, 24);
  EXPECT_EQ(r.err, "rada_ra2ri6_vor: severe (24): end-of-file during read, unit 11, file data.txt\r\n");
  EXPECT_EQ(r.out, "before\r\n");
  EXPECT_EQ(slurp("kept.txt"), "written before the failure\r\n");  // flushed and closed
  EXPECT_TRUE(std::filesystem::is_empty("tmp"));                     // no scratch file left
}

TEST_F(StopRun, ConversionAndOpenFailuresStopWithTheirNumbers) {
  put("data.txt", "abc\n");
  ChildResult r = run_probe("conversion");
  EXPECT_EQ(r.exit_status, 64);
  EXPECT_EQ(r.err, "rada_ra2ri6_vor: severe (64): input conversion error, unit 11, file data.txt\r\n");

  r = run_probe("open");
  EXPECT_EQ(r.exit_status, 29);
  EXPECT_EQ(r.err, "rada_ra2ri6_vor: severe (29): file not found, unit 3, file nothere.txt\r\n");
  EXPECT_EQ(r.out, "before\r\n");
}

// The first input line ends in CR LF and the second in LF; on output, both come out ending in CR
// LF.
TEST_F(StopRun, ConsoleRecordsEndInCarriageReturnLineFeed) {
  ChildResult r = run_probe("console", "my file.txt\r\n   42\n");
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "before\r\nGOT my\r\n   42\r\n");
}

}  // namespace
}  // namespace rada::io
