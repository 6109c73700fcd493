// The allocation report: its records while switched on, nothing while off,
// and each failure as its numbered message.
#include "deck/alloc_report.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../support/scratch_dir.hpp"
#include "deck/deck_model.hpp"
#include "io/file_control.hpp"
#include "io/io_status.hpp"
#include "io/record_io.hpp"
#include "services/dialogue_state.hpp"
#include "services/messages.hpp"

namespace rada {
namespace {

// What the console printed since CaptureStdout: the records the engine still
// holds are put out first.
std::string captured_console() {
  // The flush must come before GetCapturedStdout. Otherwise records the engine still buffers would
  // miss the capture, and the comparison would see a short console.
  EXPECT_EQ(io::flush(io::kConsoleOut), io::kOk);
  return ::testing::internal::GetCapturedStdout();
}

class AllocationReport : public test::ScratchDirTest {
 protected:
  // Each test starts with the report switched off. The file base is set so that the report lands
  // as case01_alcinf.txt in the scratch directory; the blanks that pad the base do not enter the
  // file name.
  void SetUp() override {
    ScratchDirTest::SetUp();
    model().reader.alcinf_switch = {};
    dialogue().file_base = fixed_text("case01", 512);
  }
  // Switch and base go back to off and blank, so no later test inherits an open report or this
  // base.
  void TearDown() override {
    model().reader.alcinf_switch = {};
    dialogue().file_base = std::string(512, ' ');
    ScratchDirTest::TearDown();
  }

