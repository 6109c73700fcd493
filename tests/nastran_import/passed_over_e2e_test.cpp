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

class Conversion1PassedOver : public test::ConverterHereTest {
 protected:
  // Each case converts to the deck of its lines as read, with its warnings
  // said once on the console and again in the list file under the counts.
  void expect_each(std::initializer_list<PassedOverCase> cases) {
    for (const PassedOverCase& c : cases) {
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
      const std::size_t at = r.out.find(c.warnings);
      if (at == std::string::npos) {
        ADD_FAILURE() << r.out;
        continue;
      }
      EXPECT_EQ(r.out.find("WARNING", at + c.warnings.size()), std::string::npos) << r.out;
      EXPECT_EQ(r.out.find("WARNING"), at + 6) << r.out;
    }
  }
};

TEST_F(Conversion1PassedOver, SaysTheElementsItDoesNotConvertOrTakesInPart) {
  const test::ListCounts beams_and_a_spring{
      .ndpt = 6, .msolid = 1, .nsolel = 2, .mbeam = 1, .nbeael = 2, .nsprel = 1};
  const std::string hexahedron = small("CHEXA", {"11", "1", "1", "2", "3", "4", "5", "6"});
  expect_each({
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
      // The beam of PID 4 names its PBEAM; the others name no property of
      // their kind, and keep their PIDs as material numbers.
      {"beams, springs and hexahedra whose property the file lacks",
       {kept(small("PBEAM", {"4", "1", "1.0", "2.0"}) + "+\n+\n" + small("+", {"0.5", "0.6"})),
        kept(small("CBEAM", {"20", "4", "1", "2", "0.0", "1.0", "0.0"})),
        kept(small("CBEAM", {"21", "3", "2", "3", "0.0", "1.0", "0.0"})),
        kept(small("CVISC", {"22", "", "3", "6"})),
        kept(small("CHEXA", {"23", "", "1", "2", "3", "4", "5", "6"}) + small("+", {"1", "2"}))},
       beams_and_a_spring,
       test::three_dimensional_part_warning() +
           left_out_warning(LeftOut::ElementsWithoutProperty, 3, "CBEAM 21 (PID 3)", 18)},
      // The first and the third have mid-side grids, the second is a
      // hexahedron of eight grids in large field, and so is the fourth,
      // whose eleventh field is a tab; their PSOLID is missing.
      {"CHEXA cards with mid-side grids",
       {{hexahedron + small("+", {"7", "8", "9", "10", "11", "12", "13", "14"}) +
             small("+", {"15", "16", "17", "18", "19", "20", "21", "22"}),
         hexahedron + small("+", {"7", "8"})},
        kept(large("CHEXA*", {"12", "1", "1", "2"}) + large("*", {"3", "4", "5", "6"}) +
             large("*", {"7", "8"})),
        {hexahedron + small("+", {"7", "8", "", "", "", "", "", ""}) + small("+", {"", "", "29"}),
         hexahedron + small("+", {"7", "8"})},
        {hexahedron + small("+", {"7", "8", "\t"}), hexahedron + small("+", {"7", "8"})}},
       kBaseCounts,
       test::three_dimensional_part_warning() +
           left_out_warning(LeftOut::ElementsWithoutProperty, 4, "CHEXA 11 (PID 1)", 13) +
           left_out_warning(LeftOut::ChexaMidSideGrids, 2, "CHEXA 11", 13)},
  });
}

TEST_F(Conversion1PassedOver, SaysTheConstraintsItDoesNotTake) {
  const test::ListCounts two_grids_more{.ndpt = 8, .msolid = 1, .nsolel = 2};
  expect_each({
      {"constraint cards other than SPC1",
       {passed_over(small("SPC", {"1", "1", "123", "0.0"})),
        passed_over(small("SPCADD", {"2", "1", "3"})),
        passed_over(small("SPCD", {"1", "2", "1", "0.5"})),
        passed_over(small("MPC", {"4", "1", "1", "1.0", "", "2", "1", "-1.0"})),
        passed_over(small("+", {"", "3", "1", "1.0"})), passed_over(small("MPCADD", {"5", "4"})),
        passed_over(small("SUPORT", {"3", "12"})), passed_over(small("SUPORT1", {"1", "3", "12"}))},
       kBaseCounts,
       left_out_warning(LeftOut::OtherConstraints, 7, "SPC 1", 13)},
      // A GRID's own constraints and displacement system, in both widths;
      // a CD of 0 says nothing.
      {"GRID cards with PS and CD fields",
       {{small("GRID", {"7", "0", "30.0", "0.0", "0.0", "2", "123456"}),
         small("GRID", {"7", "0", "30.0", "0.0", "0.0"})},
        {large("GRID*", {"8", "0", "40.0", "0.0"}) + large("*", {"0.0", "0", "3"}),
         large("GRID*", {"8", "0", "40.0", "0.0"}) + large("*", {"0.0"})}},
       two_grids_more,
       left_out_warning(LeftOut::GridConstraints, 2, "GRID 7 (PS 123456)", 13) +
           left_out_warning(LeftOut::GridDisplacementSystems, 1, "GRID 7 (CD 2)", 13)},
  });
}

