// A failure that the caller takes no status for ends the run: one line on
// standard error, every unit closed, the error number as exit status.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../support/scratch_dir.hpp"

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

}  // namespace
}  // namespace rada::io
