// The neutral files of a run, written in this process on the units the road
// opens them on: both files whole for conversion 0 and for conversion 2
// without result files, the data number, and a failing write.
#include "neutral/result_neutral.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/scratch_dir.hpp"
#include "deck/deck_model.hpp"
#include "io/file_control.hpp"
#include "nastran_export/export_tables.hpp"
#include "neutral_file_fixture.hpp"
#include "neutral_text.hpp"
#include "result_files.hpp"
#include "result_text.hpp"
#include "services/dialogue_state.hpp"
#include "services/unit_numbers.hpp"

namespace rada {
namespace {

namespace fs = std::filesystem;

// Every expected neutral output file begins with this shared header block.
const std::string& kHeader = test::kHeaderBlock;
// The geometry file of a model with no points or curves: the header, the layer block, an empty
// points block and an empty curves block, then one more block end. Every test here expects exactly
// this geometry file.
const std::string kEmptyGeometry = kHeader + test::kLayerBlock + test::kPointsBegin +
                                   test::kBlockEnd + test::kCurvesBegin + test::kBlockEnd +
                                   test::kBlockEnd;
// The expected 450 block when it holds only the maximum set numbered `id`. The block gives the
// set's id, the title "C: id Maxmum Value" spelled as written, and the value 0, and ends with a -1
// line.
std::string sets(const std::string& id) {
  return "   -1\r\n   450\r\n" + id + ",\r\nC: " + id +
         " Maxmum Value\r\n1,3,\r\n0.00000000E+00,\r\n   1,\r\n\r\n   -1\r\n";
}
// A 451 block with no vectors in it, as written for a model without solid elements.
const std::string kNoVectors = "   -1\r\n   451\r\n   -1\r\n";

class ResultNeutral : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    // The scratch directory is set up first, so the state reset and every file that follows belong
    // to it.
    ScratchDirTest::SetUp();
    test::fresh_run_state();
    // The base name "run" is the name the no-result-file warning reports.
    dialogue().file_base = fixed_text("run", 512);
  }

  // Connects the two neutral files on the road's units.
  static void open_neutral_units(std::int32_t& status) {
    io::file_control("run.neu", kUnitOutput, 7, status);
    // The geometry file is opened only after the output file opens, so `status` keeps the first
    // failure.
    if (status == 0) io::file_control("geometry.neu", kUnitGeometry, 7, status);
  }

  // Opens the files as the road does, writes them and closes them; returns
  // the console.
  std::string convert(std::int32_t conversion, std::int32_t answer, std::int32_t& ierr) {
    // Starting at -1 lets the expectation catch an open that never sets the status.
    std::int32_t open_status = -1;
    open_neutral_units(open_status);
    EXPECT_EQ(open_status, 0);
    std::string console = console_of([&] { write_result_neutral(conversion, answer, ierr); });
    // Closing every unit after the write gives `slurp` whole files and frees the units for the
    // next case.
    io::close_all_units();
    return console;
  }
};

TEST_F(ResultNeutral, BothFilesOfAModelWithoutSolidsOrJoints) {
  struct Case {
    std::int32_t conversion, data_no;
    std::string set_id, console;
    std::int32_t ierr;
  } cases[] = {
      {0, 0, "1", "", 0},
      {0, -5, "1", "", 0},
      {0, 3, "3", "", 0},
      // Without result files conversion 2 writes the same files, and says
      // that it found none.
      {2, 1, "1", test::no_result_file_warning("run"), 0},
  };
  // The cases reuse the same file names, and `convert` opens them anew each time.
  for (const Case& c : cases) {
    dialogue().opt_neutral_data_no = c.data_no;
    std::int32_t ierr = -1;
    EXPECT_EQ(convert(c.conversion, 0, ierr), c.console);
    EXPECT_EQ(ierr, c.ierr);
    EXPECT_EQ(slurp("run.neu"), kHeader + sets(c.set_id) + kNoVectors) << c.data_no;
    EXPECT_EQ(slurp("geometry.neu"), kEmptyGeometry);
    // The data number is stored back as the set id it produced. For example, 0 and -5 both become
    // 1, while 3 and 1 stay as they are.
    EXPECT_EQ(std::to_string(dialogue().opt_neutral_data_no), c.set_id);
  }
}

