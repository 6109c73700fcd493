// Conversion 0 run as a user runs it: the list file's heading, counts and
// renumbering report, and the bulk data of a model of two nodes, for both
// field widths and the drawing answer.
#include <gtest/gtest.h>

#include <string>

#include "../support/scratch_dir.hpp"

namespace rada {
namespace {

// A MODE card and two nodes with no elements; each case below pipes its answers to the program
// that reads this deck.
const std::string kDeck =
    "MODE           1\n"
    "NODE           2\n"
    "       1             0.0             0.0\n"
    "       2             1.0             0.0\n";

// The count block of the list file; the mbeam3 label is spaced differently for the large and small
// writers, and the layer counts appear only when layers is set.
std::string counts(const char* mbeam3_label, bool layers) {
  std::string s =
      "  ndpt  =        2\r\n"
      "  msolid=        0  nsolel=        0\r\n"
      "  mbeam =        0  nbeael=        0\r\n"
      "  msprg =        0  nsprel=        0\r\n"
      "  mwter =        0  nwatel=        0\r\n"
      "  mwterb=        0  nwsiel=        0\r\n"
      "  mshell=        0  nstsel=        0\r\n"
      "  mrigid=        0  nrigel=        0 (material data does not exist in v6.)\r\n"
      "  mmatx =        0  nmatx =        0\r\n"
      "  mdashp=        0  ndashp=        0\r\n"
      "  mjonta=        0  njona =        0\r\n"
      "  mjontb=        0  njonb =        0\r\n"
      "  mmdlm =        0  mdlm  =        0 (material data does not exist in v6.)\r\n"
      "  ndpt3 =        0\r\n"
      "  msolid3=        0  nsolel3=        0\r\n"
      "  mshell3=        0  nstsel3=        0\r\n"
      "  " +
      std::string(mbeam3_label) + "       0  nbeael3=        0\r\n";
  // layer1 and layer2 follow the 3D counts, each with an 8-wide zero.
  if (layers) s += "  layer1=        0\r\n  layer2=        0\r\n";
  return s;
}

// Each bulk file starts with this ruler of ten 8-column fields before the GRID cards.
const std::string kRuler =
    "$--1---#---2---#---3---#---4---#---5---#---6---#---7---#---8---#---9---#--10---#\r\n";

// The two nodes of the deck, then the end of the file.
const std::string kLargeNodes =
    "GRID*                  1                  0.00000000E+00  0.00000000E+00\r\n"
    "*         0.00000000E+00                                                \r\n"
    "GRID*                  2                  1.00000000E+00  0.00000000E+00\r\n"
    "*         0.00000000E+00                                                \r\n"
    "ENDDATA\r\n\r\n";
// The small-field GRID cards with their 8-wide coordinate spellings for 0 and 1.
const std::string kSmallNodes =
    "GRID           1        0.000E+0 0.0E+000.000E+0                        \r\n"
    "GRID           2        1.000000 0.0E+000.000E+0                        \r\n"
    "ENDDATA\r\n\r\n";
// A model without elements: the report is its heading alone.
const std::string kReport = "\r\n RENUMBERING\r\n";

class ExportList : public test::ScratchDirTest {};

// dxf.txt is read only by the conversion 99 cases, which write model_acad.nas instead of
// model.nas.
TEST_F(ExportList, HeadingAndCountsOfEachWriter) {
  put("model.txt", kDeck);
  put("dxf.txt", "1\nCOLOR\n0\n");
  // answers is piped to standard input; list is the whole expected list file; nastran names the
  // bulk file that is read back; nodes is the bulk after the ruler.
  struct Case {
    const char* answers;
    std::string list;
    const char* nastran;
    std::string nodes;
  } cases[] = {
      {"0\nmodel.txt\n0\n0\n",
       " RADA_RA2RI6_VOR : RA2ZU6(INPUT)  ---> NASTRAN(*.NAS) (16 DIGIT)\r\n"
       "       Version 1.6 (Feb.04, 2022)\r\n"
       " INPUT FILE NAME : model.txt\r\n\r\n" +
           counts("mbeam3 = ", true) + kReport,
       "model.nas", kLargeNodes},
      {"0\nmodel.txt\n10\n1\n",
       " RADA_RA2RI6_VOR : RA2ZU6(INPUT)  ---> NASTRAN(*.NAS) (8 DIGIT)\r\n"
       "       Version 1.6 (Feb.04, 2022)\r\n"
       " INPUT FILE NAME : model.txt\r\n\r\n" +
           counts("mbeam3=  ", false) + kReport,
       "model.nas", kSmallNodes},
      {"99\nmodel.txt\n1\n0\ndxf.txt\n",
       " RADA_RA2RI6_VOR : RA2ZU6(INPUT)  ---> NASTRAN(*.NAS) (16 DIGIT) ---> AutoCAD\r\n"
       "       Version 1.6 (Feb.04, 2022)\r\n"
       " INPUT FILE NAME : model.txt\r\n\r\n" +
           counts("mbeam3 = ", true) + kReport,
       "model_acad.nas", kLargeNodes},
      {"99\nmodel.txt\n2\n1\ndxf.txt\n",
       " RADA_RA2RI6_VOR : RA2ZU6(INPUT)  ---> NASTRAN(*.NAS) (8 DIGIT)\r\n"
       "       Version 1.6 (Feb.04, 2022)\r\n"
       " INPUT FILE NAME : model.txt\r\n\r\n" +
           counts("mbeam3=  ", true) + kReport,
       "model_acad.nas", kSmallNodes},
  };
  for (const Case& c : cases) {
    // The list file is filled beforehand, so an exact match shows the run replaces it rather than
    // appending to it.
    put("rada_ra2ri6_vor.lst", "left over from an earlier run\n");
    test::RunResult r = test::run_program(RADA_EXE, c.answers);
    std::string list = slurp("rada_ra2ri6_vor.lst");
    EXPECT_EQ(list, c.list) << c.answers;
    // With no elements the bulk is the ruler, the two GRID cards and ENDDATA, in either width.
    EXPECT_EQ(slurp(c.nastran), kRuler + c.nodes) << c.answers;
  }
}

}  // namespace
}  // namespace rada
