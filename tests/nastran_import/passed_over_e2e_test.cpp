// Conversion 1 of bulk data holding what the conversion does not take:
// plate elements without a PSHELL, element cards of other kinds (rigid
// elements included), constraint cards other than SPC1, a property whose
// material is no MAT1, an INCLUDE line, cards in lower case or with tabs,
// CHEXA cards with mid-side grids. Each is said once, on the console and in
// the list file under the counts, with how many there are and the first of
// them; the deck is the one written when those lines are comments (or, for
// what is taken in part, the part taken), and the run ends normally. What
// loses nothing of the model stays silent. A card's further lines are those
// that continue it, comments among them passed over: a card never takes
// another card's line, and a card that lacks a line is said; so is a
// continuation in free field. Every warning of the reading but the
// coordinate-system one reaches the list file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import_fixture.hpp"

namespace rada {
namespace {

using test::large;
using test::left_out_warning;
using test::small;

// Two quadrilaterals of one soil side by side in the X-Z plane, the bottom
// row fixed: twelve lines, so that what a case adds begins on line 13.
const std::string kBase = "  SPC = 1\n" + small("PSHELL", {"1", "1", "0.0", "-1"}) +
                          small("MAT1", {"1", "200.0", "80.0", "", "1.8"}) +
                          small("GRID", {"1", "0", "0.0", "0.0", "0.0"}) +
                          small("GRID", {"2", "0", "10.0", "0.0", "0.0"}) +
                          small("GRID", {"3", "0", "20.0", "0.0", "0.0"}) +
                          small("GRID", {"4", "0", "0.0", "0.0", "-5.0"}) +
                          small("GRID", {"5", "0", "10.0", "0.0", "-5.0"}) +
                          small("GRID", {"6", "0", "20.0", "0.0", "-5.0"}) +
                          small("CQUAD4", {"1", "1", "1", "2", "5", "4"}) +
                          small("CQUAD4", {"2", "1", "2", "3", "6", "5"}) +
                          small("SPC1", {"1", "123", "4", "THRU", "6"});

// The counts of the base; a case adds to them.
constexpr test::ListCounts kBaseCounts{.ndpt = 6, .msolid = 1, .nsolel = 2};

// A line of a case, and what the conversion takes it for: the line itself,
// a comment, or the part of it that is taken.
struct Line {
  std::string text;
  std::string as_read;
};
Line kept(const std::string& text) { return {text, text}; }
Line passed_over(const std::string& text) { return {text, "$" + text}; }

struct PassedOverCase {
  const char* what;
  std::vector<Line> lines;  // after the base, from line 13
  test::ListCounts counts;
  std::string warnings;  // in the order said; empty: none
};

class Conversion1PassedOver : public test::ConverterHereTest {};

TEST_F(Conversion1PassedOver, SaysOnceWhatItLeavesOutAndConvertsTheRestAsBefore) {
  test::ListCounts two_solids = kBaseCounts;
  two_solids.msolid = 2;
  test::ListCounts three_quads = kBaseCounts;
  three_quads.nsolel = 3;
  test::ListCounts a_beam = kBaseCounts;
  a_beam.mbeam = 1;
  const std::string hexahedron = small("CHEXA", {"11", "1", "1", "2", "3", "4", "5", "6"});
  const PassedOverCase kCases[] = {
      // meshio leaves the PID blank; a PID may name no card at all.
      {"plates without a PSHELL",
       {passed_over(small("CQUAD4", {"3", "", "1", "2", "5", "4"})),
        passed_over(small("CQUAD4", {"4", "7", "2", "3", "6", "5"}))},
       kBaseCounts,
       left_out_warning(LeftOut::PlatesWithoutKind, 2, "CQUAD4 3 (PID 0)", 13)},
      {"element cards of other kinds",
       {passed_over(small("CQUAD8", {"5", "1", "1", "2", "5", "4", "7", "8"})),
        passed_over(small("+", {"9", "10"})), passed_over(large("CTETRA*", {"6", "1", "1", "2"})),
        passed_over(large("*", {"5", "4"}))},
       kBaseCounts,
       left_out_warning(LeftOut::OtherElements, 2, "CQUAD8 5", 13)},
      {"rigid elements, a three-node beam and a crack",
       {passed_over(small("RBE2", {"7", "1", "123456", "2", "3"})),
        passed_over(large("RBE3*", {"8", "", "1", "123"})), passed_over(large("*", {"1.0", "1"})),
        passed_over(small("CBEAM3", {"9", "1", "1", "2", "3"})),
        passed_over(small("CRAC2D", {"10", "1", "1", "2", "5", "4"}))},
       kBaseCounts,
       left_out_warning(LeftOut::OtherElements, 4, "RBE2 7", 13)},
      {"constraint cards other than SPC1",
       {passed_over(small("SPC", {"1", "1", "123", "0.0"})),
        passed_over(small("SPCADD", {"2", "1", "3"})),
        passed_over(small("SPCD", {"1", "2", "1", "0.5"})),
        passed_over(small("MPC", {"4", "1", "1", "1.0", "", "2", "1", "-1.0"})),
        passed_over(small("+", {"", "3", "1", "1.0"})), passed_over(small("MPCADD", {"5", "4"})),
        passed_over(small("SUPORT", {"3", "12"}))},
       kBaseCounts,
       left_out_warning(LeftOut::OtherConstraints, 6, "SPC 1", 13)},
      {"a property whose material is a MAT8",
       {kept(small("PSHELL", {"2", "8", "0.0", "-1"})),
        passed_over(small("MAT8", {"8", "1.0+5", "1.0+4", "0.3"}))},
       two_solids,
       left_out_warning(LeftOut::PropertiesWithoutMat1, 1, "PSHELL 2 (MID 8)", 13)},
      {"an INCLUDE line",
       {passed_over("INCLUDE 'more.bdf'\n")},
       kBaseCounts,
       left_out_warning(LeftOut::IncludeLines, 1, "INCLUDE 'more.bdf'", 13)},
      // The cards of the base again, written so that they are not read.
      {"cards in lower case, with tabs or out of their columns",
       {passed_over(small("grid", {"1", "0", "0.0", "0.0", "0.0"})),
        passed_over("GRID\t2\t0\t10.0\t0.0\t0.0\n"),
        passed_over(small("cquad4*", {"1", "1", "1", "2"})), passed_over(large("*", {"5", "4"})),
        passed_over("SPC1 1 123 1\n"), passed_over(small("Chexa", {"3"}))},
       kBaseCounts,
       left_out_warning(LeftOut::MisnamedCards, 5, "grid 1", 13)},
      // The first and the third have mid-side grids, the second is a
      // hexahedron of eight grids in large field.
      {"CHEXA cards with mid-side grids",
       {{hexahedron + small("+", {"7", "8", "9", "10", "11", "12", "13", "14"}) +
             small("+", {"15", "16", "17", "18", "19", "20", "21", "22"}),
         hexahedron + small("+", {"7", "8"})},
        kept(large("CHEXA*", {"12", "1", "1", "2"}) + large("*", {"3", "4", "5", "6"}) +
             large("*", {"7", "8"})),
        {hexahedron + small("+", {"7", "8", "", "", "", "", "", ""}) + small("+", {"", "", "29"}),
         hexahedron + small("+", {"7", "8"})}},
       kBaseCounts,
       test::three_dimensional_part_warning() +
           left_out_warning(LeftOut::ChexaMidSideGrids, 2, "CHEXA 11", 13)},
      {"a card in free field",
       {passed_over("GRID,7,,1.0,0.0,2.0\n")},
       kBaseCounts,
       test::free_field_warning(13)},
      // Neither continuation is read as fixed columns (whose field 2 would
      // hold ",6,7,8,"): their grids keep the codes of the base.
      {"continuations in free field under a fixed-field SPC1",
       {kept(small("SPC1", {"1", "12", "1"})), passed_over("+,2,3,4,5,6,7,8\n"),
        passed_over(",3\n")},
       kBaseCounts,
       test::free_field_warning(14)},
      // The MAT1 of the base again, its shear modulus not to be derived.
      {"a MAT1 whose NU is -1 without G",
       {kept(small("MAT1", {"1", "200.0", "", "-1.0", "1.8"}))},
       kBaseCounts,
       test::no_shear_modulus_warning(1)},
      // K1 stays blank: the CORD2R's 7 is no field of the PBEAM.
      {"a PBEAM of one line before other cards",
       {{small("PBEAM", {"9", "1", "1.0", "2.0"}),
         small("PBEAM", {"9", "1", "1.0", "2.0"}) + "+\n+\n+\n"},
        passed_over(small("PARAM", {"POST", "-1"})),
        passed_over("$ a comment\n"),
        passed_over(small("CORD2R", {"7", "0", "0.0", "0.0", "0.0", "0.0", "0.0", "1.0"}))},
       a_beam,
       test::lacks_a_line_warning("PBEAM   ", 13)},
      // ENDDATA is no line of the CQUAD4*: its G3 and G4 are blank.
      {"a large-field CQUAD4 before ENDDATA",
       {{large("CQUAD4*", {"3", "1", "1", "2"}),
         large("CQUAD4*", {"3", "1", "1", "2"}) + large("*", {})}},
       three_quads,
       test::lacks_a_line_warning("CQUAD4* ", 13)},
      // Lines that continue a card whatever stands between them.
      {"a comment inside an SPC1",
       {{small("SPC1", {"1", "12", "1"}) + "$ and the next grid\n" + small("+", {"2"}),
         small("SPC1", {"1", "12", "1", "2"})}},
       kBaseCounts,
       ""},
      {"continuations with a blank column 1",
       {{small("SPC1", {"1", "12", "1"}) + small("", {"2"}), small("SPC1", {"1", "12", "1", "2"})},
        {large("CQUAD4*", {"3", "1", "1", "2"}) + large("", {"5", "4"}),
         large("CQUAD4*", {"3", "1", "1", "2"}) + large("*", {"5", "4"})}},
       three_quads,
       ""},
      {"an empty line inside an SPC1",
       {{small("SPC1", {"1", "12", "1"}) + "\n" + small("+", {"2"}),
         small("SPC1", {"1", "12", "1", "2"})}},
       kBaseCounts,
       ""},
      // Nothing of the model is lost: cards that are no elements, an SPC1 of
      // another set, a PBAR, a plot element, a comment that names INCLUDE, a
      // case-control command that shares its name with a card.
      {"silence",
       {passed_over(small("PARAM", {"POST", "-1"})),
        passed_over(small("CORD2R", {"3", "0", "0.0", "0.0", "0.0", "0.0", "0.0", "1.0"})),
        passed_over(small("+", {"1.0", "0.0", "0.0"})),
        passed_over(small("SPC1", {"2", "123", "1", "2"})),
        passed_over(small("PBAR", {"9", "1", "1.0"})),
        passed_over(small("PLOTEL", {"20", "1", "2"})), passed_over("$ INCLUDE 'old.bdf'\n"),
        passed_over("SPC = 2\n")},
       kBaseCounts,
       ""},
  };
  for (const PassedOverCase& c : kCases) {
    SCOPED_TRACE(c.what);
    std::string bulk = kBase, as_read = kBase;
    for (const Line& l : c.lines) {
      bulk += l.text;
      as_read += l.as_read;
    }
    bulk += "ENDDATA\n";
    as_read += "ENDDATA\n";

    enter_fresh_dir(std::string("as read ") + c.what);
    std::filesystem::create_symlink(RADA_EXE, "rada");
    put("model.nas", as_read);
    const test::RunResult before = run("1\nmodel.nas\n10\n1\n");
    ASSERT_EQ(before.exit_status, 0) << before.out;
    const std::string deck = slurp("model.inp");
    ASSERT_NE(deck.find("SOLID          " + std::to_string(c.counts.nsolel) + "\r\n"),
              std::string::npos)
        << deck;

    enter_fresh_dir(std::string("case ") + c.what);
    std::filesystem::create_symlink(RADA_EXE, "rada");
    put("model.nas", bulk);
    const test::RunResult r = run("1\nmodel.nas\n10\n1\n");
    EXPECT_EQ(r.exit_status, 0) << r.out;
    EXPECT_NE(r.out.find("***NORMAL END***\r\n"), std::string::npos) << r.out;
    EXPECT_EQ(slurp("model.inp"), deck);
    EXPECT_EQ(slurp("rada_ra2ri6_vor.lst"), test::import_list_file(c.counts) + c.warnings);
    if (c.warnings.empty()) {
      EXPECT_EQ(r.out.find("WARNING"), std::string::npos) << r.out;
      continue;
    }
    // Said once on the console, as in the list file.
    const std::size_t at = r.out.find(c.warnings);
    if (at == std::string::npos) {
      ADD_FAILURE() << r.out;
      continue;
    }
    EXPECT_EQ(r.out.find("WARNING", at + c.warnings.size()), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("WARNING"), at + 6) << r.out;
  }
}

// The coordinate-system warning of every GRID outside the basic system
// stays on the console; the other warnings of the reading reach the list
// file as well.
TEST_F(Conversion1PassedOver, PutsEveryWarningButTheCoordinateSystemOneInTheListFile) {
  put("model.nas", small("GRID", {"1", "5", "0.0", "0.0", "0.0"}) +
                       small("GRID", {"2", "0", "0.0", "0.0", "-1.0"}) +
                       small("SPC1", {"1", "123", "2"}) + "ENDDATA\n");
  const test::RunResult r = run("1\nmodel.nas\n10\n1\n");
  EXPECT_EQ(r.exit_status, 0) << r.out;
  EXPECT_NE(r.out.find(test::no_spc_line_warning() + test::coordinate_system_warning() +
                       "***NORMAL END***\r\n"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(slurp("rada_ra2ri6_vor.lst"),
            test::import_list_file({.ndpt = 2}) + test::no_spc_line_warning());
}

}  // namespace
}  // namespace rada
