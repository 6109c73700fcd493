// Reading the drawing's NASTRAN file back: the cards it takes in both field
// widths, what it skips, and where it stops.
#include "dxf/drawing_input.hpp"

#include <gtest/gtest.h>

#include "../support/scratch_dir.hpp"
#include "drawing_fixture.hpp"
#include "io/file_control.hpp"

namespace rada::dxf {
namespace {

using test::card;
using test::wide_card;
using Ids = std::vector<std::int32_t>;

// Fixture whose reads each go through a file in.nas in the scratch directory, so every test sees
// the reader exactly as it meets a file opened on a unit.
class DrawingInputTest : public test::ScratchDirTest {
 protected:
  // Writes `text` as in.nas, opens it on unit 1 with the default open spec, reads it through that
  // unit, and closes it again; opening and closing must each return 0, and the filled DrawingInput
  // is returned by value.
  DrawingInput read(const std::string& text) {
    put("in.nas", text);
    EXPECT_EQ(io::open_file("in.nas", 1, io::OpenSpec{}), 0);
    DrawingInput in;
    read_drawing_input(1, "in.nas", in);
    EXPECT_EQ(io::close_file(1), 0);
    return in;
  }
};

// One file mixing every small-field card the reader takes with lines it must pass over, including
// a GRID after ENDDATA and an element before any GRID.
TEST_F(DrawingInputTest, SmallFieldCardsAndWhatIsSkipped) {
  const DrawingInput in =
      read("$ comment\n" +
           card({"CQUAD4", "7", "3", "1", "2", "4", "", "99"}) +  // before any GRID; G4 blank
           card({"GRID", "1", "5", "1.5", "0.0", "-2.5E1"}) +     // coordinate system ignored
           card({"GRID", "2", "", "3", "0.0", "4."}) +            // reals without a point
           "grid           3        1.0     0.0     0.0\n"        // lower case: skipped
           "GRID,4,,1.0,0.0,0.0\n" +                              // free field: skipped
           card({"CTRIA3", "8", "4", "1", "2", "3", "77"}) +      // columns 49-56 ignored
           card({"CQUAD4", "9", "4", "1", "2", "3", "4"}) +
           card({"CBEAM", "10", "6", "1", "2", "0.0", "1.0", "0.0"}) +
           card({"CROD", "11", "6", "2", "3"}) + card({"CVISC", "12", "8", "3", "4"}) +
           card({"CBAR", "13", "6", "4", "1"}) + card({"CHEXA", "14", "9", "1", "2", "3", "4"}) +
           card({"PSHELL", "3", "3", "0.0"}) + "ENDDATA\n" +
           card({"GRID", "5", "", "7.0", "0.0", "8.0"}));  // after ENDDATA: read as any other
  ASSERT_EQ(in.error, InputError::None);
  const DrawingNodeTable& n = in.nodes;
  // Node 3 (lower-case key) and node 4 (free-field commas) are absent, while node 5 after ENDDATA
  // is present, so ENDDATA does not end the reading.
  EXPECT_EQ(n.drawing_node_id, (Ids{1, 2, 5}));
  EXPECT_EQ(n.drawing_node_x1, (std::vector<double>{1.5, 3.0, 7.0}));
  EXPECT_EQ(n.drawing_node_x2, (std::vector<double>{0.0, 0.0, 0.0}));
  // "-2.5E1" is read as -25 and "4." as 4, so exponents and a bare trailing point both convert.
  EXPECT_EQ(n.drawing_node_x3, (std::vector<double>{-25.0, 4.0, 8.0}));
  const DrawingElementTable& e = in.elements;
  // CHEXA 14 and PSHELL leave no element; CQUAD4 7 is stored although no GRID precedes it, so
  // elements are not checked against the nodes here.
  EXPECT_EQ(e.drawing_elem_id, (Ids{7, 8, 9, 10, 11, 12, 13}));
  EXPECT_EQ(e.drawing_elem_material, (Ids{3, 4, 4, 6, 6, 8, 6}));
  EXPECT_EQ(e.drawing_elem_g1, (Ids{1, 1, 1, 1, 2, 3, 4}));
  EXPECT_EQ(e.drawing_elem_g2, (Ids{2, 2, 2, 2, 3, 4, 1}));
  // CQUAD4 7 has G3 = 4 from its fifth field; its blank sixth field gives G4 = 0 and the 99 after
  // it is not read.
  EXPECT_EQ(e.drawing_elem_g3, (Ids{4, 3, 3, 0, 0, 0, 0}));
  // The 77 of CTRIA3 8 sits in columns 49-56, the G4 place of a quadrilateral, yet its G4 stays 0.
  EXPECT_EQ(e.drawing_elem_g4, (Ids{0, 0, 4, 0, 0, 0, 0}));
  // Two-node cards mark their materials as line materials.
  EXPECT_TRUE(in.line_material(6));
  // Material 6 (CBEAM, CROD, CBAR) and material 8 (CVISC) become line materials; 3 and 4 appear
  // only on plate cards.
  EXPECT_TRUE(in.line_material(8));
  EXPECT_FALSE(in.line_material(3));
  EXPECT_FALSE(in.line_material(4));
}

// Each starred card is two lines of 16-column fields; the "*" line carries the fields that do not
// fit, e.g. the GRID's third coordinate -0.5 and the CQUAD4's G3 = 3 and G4 = 4.
TEST_F(DrawingInputTest, LargeFieldCardsTakeTheirSecondLine) {
  const std::string input =
      wide_card("GRID*", {"1", "0", "1.25000000E+01", "0.00000000E+00"}) +
      wide_card("*", {"-5.0000000E-01"}) + wide_card("CQUAD4*", {"5", "2", "1", "2"}) +
      wide_card("*", {"3", "4"}) + wide_card("CTRIA3*", {"6", "2", "1", "3"}) +
      wide_card("*", {"4"}) + wide_card("CBEAM*", {"7", "9", "2", "3"}) +
      // The continuation of a two-node card is skipped as an unknown line.
      wide_card("*", {"0.0E+00", "1.0E+00", "0.0E+00"});
  const DrawingInput in = read(input);
  ASSERT_EQ(in.error, InputError::None);
  EXPECT_EQ(in.nodes.drawing_node_id, (Ids{1}));
  EXPECT_EQ(in.nodes.drawing_node_x1[0], 12.5);
  EXPECT_EQ(in.nodes.drawing_node_x3[0], -0.5);
  const DrawingElementTable& e = in.elements;
  EXPECT_EQ(e.drawing_elem_id, (Ids{5, 6, 7}));
  EXPECT_EQ(e.drawing_elem_g3, (Ids{3, 4, 0}));
  EXPECT_EQ(e.drawing_elem_g4, (Ids{4, 0, 0}));
  EXPECT_TRUE(in.line_material(9));
}

// An empty file and a file of comments and ENDDATA only both read without error and store nothing.
TEST_F(DrawingInputTest, FilesWithoutCards) {
  for (const char* text : {"", "$ only\n$ comments\nENDDATA\n"}) {
    const DrawingInput in = read(text);
    EXPECT_EQ(in.error, InputError::None);
    EXPECT_EQ(in.nodes.count(), 0);
    EXPECT_EQ(in.elements.count(), 0);
  }
}

// previous_count and previous_id describe the cards of the same kind accepted before the offending
// one.
struct StopCase {
  const char* what;
  std::string input;
  InputError error;
  std::int32_t previous_count, previous_id;
  std::int32_t nodes, elements;  // cards stored, the offending one included
};

// For "third GRID numbered 0": two GRIDs pass, the last good id is 12, three nodes are stored
// counting the bad one, and GRID 13 after it is never read.
TEST_F(DrawingInputTest, StopsAtTheFirstBadIdentifierOrMaterial) {
  const StopCase cases[] = {
      {"third GRID numbered 0",
       card({"GRID", "11", "", "0.0", "0.0", "0.0"}) +
           card({"GRID", "12", "", "1.0", "0.0", "0.0"}) +
           card({"GRID", "0", "", "2.0", "0.0", "0.0"}) +
           card({"GRID", "13", "", "3.0", "0.0", "0.0"}),
       InputError::NodeNumber, 2, 12, 3, 0},
      {"first GRID negative", card({"GRID", "-4", "", "0.0", "0.0", "0.0"}), InputError::NodeNumber,
       0, 0, 1, 0},
      {"first element card with PID 0", card({"CQUAD4", "5", "0", "1", "2", "3", "4"}),
       InputError::MaterialNumber, 0, 0, 0, 1},
      {"second element numbered 0",
       card({"CTRIA3", "5", "1", "1", "2", "3"}) + card({"CBEAM", "0", "1", "1", "2"}),
       InputError::ElementNumber, 1, 5, 0, 2},
      // An element number is checked before its material.
      {"element numbered 0 with PID 0",
       card({"CTRIA3", "5", "1", "1", "2", "3"}) + card({"CQUAD4", "0", "0", "1", "2", "3", "4"}),
       InputError::ElementNumber, 1, 5, 0, 2},
      {"material of the third element",
       card({"CTRIA3", "5", "1", "1", "2", "3"}) + card({"CTRIA3", "6", "1", "1", "2", "3"}) +
           card({"CVISC", "7", "-1", "1", "2"}) + card({"CVISC", "8", "2", "1", "2"}),
       InputError::MaterialNumber, 2, 6, 0, 3},
  };
  for (const StopCase& c : cases) {
    const DrawingInput in = read(c.input);
    EXPECT_EQ(in.error, c.error) << c.what;
    EXPECT_EQ(in.previous_count, c.previous_count) << c.what;
    // previous_id is compared only when a good card came before the bad one.
    if (c.previous_count > 0) {
      EXPECT_EQ(in.previous_id, c.previous_id) << c.what;
    }
    EXPECT_EQ(in.nodes.count(), c.nodes) << c.what;
    EXPECT_EQ(in.elements.count(), c.elements) << c.what;
  }
  // A line material is marked only for a card that passed its checks.
  EXPECT_FALSE(read(card({"CVISC", "7", "-1", "1", "2"})).line_material(-1));
}

// The 1153434-space line exceeds the 1048576-character limit on the third line of the file, so the
// reading ends with InputError::Read.
TEST_F(DrawingInputTest, ALineBeyondTheLongestRecordStopsTheReadingWhereItStands) {
  // The cards before it are kept, and the line read last stays as it was;
  // the cards after it are not read.
  const DrawingInput in = read(
      card({"GRID", "1", "", "0.0", "0.0", "0.0"}) + card({"GRID", "2", "", "1.0", "0.0", "0.0"}) +
      std::string(1153434, ' ') + "\n" + card({"GRID", "3", "", "2.0", "0.0", "0.0"}));
  EXPECT_EQ(in.error, InputError::Read);
  EXPECT_EQ(in.nodes.drawing_node_id, (Ids{1, 2}));
  std::string last = card({"GRID", "2", "", "1.0", "0.0", "0.0"});
  last.pop_back();
  // input_line holds the last accepted line without its newline, padded with blanks to 120
  // columns.
  last.resize(120, ' ');
  EXPECT_EQ(in.input_line, last);
  EXPECT_EQ(in.unreadable.name, "in.nas");
  EXPECT_EQ(in.unreadable.place, "  LINE 3 IS LONGER THAN 1048576 CHARACTERS");
}

using DrawingInputDeathTest = DrawingInputTest;

TEST_F(DrawingInputDeathTest, UnreadableFieldsAndCutCardsEndTheRun) {
  // The threadsafe style runs each death statement in a freshly started test binary rather than a
  // forked copy.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A large-field GRID as the very last line: its second line is missing.
  EXPECT_EXIT(read(wide_card("GRID*", {"1", "0", "1.25000000E+01", "0.0"})),
              ::testing::ExitedWithCode(24), "severe \\(24\\): end-of-file during read, unit 1");
  // A field "abc" where a real is expected ends the process with code 64 and names the unit and
  // file.
  EXPECT_EXIT(read(card({"GRID", "1", "", "abc", "0.0", "0.0"})), ::testing::ExitedWithCode(64),
              "severe \\(64\\): input conversion error, unit 1, file in.nas");
}

}  // namespace
}  // namespace rada::dxf