  // What report_message prints for `number` with the IOSTAT line of `status`.
  static std::string iostat_report(std::int32_t number, const std::string& status_field) {
    // The expected console has the message number and its text on one line. The next line is
    // indented 20 blanks and carries the IOSTAT field five columns wide, for example "   29".
    const MessageEntry* entry = find_message(number);
    EXPECT_NE(entry, nullptr);
    return "  **** ERROR NO. " + std::to_string(number) + std::string(entry ? entry->text : "") +
           "\r\n" + std::string(20, ' ') + "*** IOSTAT = " + status_field + " ***\r\n";
  }
};

// head is the routine line padded with blanks to 128 characters, and body is the allocate line.
struct AllocCase {
  std::string routine, array;
  std::int32_t size;
  std::string head, body;  // without the line ends
};

TEST_F(AllocationReport, WritesItsRecordsWhileSwitchedOn) {
  const std::string r107(107, 'R'), n103(103, 'N');
  // For SOLIDR, "*** SUBROUTINE NAME <" (21) plus the name (6) plus "> ***" (5) makes 32, so 96
  // blanks fill it to 128. Trailing blanks of the names are dropped, as with BEAM. The value takes
  // ten columns.
  const std::vector<AllocCase> cases = {
      {"SOLIDR", "NODE_X", 1024, "*** SUBROUTINE NAME <SOLIDR> ***" + std::string(96, ' '),
       "    ALLOCATE ARRAY NAME [NODE_X] VALUE =      1024 byte"},
      {"BEAM    ", "MAT  ", -5, "*** SUBROUTINE NAME <BEAM> ***" + std::string(98, ' '),
       "    ALLOCATE ARRAY NAME [MAT] VALUE =        -5 byte"},
      {"W", "A", 2147483647, "*** SUBROUTINE NAME <W> ***" + std::string(101, ' '),
       "    ALLOCATE ARRAY NAME [A] VALUE =2147483647 byte"},
      // Names too long for the 128-character texts are cut with them.
      {r107 + "TAIL", std::string(110, 'N'), 0, "*** SUBROUTINE NAME <" + r107,
       "    ALLOCATE ARRAY NAME [" + n103 + "         0 byte"},
  };
  // Only element 1 of the switch counts, and kind 1 opens the report file.
  model().reader.alcinf_switch[1] = 1;
  std::int32_t status = -1;
  alcinf_file(1, status);
  ASSERT_EQ(status, 0);
  std::string expected;
  for (const AllocCase& c : cases) {
    status = -1;
    alcinf_allocate(c.routine, c.array, c.size, status);
    EXPECT_EQ(status, 0);
    // Every allocation writes three records: the padded routine line, the allocate line and an
    // empty line.
    expected += c.head + "\r\n" + c.body + "\r\n\r\n";
  }
  status = -1;
  // A deallocation writes the routine and the array on a single line, three blanks apart, followed
  // by an empty line.
  alcinf_deallocate("SOLIDR  ", "NODE_X  ", status);
  EXPECT_EQ(status, 0);
  expected += "*** SUBROUTINE NAME <SOLIDR> ***   DEALLOCATE ARRAY NAME [NODE_X]\r\n\r\n";
  status = -1;
  alcinf_deallocate(r107, "ARR", status);  // 128 characters reached inside the routine name
  EXPECT_EQ(status, 0);
  expected += "*** SUBROUTINE NAME <" + r107 + "\r\n\r\n";
  status = -1;
  // Kind 0 closes the report, which puts its records into the file before it is read back.
  alcinf_file(0, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(slurp("case01_alcinf.txt"), expected);
}

TEST_F(AllocationReport, AnyValueButZeroSwitchesItOn) {
  // Negative values switch the report on as well as positive ones.
  for (std::int32_t on : {2, -1}) {
    model().reader.alcinf_switch[1] = on;
    std::int32_t status = -1;
    alcinf_file(1, status);
    alcinf_deallocate("S", "A", status);
    alcinf_file(7, status);  // any kind but 1 closes
    EXPECT_EQ(status, 0);
    EXPECT_EQ(slurp("case01_alcinf.txt"),
              "*** SUBROUTINE NAME <S> ***   DEALLOCATE ARRAY NAME [A]\r\n\r\n")
        << "switch " << on;
    // After the close, unit 98, the report's unit, is left unconnected.
    EXPECT_FALSE(io::is_connected(98));
  }
}

TEST_F(AllocationReport, DoesNothingWhileSwitchedOff) {
  model().reader.alcinf_switch[2] = 1;  // only the first element is the switch
  model().reader.alcinf_switch[10] = 1;
  ::testing::internal::CaptureStdout();
  // Presetting 55 before each call shows that every call clears the status to 0, even while the
  // report is off.
  std::int32_t status = 55;
  alcinf_file(1, status);
  EXPECT_EQ(status, 0);
  status = 55;
  alcinf_allocate("SOLIDR", "NODE_X", 8, status);
  EXPECT_EQ(status, 0);
  status = 55;
  alcinf_deallocate("SOLIDR", "NODE_X", status);
  EXPECT_EQ(status, 0);
  status = 55;
  alcinf_file(2, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(captured_console(), "");
  // While switched off, no call creates a file.
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
  EXPECT_FALSE(io::is_connected(98));
}

TEST_F(AllocationReport, AnOpenFailureIsReportedAs4101) {
  model().reader.alcinf_switch[1] = 1;
  // The directory in the base does not exist, so the open fails. The returned status equals the
  // IOSTAT that is printed.
  dialogue().file_base = fixed_text("no_such_dir/case01", 512);
  ::testing::internal::CaptureStdout();
  std::int32_t status = -1;
  alcinf_file(1, status);
  EXPECT_EQ(captured_console(), iostat_report(4101, "   29"));
  EXPECT_EQ(status, io::kFileNotFound);
  EXPECT_FALSE(io::is_connected(98));
}

TEST_F(AllocationReport, ACloseFailureIsReportedAs4102) {
  model().reader.alcinf_switch[1] = 1;
  int ierr = -1;
  // Unit 98 is now held by a scratch file, so alcinf_file(0) closes that file and meets message
  // 4102.
  io::file_control("", 98, 10, ierr);  // a scratch file cannot be closed and kept
  ASSERT_EQ(ierr, 0);
  ::testing::internal::CaptureStdout();
  std::int32_t status = -1;
  alcinf_file(0, status);
  EXPECT_EQ(captured_console(), iostat_report(4102, "   46"));
  EXPECT_EQ(status, io::kInconsistentOpenClose);
}

TEST_F(AllocationReport, AWriteFailureIsReportedAs4100) {
  model().reader.alcinf_switch[1] = 1;
  struct WriteCase {
    int open_kind;  // 0: unit 98 not connected
    int expected;
    std::string field;
  };
  const std::vector<WriteCase> cases = {
      {0, io::kOpenFailure, "   30"},  // nothing connected to unit 98
      {4, io::kWriteError, "   38"},   // a binary file takes no text records
  };
  // The allocation and the deallocation both report a failed write as 4100 and return its IOSTAT.
  for (const WriteCase& c : cases) {
    if (c.open_kind != 0) {
      int ierr = -1;
      io::file_control("binary.dat", 98, c.open_kind, ierr);
      ASSERT_EQ(ierr, 0);
    }
    ::testing::internal::CaptureStdout();
    std::int32_t status = -1;
    alcinf_allocate("SOLIDR", "NODE_X", 16, status);
    EXPECT_EQ(captured_console(), iostat_report(4100, c.field));
    EXPECT_EQ(status, c.expected);

    ::testing::internal::CaptureStdout();
    status = -1;
    alcinf_deallocate("SOLIDR", "NODE_X", status);
    EXPECT_EQ(captured_console(), iostat_report(4100, c.field));
    EXPECT_EQ(status, c.expected);
    // Every unit is closed, so the next case starts again with unit 98 free.
    io::close_all_units();
  }
}

}  // namespace
}  // namespace rada
