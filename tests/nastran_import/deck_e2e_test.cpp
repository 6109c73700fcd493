// Conversion 1 through the built converter, as a user runs it: the program
// beside its include file "zqconv.incl" in a directory of its own, the
// answers on standard input, the analysis deck and the list file compared
// byte for byte with files worked out by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "import_fixture.hpp"

namespace rada {
namespace {

namespace fs = std::filesystem;
using test::small;

using test::kSjisCheckLine;

// Adds nothing to test::ConverterHereTest; it only names the group of tests below.
class Conversion1 : public test::ConverterHereTest {};

// A 3 x 3 grid of nodes in the X-Z plane under four quadrilaterals of two
// plane-strain properties, a beam along the top, and the bottom row fixed.
// Node and element numbers leave gaps, so that the output requests hold
// runs and single entries.
const std::string kRectangle =
    "SOL 101\nCEND\n  SPC = 1\nBEGIN BULK\n" + small("PSHELL", {"1", "11", "0.0", "-1"}) +
    small("PSHELL", {"2", "12", "0.0", "-1"}) + small("PBEAM", {"3", "13", "2.0", "0.5"}) +
    "+\n+\n" + small("+", {"0.8", "0.9"}) +
    small("MAT1", {"11", "200.0", "80.0", "", "1.8", "", "", "0.05"}) +
    small("MAT1", {"12", "300.0", "", "0.25", "1.9"}) +
    small("MAT1", {"13", "100.0", "40.0", "", "7.8"}) +
    small("GRID", {"1", "0", "0.0", "0.0", "0.0"}) +
    small("GRID", {"2", "0", "10.0", "0.0", "0.0"}) +
    small("GRID", {"3", "0", "20.0", "0.0", "0.0"}) +
    small("GRID", {"11", "0", "0.0", "0.0", "-5.0"}) +
    small("GRID", {"12", "0", "10.0", "0.0", "-5.0"}) +
    small("GRID", {"13", "0", "20.0", "0.0", "-5.0"}) +
    small("GRID", {"21", "0", "0.0", "0.0", "-10.0"}) +
    small("GRID", {"22", "0", "10.0", "0.0", "-10.0"}) +
    small("GRID", {"23", "0", "20.0", "0.0", "-10.0"}) +
    small("CQUAD4", {"1", "1", "1", "2", "12", "11"}) +
    small("CQUAD4", {"2", "1", "2", "3", "13", "12"}) +
    small("CQUAD4", {"5", "2", "11", "12", "22", "21"}) +
    small("CQUAD4", {"6", "2", "12", "13", "23", "22"}) +
    small("CBEAM", {"9", "3", "1", "2", "0.0", "1.0", "0.0"}) +
    small("SPC1", {"1", "123", "21", "THRU", "23"}) + "ENDDATA\n";

// The include file: a MODE card, and a line longer than the 96 columns
// that reach the deck.
const std::string kInclude = "MODE           1\n# " + std::string(118, 'x') + "\n";

// The MODE line is padded with spaces to 96 columns (16 + 80). The 120-character comment line of
// kInclude ("# " plus 118 x) is cut to 96 ("# " plus 94 x). The ruler follows, and every line ends
// in CR LF, unlike the LF of the input files.
const std::string kHead = "MODE           1" + std::string(80, ' ') + "\r\n# " +
                          std::string(94, 'x') +
                          "\r\n#--1---#---2---#---3---#---4---#---5---#---6---#---7---#---8---#---"
                          "9---#--10---#\r\n";

// The left edge x = 0 lists nodes 1, 11 and 21, from z = 0 down to z = -10, then entries 1 to 3 on
// BDFFL. These lines appear only when the free-field answer keeps the left side.
const std::string kLeftLists =
    "BDFEML         1      11      21\r\n"
    "BDFFL          1       2       3\r\n";
// The right edge x = 20, in the same order: nodes 3, 13 and 23.
const std::string kRightLists =
    "BDFEMR         3      13      23\r\n"
    "BDFFR          1       2       3\r\n";
// The bottom row z = -10, the nodes that SPC1 fixes, in rising x. It is written whatever the
// free-field answer.
const std::string kBase = "BDBASE        21      22      23\r\n";

// MSOLID 1: E 200, G 80 give NU 200 x 0.5 / 80 - 1 = 0.25; MSOLID 2: E 300,
// NU 0.25 give G 300 x 0.5 / 1.25 = 120. MBEAM: E 100, G 40 give NU 0.25.
const std::string kModel =
    "NODE           9\r\n"
    "       1  0.00000000E+00  0.00000000E+00       0       0\r\n"
    "       2  1.00000000E+01  0.00000000E+00       0       0\r\n"
    "       3  2.00000000E+01  0.00000000E+00       0       0\r\n"
    "      11  0.00000000E+00 -5.00000000E+00       0       0\r\n"
    "      12  1.00000000E+01 -5.00000000E+00       0       0\r\n"
    "      13  2.00000000E+01 -5.00000000E+00       0       0\r\n"
    "      21  0.00000000E+00 -1.00000000E+01     123       0\r\n"
    "      22  1.00000000E+01 -1.00000000E+01     123       0\r\n"
    "      23  2.00000000E+01 -1.00000000E+01     123       0\r\n"
    "MSOLID         2\r\n"
    "       1  2.50000000E-01  1.80000000E+00  8.00000000E+01  8.00000000E+01  0.00000000E+00"
    "       0\r\n"
    "       2  2.50000000E-01  1.90000000E+00  1.20000000E+02  1.20000000E+02  0.00000000E+00"
    "       0\r\n"
    "MBEAM          1\r\n"
    "       3  2.50000000E-01  7.80000000E+00                  4.00000000E+01  0.00000000E+00\r\n"
    "+         2.00000000E+00  5.00000000E-01  8.00000000E-01  9.00000000E-01\r\n"
    "SOLID          4\r\n"
    "       1       1       2      12      11       1       0       0       0       0       0\r\n"
    "       2       2       3      13      12       1       0       0       0       0       0\r\n"
    "       5      11      12      22      21       2       0       0       0       0       0\r\n"
    "       6      12      13      23      22       2       0       0       0       0       0\r\n"
    "BEAM           1\r\n"
    "       9       1       2       3       0       0\r\n";

// The layers of both sides: 5 thick, materials 1 and 2, then the closing
// record.
const std::string kMaterials =
    "       1  2.50000000E-01  1.80000000E+00  8.00000000E+01  8.00000000E+01  0.00000000E+00"
    "       0\r\n"
    "+                                         0.00000000E+00  0.00000000E+00  0.00000000E+00\r\n"
    "       2  2.50000000E-01  1.90000000E+00  1.20000000E+02  1.20000000E+02  0.00000000E+00"
    "       0\r\n"
    "+                                         0.00000000E+00  0.00000000E+00  0.00000000E+00\r\n";
// Both 5-thick layers match the spacing of the node rows at z = 0, -5 and -10. The top layer takes
// material 1, the property of elements 1 and 2; the lower one takes material 2, that of elements 5
// and 6. The record with -100 and thickness 0 closes the list.
const std::string kLayers =
    "       1       0       1  5.00000000E+00       0       0       0       0\r\n"
    "       2       0       2  5.00000000E+00       0       0       0       0\r\n"
    "       3    -100       2  0.00000000E+00       0       0       0       0\r\n";
// The left and right sides differ only in their card names; each counts 2 material records and 3
// layer records.
const std::string kLeftCards =
    "FFLMS          2\r\n" + kMaterials + "FFLEFT         3\r\n" + kLayers;
const std::string kRightCards =
    "FFRMS          2\r\n" + kMaterials + "FFRIGHT        3\r\n" + kLayers;

// The output switches that follow each node entry's number and its 0 field; every node request
// line in these tests uses them.
const std::string kNodeSwitches = "  000001  000001  000001          000001\r\n";
// The switches that follow each solid entry's number.
const std::string kSolidSwitches = "          111111  111111       0\r\n";
// Nodes 1-3, 11-13, 21-23; solids 1-2, 5-6; the one beam 9.
const std::string kModelRequests =
    "ACCELE         9\r\n"
    "      -1       0" +
    kNodeSwitches + "       3       0" + kNodeSwitches + "     -11       0" + kNodeSwitches +
    "      13       0" + kNodeSwitches + "     -21       0" + kNodeSwitches + "      23       0" +
    kNodeSwitches +
    "STSOLD         4\r\n"
    "      -1" +
    kSolidSwitches + "       2" + kSolidSwitches + "      -5" + kSolidSwitches + "       6" +
    kSolidSwitches +
    "STBEAM         1\r\n"
    "       9          011111               0\r\n";
// Three records: accelerations at levels 1 to 4, stresses of records 1 to 3.
const std::string kAccelerations =
    "      -1       0" + kNodeSwitches + "       4       0" + kNodeSwitches;
// A negative first entry opens a run that the next entry closes, so these two lines cover records
// 1 to 3, and the two lines of kAccelerations cover levels 1 to 4. The card counts items, not
// lines: ACCELE says 9 over six lines and STSOLD 4 over four.
const std::string kStresses = "      -1" + kSolidSwitches + "       3" + kSolidSwitches;

// Builds the two control lines of a case: each 8-column card name, then that case's field text,
// each line ended in CR LF.
std::string bound_lines(const std::string& bound, const std::string& ffctrl) {
  return "BOUND   " + bound + "\r\nFFCTRL  " + ffctrl + "\r\n";
}

// One answer to the free-field question and the deck it should yield: the fields of BOUND and
// FFCTRL, and whether the left and the right side's lists, cards and requests appear.
struct FreeFieldCase {
  // The text typed as the free-field answer.
  const char* answer;
  // Field text that bound_lines writes after the 8-column card names.
  std::string bound, ffctrl;
  // A false side adds nothing to the deck and counts 0 layers in the list file.
  bool left, right;
};

TEST_F(Conversion1, WritesTheDeckAndTheListFileOfARectangularMesh) {
  put("model.nas", kRectangle);
  put("zqconv.incl", kInclude);
  // Answers 0, 1, 2 and 10 keep both sides, the left only, the right only, and neither. BOUND's
  // first two fields read 3 for a kept side and 0 otherwise. Its fields 4 to 6 hold the lengths of
  // the left, right and base node lists, with 0 for a side not written. The three-node base list
  // stays in every case.
  const FreeFieldCase kCases[] = {
      {"0", "       3       3       1       3       3       3",
       "       3       3       4       1  5.0000       0      50", true, true},
      {"1", "       3       0       1       3       0       3",
       "       3       0       4       1  5.0000       0      50", true, false},
      {"2", "       0       3       1       0       3       3",
       "       0       3       4       2  5.0000       0      50", false, true},
      {"10", "       0       0       1       0       0       3",
       "       0       0       0       0  5.0000       0      50", false, false},
  };
  // Each pass reruns the converter on the same two input files and reads its deck and list file
  // before the next run writes them again.
  for (const FreeFieldCase& c : kCases) {
    SCOPED_TRACE(std::string("free-field answer ") + c.answer);
    // The input is conversion 1, the bulk data file, the free-field answer, then the coordinate
    // answer 1. The tests below answer 2 there and follow it with the y of a plane.
    const test::RunResult r = run(std::string("1\nmodel.nas\n") + c.answer + "\n1\n");
    // The console text is printed when the status is not 0.
    EXPECT_EQ(r.exit_status, 0) << r.out;
    EXPECT_EQ(r.err, "");
    // The console must end its report with the check line, an empty line and the normal-end line,
    // all in CR LF.
    EXPECT_NE(r.out.find(" " + kSjisCheckLine + "\r\n\r\n***NORMAL END***\r\n"), std::string::npos)
        << r.out;
    // The expected deck in its fixed order: head, control lines, left then right node lists, base
    // list, model, left then right layer cards, model requests, then the accelerations and the
    // stresses of each kept side. A side left out contributes an empty string at each of its
    // places.
    const std::string deck = kHead + bound_lines(c.bound, c.ffctrl) + (c.left ? kLeftLists : "") +
                             (c.right ? kRightLists : "") + kBase + kModel +
                             (c.left ? kLeftCards : "") + (c.right ? kRightCards : "") +
                             kModelRequests +
                             (c.left ? "FFACCL         4\r\n" + kAccelerations : "") +
                             (c.right ? "FFACCR         4\r\n" + kAccelerations : "") +
                             (c.left ? "FFSTRL         3\r\n" + kStresses : "") +
                             (c.right ? "FFSTRR         3\r\n" + kStresses : "");
    // The deck must match byte for byte, line ends and padding included.
    EXPECT_EQ(slurp("model.inp"), deck);
    // The list file is built from the model's counts: 9 nodes, 2 solid materials, 4 solids, 1 beam
    // material and 1 beam. layer1 and layer2 count 3 records for a kept side and 0 otherwise.
    EXPECT_EQ(slurp("rada_ra2ri6_vor.lst"), test::import_list_file({.ndpt = 9,
                                                    .msolid = 2,
                                                    .nsolel = 4,
                                                    .mbeam = 1,
                                                    .nbeael = 1,
                                                    .layer1 = c.left ? 3 : 0,
                                                    .layer2 = c.right ? 3 : 0}));
  }
}

// The properties of the three-dimensional models: a PSHELL of MAT1 11 (E
// 200, G 80) and a PSOLID of MAT1 17 (E 100, G 40, NU 0.3, RHO 2.5, GE
// 0.02), in the SPC set 1; and their decks' head (the include file "MODE
// 1") and materials.
const std::string kSplitProperties =
    "  SPC = 1\n" + small("PSHELL", {"1", "11", "0.0", "-1"}) + small("PSOLID", {"7", "17"}) +
    small("MAT1", {"11", "200.0", "80.0"}) +
    small("MAT1", {"17", "100.0", "40.0", "0.3", "2.5", "", "", "0.02"});
// The include file in these tests holds only the MODE line, so the head is that line padded to 96
// columns, then the ruler.
const std::string kSplitHead =
    "MODE           1" + std::string(80, ' ') +
    "\r\n#--1---#---2---#---3---#---4---#---5---#---6---#---7---#---8---#---9---#--10---#\r\n";
// MSOLID 1 comes from PSHELL 1 on MAT1 11: NU = 200 x 0.5 / 80 - 1 = 0.25, and the density is 0
// since that card gives no RHO here. MSOLID3D 7 keeps the number of PSOLID 7 and takes NU 0.3, RHO
// 2.5, G 40 and GE 0.02 as MAT1 17 gives them.
const std::string kSplitMaterials =
    "MSOLID         1\r\n"
    "       1  2.50000000E-01  0.00000000E+00  8.00000000E+01  8.00000000E+01  0.00000000E+00"
    "       0\r\n"
    "MSOLID3D       1\r\n"
    "       7  3.00000000E-01  2.50000000E+00  4.00000000E+01  4.00000000E+01  2.00000000E-02"
    "       0\r\n";

TEST_F(Conversion1, SplitsAThreeDimensionalModelAtItsPlane) {
  // A square in the plane y = 0 (GRIDs 1-4) and the same square at y = 1
  // (GRIDs 5-8), the two listed in turn; a quadrilateral in the plane and
  // a hexahedron between the squares.
  std::string bulk = kSplitProperties;
  const char* xz[4][2] = {{"0.0", "0.0"}, {"10.0", "0.0"}, {"10.0", "-5.0"}, {"0.0", "-5.0"}};
  for (int k = 0; k < 4; ++k) {
    // GRID k+1 at y = 0 and GRID k+5 at y = 1 share the k-th x-z corner; for example, k = 2 gives
    // GRIDs 3 and 7 at x 10, z -5.
    bulk += small("GRID", {std::to_string(k + 1), "0", xz[k][0], "0.0", xz[k][1]});
    bulk += small("GRID", {std::to_string(k + 5), "0", xz[k][0], "1.0", xz[k][1]});
  }
  // CQUAD4 1 lies in y = 0 on GRIDs 1-4. CHEXA 20 of PSOLID 7 takes its last two nodes, 7 and 8,
  // from the continuation. SPC1 fixes 123 on GRID 1 and 456 on GRID 5.
  bulk += small("CQUAD4", {"1", "1", "1", "2", "3", "4"}) +
          small("CHEXA", {"20", "7", "1", "2", "3", "4", "5", "6"}) + small("+", {"7", "8"}) +
          small("SPC1", {"1", "123", "1"}) + small("SPC1", {"1", "456", "5"});
  put("model.nas", bulk);
  put("zqconv.incl", "MODE           1\n");
  // The hidden coordinate answer 2, then the y of the plane.
  const test::RunResult r = run("1\nmodel.nas\n0\n2\n0.0\n");
  EXPECT_EQ(r.exit_status, 0) << r.out;

  const std::string node_switches = kNodeSwitches;
  // GRIDs 1-4 lie on y = 0 and become NODE lines of x and z. GRIDs 5-8 lie off the plane and
  // become NODE3D lines of x, y and z, each keeping its SPC1 fix. BOUND's fields 4 to 6 drop to 2,
  // since each edge and the base now hold two nodes: left 1 and 4, right 2 and 3, base 4 and 3 in
  // rising x. The single layer is 5 thick, from z 0 to -5. The requests cover plane nodes 1-4 and
  // solid 1 only, not the hexahedron.
  const std::string deck =
      kSplitHead +
      "BOUND          3       3       1       2       2       2\r\n"
      "FFCTRL         2       2       3       1  5.0000       0      50\r\n"
      "BDFEML         1       4\r\n"
      "BDFFL          1       2\r\n"
      "BDFEMR         2       3\r\n"
      "BDFFR          1       2\r\n"
      "BDBASE         4       3\r\n"
      "NODE           4\r\n"
      "       1  0.00000000E+00  0.00000000E+00     123       0\r\n"
      "       2  1.00000000E+01  0.00000000E+00       0       0\r\n"
      "       3  1.00000000E+01 -5.00000000E+00       0       0\r\n"
      "       4  0.00000000E+00 -5.00000000E+00       0       0\r\n"
      "NODE3D         4\r\n"
      "       5  0.00000000E+00  1.00000000E+00  0.00000000E+00     456       0       0       0\r\n"
      "       6  1.00000000E+01  1.00000000E+00  0.00000000E+00       0       0       0       0\r\n"
      "       7  1.00000000E+01  1.00000000E+00 -5.00000000E+00       0       0       0       0\r\n"
      "       8  0.00000000E+00  1.00000000E+00 -5.00000000E+00       0       0       0       "
      "0\r\n" +
      kSplitMaterials +
      "SOLID          1\r\n"
      "       1       1       2       3       4       1       0       0       0       0       0\r\n"
      "SOLID3D        1\r\n"
      "      20       1       2       3       4       5       6       7       8       7       0"
      "       0\r\n"
      "FFLMS          1\r\n"
      "       1  2.50000000E-01  0.00000000E+00  8.00000000E+01  8.00000000E+01  0.00000000E+00"
      "       0\r\n"
      "+                                         0.00000000E+00  0.00000000E+00  0.00000000E+00\r\n"
      "FFLEFT         2\r\n"
      "       1       0       1  5.00000000E+00       0       0       0       0\r\n"
      "       2    -100       1  0.00000000E+00       0       0       0       0\r\n"
      "FFRMS          1\r\n"
      "       1  2.50000000E-01  0.00000000E+00  8.00000000E+01  8.00000000E+01  0.00000000E+00"
      "       0\r\n"
      "+                                         0.00000000E+00  0.00000000E+00  0.00000000E+00\r\n"
      "FFRIGHT        2\r\n"
      "       1       0       1  5.00000000E+00       0       0       0       0\r\n"
      "       2    -100       1  0.00000000E+00       0       0       0       0\r\n"
      "ACCELE         4\r\n"
      "      -1       0" +
      node_switches + "       4       0" + node_switches +
      "STSOLD         1\r\n"
      "       1" +
      kSolidSwitches +
      "FFACCL         3\r\n"
      "      -1       0" +
      node_switches + "       3       0" + node_switches +
      "FFACCR         3\r\n"
      "      -1       0" +
      node_switches + "       3       0" + node_switches +
      "FFSTRL         2\r\n"
      "      -1" +
      kSolidSwitches + "       2" + kSolidSwitches +
      "FFSTRR         2\r\n"
      "      -1" +
      kSolidSwitches + "       2" + kSolidSwitches;
  EXPECT_EQ(slurp("model.inp"), deck);
  // The three-dimensional answer adds the count line of the solids.
  const std::string list = slurp("rada_ra2ri6_vor.lst");
  // The list file must end with the two layer counts, then the line of the three-dimensional
  // counts: one solid material and one solid.
  const std::string tail =
      "  layer1=        2\r\n"
      "  layer2=        2\r\n"
      "  msolid3=        1  nsolel3=        1\r\n";
  // Guards the substr below, whose start would wrap around if the list file were shorter than the
  // tail.
  ASSERT_GE(list.size(), tail.size());
  EXPECT_EQ(list.substr(list.size() - tail.size()), tail);
  // ndpt counts only the four plane nodes, not the four NODE3D nodes.
  EXPECT_NE(list.find("  ndpt  =        4\r\n"), std::string::npos);
}

// Two hexahedra side by side between the planes y = 0 (GRIDs 1-6) and
// y = 1 (GRIDs 7-12), and the two quadrilaterals of their faces in y = 0.
std::string two_hexahedra() {
  // Starts from the same properties and SPC set as the test above.
  std::string bulk = kSplitProperties;
  int grid = 0;
  // x varies fastest, then z, then y. GRIDs 1-3 lie at y 0, z 0; 4-6 at y 0, z -5; 7-9 at y 1, z
  // 0; 10-12 at y 1, z -5.
  for (const char* y : {"0.0", "1.0"})
    for (const char* z : {"0.0", "-5.0"})
      for (const char* x : {"0.0", "10.0", "20.0"})
        bulk += small("GRID", {std::to_string(++grid), "0", x, y, z});
  // The quadrilaterals lie on the y = 0 faces of the hexahedra. SPC1 fixes 123 on GRIDs 4 to 6,
  // the bottom row of that plane.
  return bulk + small("CQUAD4", {"1", "1", "1", "2", "5", "4"}) +
         small("CQUAD4", {"2", "1", "2", "3", "6", "5"}) +
         small("CHEXA", {"20", "7", "1", "2", "5", "4", "7", "8"}) + small("+", {"11", "10"}) +
         small("CHEXA", {"21", "7", "2", "3", "6", "5", "8", "9"}) + small("+", {"12", "11"}) +
         small("SPC1", {"1", "123", "4", "THRU", "6"});
}

TEST_F(Conversion1, ACutAtAPlaneThatNoGridLiesOnSaysSoAndWritesTheDeckAsItStands) {
  put("model.nas", two_hexahedra());
  put("zqconv.incl", "MODE           1\n");
  // Builds the warning line as it appears on the console and in the list file, with y written the
  // way the deck writes its numbers.
  auto warning = [](const std::string& y) {
    return "  * WARNING ! NO GRID LIES ON THE PLANE Y = " + y +
           ": THE DECK HOLDS NO PLANE MODEL.\r\n";
  };

  // A mistyped plane: every GRID lies off it, so all twelve are NODE3D
  // nodes, the deck has no NODE card and its boundary lists are empty. The
  // warning shows the y read, as the deck writes its coordinates; the
  // dialogue reads the first 8 characters of the answer.
  const struct {
    const char* typed;
    // The y as the warning shows it. 4.9999999 has nine characters: only 4.999999 is read, and it
    // is shown as 4.99999900E+00.
    const char* shown;
  } kPlanes[] = {
      {"7.25", "7.25000000E+00"}, {"1.5E-9", "1.50000000E-09"}, {"4.9999999", "4.99999900E+00"}};
  // Each run's deck and list file are kept and compared after the loop against one expected deck.
  std::vector<std::string> decks, lists;
  for (const auto& plane : kPlanes) {
    SCOPED_TRACE(plane.typed);
    const test::RunResult r = run(std::string("1\nmodel.nas\n0\n2\n") + plane.typed + "\n");
    EXPECT_EQ(r.exit_status, 0) << r.out;
    EXPECT_EQ(r.err, "");
    // The warning stands after an empty line and just before the normal-end line.
    EXPECT_NE(r.out.find("\r\n\r\n" + warning(plane.shown) + "***NORMAL END***\r\n"),
              std::string::npos)
        << r.out;
    decks.push_back(slurp("model.inp"));
    lists.push_back(slurp("rada_ra2ri6_vor.lst"));
  }
  // Builds one NODE3D line: number, then the x, y and z fields, the fix field, then three 0
  // fields.
  auto node3d = [](const char* no, const char* x, const char* y, const char* z, const char* fix) {
    return std::string(no) + x + y + z + fix + "       0       0       0\r\n";
  };
  // The x fields of the three columns, each 16 wide.
  const char* kX[3] = {"  0.00000000E+00", "  1.00000000E+01", "  2.00000000E+01"};
  std::string nodes;
  // k % 3 picks x; k < 6 picks y 0 over 1; k % 6 < 3 picks z 0 over -5. Only k = 3 to 5 (GRIDs
  // 4-6) carry the fix 123. For example, k = 4 gives node 5 at x 10, y 0, z -5, fixed 123.
  for (int k = 0; k < 12; ++k) {
    const std::string no = std::to_string(k + 1);
    // Right-justifies the number in 8 columns: "5" gets seven leading spaces.
    nodes += node3d((std::string(8 - no.size(), ' ') + no).c_str(), kX[k % 3],
                    k < 6 ? "  0.00000000E+00" : "  1.00000000E+00",
                    k % 6 < 3 ? "  0.00000000E+00" : " -5.00000000E+00",
                    k >= 3 && k < 6 ? "     123" : "       0");
  }
  // No NODE, list, layer or free-field card is written, and BOUND's list lengths are 0. The
  // quadrilaterals still become SOLID lines, and their stress requests are the run 1 to 2.
  const std::string deck =
      kSplitHead +
      "BOUND          0       0       1       0       0       0\r\n"
      "FFCTRL         0       0       1       1  5.0000       0      50\r\n"
      "NODE3D        12\r\n" +
      nodes + kSplitMaterials +
      "SOLID          2\r\n"
      "       1       1       2       5       4       1       0       0       0       0       0\r\n"
      "       2       2       3       6       5       1       0       0       0       0       0\r\n"
      "SOLID3D        2\r\n"
      "      20       1       2       5       4       7       8      11      10       7       0"
      "       0\r\n"
      "      21       2       3       6       5       8       9      12      11       7       0"
      "       0\r\n"
      "STSOLD         2\r\n"
      "      -1          111111  111111       0\r\n"
      "       2          111111  111111       0\r\n";
  for (std::size_t k = 0; k < std::size(kPlanes); ++k) {
    SCOPED_TRACE(kPlanes[k].typed);
    // Every mistyped plane yields the same deck, since no GRID lies on any of them.
    EXPECT_EQ(decks[k], deck);
    // The list file counts one solid material and two solids, adds the three-dimensional count
    // line, then an empty line and the same warning as the console.
    EXPECT_EQ(lists[k], test::import_list_file({.msolid = 1, .nsolel = 2}) +
                            "  msolid3=        1  nsolel3=        2\r\n\r\n" +
                            warning(kPlanes[k].shown));
  }

  // The same model cut at the plane of its quadrilaterals keeps six plane
  // nodes and says nothing new; so does a y whose digits past its eighth
  // character are not read.
  for (const char* y : {"0.0", "0.0000001"}) {
    SCOPED_TRACE(y);
    // 0.0000001 has nine characters; its first eight, 0.000000, read as 0, the plane of the
    // quadrilaterals.
    const test::RunResult at_plane = run(std::string("1\nmodel.nas\n0\n2\n") + y + "\n");
    EXPECT_EQ(at_plane.exit_status, 0) << at_plane.out;
    // No warning appears on the console, nor, below, in the list file.
    EXPECT_EQ(at_plane.out.find("WARNING"), std::string::npos) << at_plane.out;
    const std::string list = slurp("rada_ra2ri6_vor.lst");
    EXPECT_EQ(list.find("WARNING"), std::string::npos) << list;
    // The six GRIDs of y = 0 count as plane nodes.
    EXPECT_NE(list.find("  ndpt  =        6\r\n"), std::string::npos) << list;
  }
}

}  // namespace
}  // namespace rada
