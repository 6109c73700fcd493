// The road services: the base-name rule and the list-file heading.
#include "services/road_services.hpp"

#include <gtest/gtest.h>

#include <string>

#include "../support/scratch_dir.hpp"
#include "io/file_control.hpp"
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
    EXPECT_EQ(trimmed(base), c.base) << c.work;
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
