// Conversion 1 of bulk data holding what the conversion does not take: plate
// elements without a PSHELL, element cards of other kinds, a property whose
// material is no MAT1, an INCLUDE line. Each is said once, on the console
// and in the list file under the counts, with how many there are and the
// first of them; the deck is the one written when those lines are comments,
// and the run ends normally. What loses nothing of the model stays silent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import_fixture.hpp"

namespace rada {
namespace {

using test::large;
using test::small;
using test::warning;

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

// The list file of a run without free field: the counts, and nothing else
// unless a warning follows them.
std::string list_file(std::int32_t msolid) {
  return test::import_list_file({.ndpt = 6, .msolid = msolid, .nsolel = 2});
}

struct Line {
  std::string text;
  bool passed_over;  // a comment in the file the deck is compared with
};

struct PassedOverCase {
  const char* what;
  std::vector<Line> lines;  // after the base, from line 13
  std::int32_t msolid;
  std::string warning;  // empty: none
};

class Conversion1PassedOver : public test::ConverterHereTest {};

TEST_F(Conversion1PassedOver, SaysOnceWhatItLeavesOutAndConvertsTheRestAsBefore) {
  const PassedOverCase kCases[] = {
      // meshio leaves the PID blank; a PID may name no card at all.
      {"plates without a PSHELL",
       {{small("CQUAD4", {"3", "", "1", "2", "5", "4"}), true},
        {small("CQUAD4", {"4", "7", "2", "3", "6", "5"}), true}},
       1,
       "WARNING ! CTRIA3/CQUAD4 CARDS WHOSE PID IS NO PSHELL OF THE FILE (OR A PSHELL WITH MID2 "
       "BELOW -1) ARE NOT CONVERTED. COUNT: 2. FIRST: CQUAD4 3 (PID 0) ON LINE 13."},
      {"element cards of other kinds",
       {{small("CQUAD8", {"5", "1", "1", "2", "5", "4", "7", "8"}), true},
        {small("+", {"9", "10"}), true},
        {large("CTETRA*", {"6", "1", "1", "2"}), true},
        {large("*", {"5", "4"}), true}},
       1,
       "WARNING ! ELEMENT CARDS OF KINDS THIS PROGRAM DOES NOT CONVERT ARE PASSED OVER. COUNT: "
       "2. FIRST: CQUAD8 5 ON LINE 13."},
      {"a property whose material is a MAT8",
       {{small("PSHELL", {"2", "8", "0.0", "-1"}), false},
        {small("MAT8", {"8", "1.0+5", "1.0+4", "0.3"}), true}},
       2,
       "WARNING ! PROPERTIES WHOSE MATERIAL IS NO MAT1 OF THE FILE KEEP ZERO MATERIAL VALUES. "
       "COUNT: 1. FIRST: PSHELL 2 (MID 8) ON LINE 13."},
      {"an INCLUDE line",
       {{"INCLUDE 'more.bdf'\n", true}},
       1,
       "WARNING ! INCLUDE LINES ARE PASSED OVER: NOTHING OF THE FILES THEY NAME IS READ. COUNT: "
       "1. FIRST: INCLUDE 'more.bdf' ON LINE 13."},
      // Nothing of the model is lost: cards that are no elements, an SPC1 of
      // another set, a PBAR, a comment that names INCLUDE.
      {"silence",
       {{small("PARAM", {"POST", "-1"}), true},
        {small("CORD2R", {"3", "0", "0.0", "0.0", "0.0", "0.0", "0.0", "1.0"}), true},
        {small("+", {"1.0", "0.0", "0.0"}), true},
        {small("SPC1", {"2", "123", "1", "2"}), true},
        {small("PBAR", {"9", "1", "1.0"}), true},
        {"$ INCLUDE 'old.bdf'\n", true}},
       1,
       ""},
  };
  for (const PassedOverCase& c : kCases) {
    SCOPED_TRACE(c.what);
    std::string bulk = kBase, commented = kBase;
    for (const Line& l : c.lines) {
      bulk += l.text;
      commented += (l.passed_over ? "$" : "") + l.text;
    }
    bulk += "ENDDATA\n";
    commented += "ENDDATA\n";

    enter_fresh_dir(std::string("commented ") + c.what);
    std::filesystem::create_symlink(RADA_EXE, "rada");
    put("model.nas", commented);
    const test::RunResult before = run("1\nmodel.nas\n10\n1\n");
    ASSERT_EQ(before.exit_status, 0) << before.out;
    const std::string deck = slurp("model.inp");
    ASSERT_NE(deck.find("SOLID          2\r\n"), std::string::npos) << deck;

    enter_fresh_dir(std::string("case ") + c.what);
    std::filesystem::create_symlink(RADA_EXE, "rada");
    put("model.nas", bulk);
    const test::RunResult r = run("1\nmodel.nas\n10\n1\n");
    EXPECT_EQ(r.exit_status, 0) << r.out;
    EXPECT_NE(r.out.find("***NORMAL END***\r\n"), std::string::npos) << r.out;
    EXPECT_EQ(slurp("model.inp"), deck);
    if (c.warning.empty()) {
      EXPECT_EQ(r.out.find("WARNING"), std::string::npos) << r.out;
      EXPECT_EQ(slurp("rada_ra2ri6_vor.lst"), list_file(c.msolid));
      continue;
    }
    // Said once on the console, and after the counts in the list file.
    const std::string said = warning(c.warning);
    const std::size_t at = r.out.find(said);
    ASSERT_NE(at, std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("WARNING", at + said.size()), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("WARNING"), at + 6) << r.out;
    EXPECT_EQ(slurp("rada_ra2ri6_vor.lst"), list_file(c.msolid) + said);
  }
}

}  // namespace
}  // namespace rada