TEST_F(Conversion1PassedOver, SaysTheLinesItDoesNotRead) {
  expect_each({
      {"an INCLUDE line",
       {passed_over("INCLUDE 'more.bdf'\n")},
       kBaseCounts,
       left_out_warning(LeftOut::IncludeLines, 1, "INCLUDE 'more.bdf'", 13)},
      // The cards of the base again, written so that they are not read.
      {"cards in lower case, with tabs or out of their columns",
       {passed_over(small("grid", {"1", "0", "0.0", "0.0", "0.0"})),
        passed_over("GRID\t2\t0\t10.0\t0.0\t0.0\n"),
        passed_over(small("cquad4*", {"1", "1", "1", "2"})), passed_over(large("*", {"5", "4"})),
        passed_over("SPC1 1 123 1\n"), passed_over(small("Chexa", {"3"})),
        passed_over("\tGRID\t3\t0\t20.0\t0.0\t0.0\n")},
       kBaseCounts,
       left_out_warning(LeftOut::MisnamedCards, 6, "grid 1", 13)},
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
  });
}

TEST_F(Conversion1PassedOver, SaysWhatTheMaterialsLack) {
  const test::ListCounts two_solids{.ndpt = 6, .msolid = 2, .nsolel = 2};
  expect_each({
      {"a property whose material is a MAT8",
       {kept(small("PSHELL", {"2", "8", "0.0", "-1"})),
        passed_over(small("MAT8", {"8", "1.0+5", "1.0+4", "0.3"}))},
       two_solids,
       left_out_warning(LeftOut::PropertiesWithoutMat1, 1, "PSHELL 2 (MID 8)", 13)},
      // The MAT1 of the base again, its shear modulus not to be derived.
      {"a MAT1 whose NU is -1 without G",
       {kept(small("MAT1", {"1", "200.0", "", "-1.0", "1.8"}))},
       kBaseCounts,
       test::no_shear_modulus_warning(1)},
  });
}

// Nothing of the model is lost: cards that are no elements, an SPC1 of
// another set, a PBAR, a plot element, a comment that names INCLUDE, a
// case-control command that shares its name with a card, GRIDs whose CD
// and PS are 0, a tab, or 0 beside a tab.
TEST_F(Conversion1PassedOver, StaysSilentWhereNothingOfTheModelIsLost) {
  expect_each({
      {"silence",
       {passed_over(small("PARAM", {"POST", "-1"})),
        passed_over(small("CORD2R", {"3", "0", "0.0", "0.0", "0.0", "0.0", "0.0", "1.0"})),
        passed_over(small("+", {"1.0", "0.0", "0.0"})),
        passed_over(small("SPC1", {"2", "123", "1", "2"})),
        passed_over(small("PBAR", {"9", "1", "1.0"})),
        passed_over(small("PLOTEL", {"20", "1", "2"})),
        passed_over("$ INCLUDE 'old.bdf'\n"),
        passed_over("SPC = 2\n"),
        {small("GRID", {"7", "0", "30.0", "0.0", "0.0", "0", "0"}),
         small("GRID", {"7", "0", "30.0", "0.0", "0.0"})},
        {small("GRID", {"8", "0", "40.0", "0.0", "0.0", "\t", "\t"}),
         small("GRID", {"8", "0", "40.0", "0.0", "0.0"})},
        {large("GRID*", {"9", "0", "50.0", "0.0"}) + large("*", {"0.0", "\t0", "0\t"}),
         large("GRID*", {"9", "0", "50.0", "0.0"}) + large("*", {"0.0"})}},
       {.ndpt = 9, .msolid = 1, .nsolel = 2},
       ""},
      // A PVISC holds two properties, in both widths; a CVISC of either
      // names its property.
      {"PVISC cards of two properties",
       {{small("PVISC", {"5", "1.0", "2.0", "6", "3.0", "4.0"}),
         small("PVISC", {"5", "1.0", "2.0"}) + small("PVISC", {"6", "3.0", "4.0"})},
        {large("PVISC*", {"7", "1.0", "2.0", "8"}) + large("*", {"3.0", "4.0"}),
         large("PVISC*", {"7", "1.0", "2.0"}) + large("*", {}) +
             large("PVISC*", {"8", "3.0", "4.0"}) + large("*", {})},
        kept(small("CVISC", {"22", "5", "3", "6"})),
        kept(small("CVISC", {"23", "6", "1", "4"})),
        kept(large("CVISC*", {"24", "8", "2", "5"}))},
       {.ndpt = 6, .msolid = 1, .nsolel = 2, .msprg = 4, .nsprel = 3},
       ""},
  });
}