TEST_F(ResultNeutral, TheMaterialVectorsBelongToTheMaximumSet) {
  DeckModel& m = model();
  // One solid element, numbered 5, with SV material 2 and SH material 0, yields two vector records
  // under data number 7.
  m.nsolel = 1;
  m.solid_table.solid_no.storage() = {5};
  m.solid_table.solid_eqmat_sv.storage() = {2};
  m.solid_table.solid_eqmat_sh.storage() = {0};
  dialogue().opt_neutral_data_no = 7;
  std::int32_t ierr = -1;
  EXPECT_EQ(convert(0, 10, ierr), "");
  EXPECT_EQ(ierr, 0);
  const std::string rest =
      "0.000000000000000E+000,0.000000000000000E+000,0.000000000000000E+000,\r\n"
      "0,0,0,0,0,0,0,0,0,0,\r\n0,0,0,0,0,0,0,0,0,0,\r\n0,\r\n0,0,0,8,\r\n0,0,1,\r\n";
  // The SV record is 60114 and the SH record is 60115. Each ends with the element 5, its material
  // number, and the closing line "-1,0.,".
  EXPECT_EQ(slurp("run.neu"),
            kHeader + sets("7") + "   -1\r\n   451\r\n" +
                "7,60114,1,\r\nEquivalent linear material no. for Solid (SV)\r\n" + rest +
                "5,2,\r\n-1,0.,\r\n" +
                "7,60115,1,\r\nEquivalent linear material no. for Solid (SH)\r\n" + rest +
                "5,0,\r\n-1,0.,\r\n" + "   -1\r\n");
  EXPECT_EQ(slurp("geometry.neu"), kEmptyGeometry);
}

TEST_F(ResultNeutral, AFailingWriteIsReportedWithItsFile) {
  // /dev/full accepts the open but fails every write, so the test is skipped where it is missing.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no device that is always full";
  std::int32_t open_status = -1;
  open_neutral_units(open_status);
  ASSERT_EQ(open_status, 0);
  int st = -1;
  // The geometry unit now points at /dev/full, so only the geometry write fails, yet the error
  // still names geometry.neu.
  io::file_control("/dev/full", kUnitGeometry, 7, st);
  ASSERT_EQ(st, 0);
  std::int32_t ierr = -1;
  EXPECT_EQ(console_of([&] { write_result_neutral(0, 0, ierr); }),
            "  **** ERROR NO.15010 **** FILE WRITE ERROR ****\r\n"
            "                    *** FILE NAME = geometry.neu  IOSTAT =    38 ***\r\n");
  // `ierr` carries the IOSTAT value of the failed write.
  EXPECT_EQ(ierr, 38);
  io::close_all_units();
  // run.neu is still whole because it is written before the geometry file.
  EXPECT_EQ(slurp("run.neu"), kHeader + sets("1") + kNoVectors);
}

TEST_F(ResultNeutral, OneOutputSetPerSnapshotStepInTheOrderTheStepsFirstAppear) {
  // A snapshot header of kind 101, sub-type 1, carrying the step and its time, followed by one
  // record for entity 1 with six zero reals.
  auto step = [](std::int32_t number, double time) {
    return test::snap_header(101, 1, number, time) + test::data_record({1}, {0, 0, 0, 0, 0, 0});
  };
  auto set = [](const std::string& id, const std::string& title, const std::string& value) {
    return id + ",\r\n" + title + "\r\n1,3,\r\n" + value + ",\r\n   1,\r\n\r\n";
  };
  const std::string maximum = set("1", "C: 1 Maxmum Value", "0.00000000E+00");
  // The maximum set is always numbered 1, and the snapshot sets follow from 2 on. Each title shows
  // its time to eight decimals and its step count.
  const std::string first_two =
      maximum + set("2", "C: 2 T: 0.01000000 sec 10 step(s) Snap Shot", "0.10000000E-01") +
      set("3", "C: 3 T: 0.02000000 sec 20 step(s) Snap Shot", "0.20000000E-01");
  struct Case {
    std::string snapshots, sets;
  } cases[] = {
      // Step 10 comes back with another time: its first time stays.
      {step(10, 0.01) + step(20, 0.02) + step(10, 0.015) + step(30, 0.5),
       first_two + set("4", "C: 4 T: 0.50000000 sec 30 step(s) Snap Shot", "0.50000000E+00")},
      // A header too short for its step and time ends the collection.
      {step(10, 0.01) + step(20, 0.02) + test::record("SNAP" + test::le32(101) + test::le32(1)) +
           step(30, 0.5),
       first_two},
  };
  for (const Case& c : cases) {
    // The units of the previous case are closed so that run.TP20 can be rewritten and connected
    // again.
    io::close_all_units();
    put("run.TP20", c.snapshots);
    dialogue().opt_neutral_data_no = 1;
    int st = -1;
    io::file_control("run.TP20", kUnitTp20, 3, st);
    ASSERT_EQ(st, 0);
    std::int32_t ierr = -1;
    (void)convert(2, 0, ierr);
    // Only the start of the file is checked: the header, the 450 sets and their closing -1, then
    // the opening of block 451.
    EXPECT_TRUE(slurp("run.neu").starts_with(kHeader + "   -1\r\n   450\r\n" + c.sets +
                                             "   -1\r\n   -1\r\n   451\r\n"))
        << slurp("run.neu");
  }
}

}  // namespace
}  // namespace rada
