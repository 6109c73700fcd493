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
#include "neutral_text.hpp"
#include "services/dialogue_state.hpp"
#include "services/unit_numbers.hpp"

namespace rada {
namespace {

namespace fs = std::filesystem;

const std::string& kHeader = test::kHeaderBlock;
const std::string kEmptyGeometry = kHeader + test::kLayerBlock + test::kPointsBegin +
                                   test::kBlockEnd + test::kCurvesBegin + test::kBlockEnd +
                                   test::kBlockEnd;
std::string sets(const std::string& id) {
  return "   -1\r\n   450\r\n" + id + ",\r\nC: " + id +
         " Maxmum Value\r\n1,3,\r\n0.00000000E+00,\r\n   1,\r\n\r\n   -1\r\n";
}
const std::string kNoVectors = "   -1\r\n   451\r\n   -1\r\n";

class ResultNeutral : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ScratchDirTest::SetUp();
    static const DeckModel kFresh;
    static const DialogueState kFreshDialogue;
    model() = kFresh;
    dialogue() = kFreshDialogue;
    dialogue().file_base = fixed_text("run", 512);
    renumber_table() = RenumberTable{};
    free_field_column() = FreeFieldColumn{};
    export_node_table() = ExportNodeTable{};
    base_line_table() = BaseLineTable{};
    outline_edge_table() = OutlineEdgeTable{};
  }

  // Connects the two neutral files on the road's units.
  static void open_neutral_units(std::int32_t& status) {
    io::file_control("run.neu", kUnitOutput, 7, status);
    if (status == 0) io::file_control("geometry.neu", kUnitGeometry, 7, status);
  }

  // Opens the files as the road does, writes them and closes them; returns
  // the console.
  std::string convert(std::int32_t conversion, std::int32_t answer, std::int32_t& ierr) {
    std::int32_t open_status = -1;
    open_neutral_units(open_status);
    EXPECT_EQ(open_status, 0);
    std::string console = console_of([&] { write_result_neutral(conversion, answer, ierr); });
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
      // Without result files conversion 2 writes the same files.
      {2, 1, "1", "", 0},
  };
  for (const Case& c : cases) {
    dialogue().opt_neutral_data_no = c.data_no;
    std::int32_t ierr = -1;
    EXPECT_EQ(convert(c.conversion, 0, ierr), c.console);
    EXPECT_EQ(ierr, c.ierr);
    EXPECT_EQ(slurp("run.neu"), kHeader + sets(c.set_id) + kNoVectors) << c.data_no;
    EXPECT_EQ(slurp("geometry.neu"), kEmptyGeometry);
    EXPECT_EQ(std::to_string(dialogue().opt_neutral_data_no), c.set_id);
  }
}

TEST_F(ResultNeutral, TheMaterialVectorsBelongToTheMaximumSet) {
  DeckModel& m = model();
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
  EXPECT_EQ(slurp("run.neu"),
            kHeader + sets("7") + "   -1\r\n   451\r\n" +
                "7,60114,1,\r\nEquivalent linear material no. for Solid (SV)\r\n" + rest +
                "5,2,\r\n-1,0.,\r\n" +
                "7,60115,1,\r\nEquivalent linear material no. for Solid (SH)\r\n" + rest +
                "5,0,\r\n-1,0.,\r\n" + "   -1\r\n");
  EXPECT_EQ(slurp("geometry.neu"), kEmptyGeometry);
}

TEST_F(ResultNeutral, AFailingWriteIsReportedWithItsFile) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no device that is always full";
  std::int32_t open_status = -1;
  open_neutral_units(open_status);
  ASSERT_EQ(open_status, 0);
  int st = -1;
  io::file_control("/dev/full", kUnitGeometry, 7, st);
  ASSERT_EQ(st, 0);
  std::int32_t ierr = -1;
  EXPECT_EQ(console_of([&] { write_result_neutral(0, 0, ierr); }),
            "  **** ERROR NO.UNKNOWN\r\n"
            "                    *** FILE NAME = geometry.neu  IOSTAT =    38 ***\r\n");
  EXPECT_EQ(ierr, 38);
  io::close_all_units();
  EXPECT_EQ(slurp("run.neu"), kHeader + sets("1") + kNoVectors);
}

}  // namespace
}  // namespace rada
