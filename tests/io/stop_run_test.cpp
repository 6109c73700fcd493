// A failure that the caller takes no status for ends the run: one line on
// standard error, every unit closed, the error number as exit status.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../support/scratch_dir.hpp"
#include "io/file_control.hpp"
#include "io/record_io.hpp"

namespace rada::io {
namespace {

using test::RunResult;

class StopRun : public test::ScratchDirTest {
 protected:
  RunResult run_probe(const std::string& mode, const std::string& input = "") {
    // Scratch files of the probe go to a directory the test can look into.
    ::setenv("TMPDIR", (dir_ / "tmp").c_str(), 1);
    RunResult r = test::run_program(IO_STOP_PROBE, input, {mode});
    ::unsetenv("TMPDIR");
    return r;
  }
  void SetUp() override {
    ScratchDirTest::SetUp();
    std::filesystem::create_directory("tmp");
  }
};

TEST_F(StopRun, EndOfFileWithoutStatusStopsWith24) {
  put("data.txt", "   12\n");
  RunResult r = run_probe("eof");
  EXPECT_EQ(r.exit_status, 24);
  EXPECT_EQ(r.err, "rada_ra2ri6_vor: severe (24): end-of-file during read, unit 11, file data.txt\r\n");
  EXPECT_EQ(r.out, "before\r\n");
  EXPECT_EQ(slurp("kept.txt"), "written before the failure\r\n");  // flushed and closed
  EXPECT_TRUE(std::filesystem::is_empty("tmp"));                     // no scratch file left
}

TEST_F(StopRun, ConversionAndOpenFailuresStopWithTheirNumbers) {
  put("data.txt", "abc\n");
  RunResult r = run_probe("conversion");
  EXPECT_EQ(r.exit_status, 64);
  EXPECT_EQ(r.err, "rada_ra2ri6_vor: severe (64): input conversion error, unit 11, file data.txt\r\n");

  r = run_probe("returning-hook");
  EXPECT_EQ(r.exit_status, 64);
  EXPECT_EQ(r.out, "before\r\nhook 64\n");
  EXPECT_EQ(r.err, "rada_ra2ri6_vor: severe (64): input conversion error, unit 11, file data.txt\r\n");

  // A reopen whose close of the file the unit held fails names that file.
  r = run_probe("reopen");
  EXPECT_EQ(r.exit_status, 28);
  EXPECT_EQ(r.err, "rada_ra2ri6_vor: severe (28): CLOSE error, unit 4, file /dev/full\r\n");
  EXPECT_FALSE(std::filesystem::exists("next.txt"));

  r = run_probe("open");
  EXPECT_EQ(r.exit_status, 29);
  EXPECT_EQ(r.err, "rada_ra2ri6_vor: severe (29): file not found, unit 3, file nothere.txt\r\n");
  EXPECT_EQ(r.out, "before\r\n");
}

TEST_F(StopRun, ConsoleRecordsEndInCarriageReturnLineFeed) {
  RunResult r = run_probe("console", "my file.txt\r\n   42\n");
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "before\r\nGOT my\r\n   42\r\n");
}

// A host that must outlive the failure (the fuzzing harness) sets a hook:
// the run ends as before, diagnostic and closed units included, except that
// the hook takes the place of the exit.
struct Stopped {
  int status;
};

class StopHookTest : public test::ScratchDirTest {
 protected:
  void TearDown() override {
    (void)set_stop_hook(nullptr);
    ScratchDirTest::TearDown();
  }
};

TEST_F(StopHookTest, HookTakesThePlaceOfTheExitAfterTheDiagnosticAndTheClosing) {
  put("data.txt", "   12\n");
  EXPECT_EQ(set_stop_hook([](int status) { throw Stopped{status}; }), nullptr);
  int ierr = 0;
  file_control("kept.txt", 7, 7, ierr);
  ASSERT_EQ(ierr, 0);
  ASSERT_EQ(write(7, Layout("(A)"), {"written before the failure"}), kOk);
  file_control("data.txt", 11, 6, ierr);
  ASSERT_EQ(ierr, 0);
  int stopped_with = 0;
  std::string err = output_of(stderr, [&] {
    std::int32_t n = 0;
    try {
      require(read(11, Layout("(I5)"), {n}));
      require(read(11, Layout("(I5)"), {n}));  // past the end of the file
      ADD_FAILURE() << "the run went on after the failure";
    } catch (const Stopped& s) {
      stopped_with = s.status;
    }
  });
  EXPECT_EQ(stopped_with, 24);
  EXPECT_EQ(err, "rada_ra2ri6_vor: severe (24): end-of-file during read, unit 11, file data.txt\r\n");
  EXPECT_FALSE(is_connected(7));
  EXPECT_FALSE(is_connected(11));
  EXPECT_EQ(slurp("kept.txt"), "written before the failure\r\n");
}

}  // namespace
}  // namespace rada::io
