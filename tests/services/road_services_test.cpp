// The road services: the base-name rule and the list-file heading.
#include "services/road_services.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/scratch_dir.hpp"
#include "io/blanks.hpp"
#include "io/file_control.hpp"
#include "io/record_io.hpp"
#include "services/dialogue_state.hpp"
#include "services/unit_numbers.hpp"

namespace rada {
namespace {

TEST(BaseName, LastDotAndWhatFollowsIsDropped) {
  struct Case {
    const char* work;
    const char* base;
  } cases[] = {
      {"model.txt", "model"},   {"model", "model"}, {".txt", ""},
      {"old.dir/model", "old"}, {"a.b.c", "a.b"},   {"dir/run 1.dat", "dir/run 1"},
  };
  for (const Case& c : cases) {
    std::string base = base_name_of(fixed_text(c.work, 512));
    EXPECT_EQ(base.size(), 512u);
    EXPECT_EQ(io::trimmed_right(base), c.base) << c.work;
  }
}

class FileErrorLine : public test::ScratchDirTest {};

// The name and the status both stay inside the 256-character line: a name of
// up to 200 characters is shown whole, a longer one by "..." and its last
// 197 characters.
TEST_F(FileErrorLine, ALongNameLosesItsBeginningAndTheStatusStays) {
  const std::string n200 = std::string(190, 'a') + "/dir/x.neu";
  const std::string tail197 = n200.substr(3);
  struct Case {
    std::string name;
    std::string shown;
  } cases[] = {
      {"x.neu", "x.neu"},
      {"", ""},
      {n200, n200},
      {n200 + std::string(56, ' '), n200},
      {"b" + n200, "..." + tail197},
      {std::string(300, 'c') + n200, "..." + tail197},
  };
  for (const Case& c : cases) {
    const std::string out =
        output_of(stdout, [&] { report_file_error(kOpenFailureMessage, c.name, 43); });
    EXPECT_EQ(out, "  **** ERROR NO.15002 **** FILE OPEN ERROR ****\r\n" + std::string(20, ' ') +
                       "*** FILE NAME = " + c.shown + "  IOSTAT =    43 ***\r\n")
        << c.name.size();
  }
}

// A read that failed because the file could not be read names the file and
// the line or record where it failed; a working copy that cannot be written
// or read names the input it copies.
TEST_F(FileErrorLine, ARefusedReadNamesItsFileAndPlace) {
  const std::string indent(20, ' ');
  const std::string read_head = "  **** ERROR NO.15011 **** FILE READ ERROR ****\r\n" + indent;
  put("two.txt", "first\n" + std::string(io::kMaxTextRecord + 1, 'x') + "\nthird\n");
  int st = -1;
  io::file_control("two.txt", kUnitFactors, 6, st);
  ASSERT_EQ(st, 0);
  std::string line(8, ' ');
  const io::Layout a8("(A8)");
  ASSERT_EQ(io::read(kUnitFactors, a8, {line}), io::kOk);
  std::int32_t ierr = -1;
  EXPECT_EQ(report_if_refused(kUnitFactors, io::kOk), 0);
  st = io::read(kUnitFactors, a8, {line});
  EXPECT_EQ(output_of(stdout, [&] { ierr = report_if_refused(kUnitFactors, st); }),
            read_head +
                "*** FILE NAME = two.txt  LINE 2 IS LONGER THAN 1048576 CHARACTERS  "
                "IOSTAT =    39 ***\r\n");
  EXPECT_EQ(ierr, 39);
  // What follows is read, and the end of the file is no refusal.
  ASSERT_EQ(io::read(kUnitFactors, a8, {line}), io::kOk);
  st = io::read(kUnitFactors, a8, {line});
  EXPECT_EQ(st, io::kEndOfFile);
  EXPECT_EQ(output_of(stdout, [&] { ierr = report_if_refused(kUnitFactors, st); }), "");
  EXPECT_EQ(ierr, 0);

  // The system's refusal of a read says no more than where.
  io::file_control("/proc/self/mem", kUnitTp18, 6, st);
  ASSERT_EQ(st, 0);
  st = io::read(kUnitTp18, a8, {line});
  EXPECT_EQ(output_of(stdout, [&] { report_read_failure(kUnitTp18, "mem", st); }),
            read_head + "*** FILE NAME = mem  LINE 1  IOSTAT =    39 ***\r\n");

  const std::string long_name = std::string(300, 'c') + "/x.txt";
  EXPECT_EQ(output_of(stdout, [&] { report_working_copy_failure(CopyStep::Write, long_name, 38); }),
            "  **** ERROR NO.15010 **** FILE WRITE ERROR ****\r\n" + indent +
                "*** FILE NAME = ..." + long_name.substr(long_name.size() - 134) +
                "  ITS WORKING COPY IN THE TEMPORARY DIRECTORY CANNOT BE WRITTEN  IOSTAT =    38 "
                "***\r\n");
  EXPECT_EQ(output_of(stdout, [&] { report_working_copy_failure(CopyStep::Read, "m.txt", 39); }),
            read_head +
                "*** FILE NAME = m.txt  ITS WORKING COPY IN THE TEMPORARY DIRECTORY CANNOT BE "
                "READ  IOSTAT =    39 ***\r\n");
}

// A unit reopened on another file closes the first: when that close fails,
// the message names the file that failed to close, not the one to open.
TEST_F(FileErrorLine, AReopenWhoseCloseFailsNamesTheFileClosed) {
  std::int32_t ierr = -1;
  io::file_control("/dev/full", kUnitOutput, 7, ierr);
  ASSERT_EQ(ierr, 0);
  ASSERT_EQ(io::write(kUnitOutput, io::Layout("(A)"), {"ENDDATA"}), io::kOk);
  EXPECT_EQ(output_of(stdout, [&] { open_output_file("next.neu", kUnitOutput, ierr); }),
            "  **** ERROR NO.15003 **** FILE CLOSE ERROR ****\r\n" + std::string(20, ' ') +
                "*** FILE NAME = /dev/full  IOSTAT =    28 ***\r\n");
  EXPECT_EQ(ierr, io::kCloseError);
  EXPECT_FALSE(std::filesystem::exists("next.neu"));
}

class ListHeading : public test::ScratchDirTest {};

TEST_F(ListHeading, TitleVersionInputsAndEmptyLine) {
  int ierr = -1;
  io::file_control(kListFileName, kUnitList, 7, ierr);
  ASSERT_EQ(ierr, 0);
  std::string work = fixed_text("model.txt", 512), deck = fixed_text("mode1.txt", 256);
  std::string_view inputs[] = {work, deck};
  ASSERT_EQ(write_list_heading(kUnitList,
                               "RADA_RA2RI6_VOR : RA2ZU6(INPUT)  ---> NASTRAN(*.NAS) (16 DIGIT)",
                               inputs, false),
            0);
  const std::string long_name(70, 'n');
  std::string_view one[] = {long_name};
  ASSERT_EQ(write_list_heading(kUnitList, "RADA_RA2RI6_VOR : RA2ZU6(OUTPUT)  ---> NEUTRAL(*.NEU)",
                               one, true),
            0);
  io::file_control(kListFileName, kUnitList, 1, ierr);
  EXPECT_EQ(slurp(kListFileName),
            " RADA_RA2RI6_VOR : RA2ZU6(INPUT)  ---> NASTRAN(*.NAS) (16 DIGIT)\r\n"
            "       Version 1.6 (Feb.04, 2022)\r\n"
            " INPUT FILE NAME : model.txt\r\n"
            " INPUT FILE NAME : mode1.txt\r\n"
            "\r\n"
            "\r\n"
            " RADA_RA2RI6_VOR : RA2ZU6(OUTPUT)  ---> NEUTRAL(*.NEU)\r\n"
            "       Version 1.6 (Feb.04, 2022)\r\n"
            // A name that does not fit the rest of the record starts its own.
            " INPUT FILE NAME : \r\n " +
                std::string(70, 'n') + "\r\n\r\n");
}

}  // namespace
}  // namespace rada