// A card's lines are the key line and the lines after it that continue it
// ("+", "*" or a blank in column 1), comments, empty lines and lines of
// blanks passed over: a card never takes another card's line, nor such a
// line in place of its own, and a card that lacks a line takes blank fields
// there and says so. A line that repeats the continuation mark of the line
// above continues it, whatever the mark spells.
TEST_F(Conversion1PassedOver, GivesACardOnlyTheLinesThatContinueIt) {
  const test::ListCounts three_quads{.ndpt = 6, .msolid = 1, .nsolel = 3};
  const test::ListCounts a_beam{.ndpt = 6, .msolid = 1, .nsolel = 2, .mbeam = 1};
  expect_each({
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
      // Cards read by position: X3 on the GRID*'s second line, K1 and K2 on
      // the PBEAM's fourth.
      {"empty lines inside cards read line by line",
       {{large("GRID*", {"7", "0", "30.0", "0.0"}) + "\n" + large("*", {"-5.0"}),
         large("GRID*", {"7", "0", "30.0", "0.0"}) + large("*", {"-5.0"})},
        {small("PBEAM", {"9", "1", "1.0", "2.0"}) + "+\n\n+\n" + small("+", {"0.5", "0.6"}),
         small("PBEAM", {"9", "1", "1.0", "2.0"}) + "+\n+\n" + small("+", {"0.5", "0.6"})}},
       {.ndpt = 7, .msolid = 1, .nsolel = 2, .mbeam = 1},
       ""},
      // Lines of blanks (spaces, or a tab alone) are comments too.
      {"lines of blanks inside cards read line by line",
       {{large("GRID*", {"7", "0", "30.0", "0.0"}) + "        \n" + large("*", {"-5.0"}),
         large("GRID*", {"7", "0", "30.0", "0.0"}) + large("*", {"-5.0"})},
        {large("CQUAD4*", {"3", "1", "1", "2"}) + "\t\n" + large("*", {"5", "4"}),
         large("CQUAD4*", {"3", "1", "1", "2"}) + large("*", {"5", "4"})},
        {small("PBEAM", {"9", "1", "1.0", "2.0"}) + "+\n   \n+\n" + small("+", {"0.5", "0.6"}),
         small("PBEAM", {"9", "1", "1.0", "2.0"}) + "+\n+\n" + small("+", {"0.5", "0.6"})}},
       {.ndpt = 7, .msolid = 1, .nsolel = 3, .mbeam = 1},
       ""},
      // Field 10's mark ("+SPC", or " MPC" with a blank column 73) repeated
      // in columns 2-8 of the next line: a continuation, not a card.
      {"continuations whose mark spells a card",
       {{small("SPC1", {"1", "12", "1", "", "", "", "", "", "+SPC"}) + small(" SPC", {"2"}),
         small("SPC1", {"1", "12", "1", "2"})},
        {small("SPC1", {"1", "3", "4", "", "", "", "", "", " MPC"}) + small(" MPC", {"6"}),
         small("SPC1", {"1", "3", "4", "6"})},
        {large("CQUAD4*", {"3", "1", "1", "2", "+CBAR"}) + large(" CBAR", {"5", "4"}),
         large("CQUAD4*", {"3", "1", "1", "2"}) + large("*", {"5", "4"})}},
       three_quads,
       ""},
      // A card shifted one column right is said, and is no line of the card
      // above: the SPC1 does not reach grid 2, the CQUAD4* lacks its second
      // line.
      {"cards out of their columns after cards that take more lines",
       {{small("SPC1", {"1", "12", "1"}) + " " + small("GRID", {"2", "0", "10.0", "0.0", "0.0"}),
         small("SPC1", {"1", "12", "1"}) + "$\n"},
        {large("CQUAD4*", {"3", "1", "1", "2"}) + " " + small("GRID", {"9", "0", "5.0"}),
         large("CQUAD4*", {"3", "1", "1", "2"}) + large("*", {}) + "$\n"}},
       three_quads,
       test::lacks_a_line_warning("CQUAD4* ", 15) +
           left_out_warning(LeftOut::MisnamedCards, 2, "GRID 2", 14)},
  });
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
