// Conversion 1 where it cannot write a sound deck: the deck would be the
// NASTRAN input itself, the bulk data cannot be read, a number does not fit
// its field or is not a finite number, or the file refuses the deck's lines. Each ends the run with
// a message and exit status 1 instead of a deck reported as written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "import_fixture.hpp"

namespace rada {
namespace {

namespace fs = std::filesystem;
using test::large;
using test::small;

const std::string kIndent(20, ' ');
const std::string kRuler =
    "#--1---#---2---#---3---#---4---#---5---#---6---#---7---#---8---#---9---#--10---#\r\n";

class Conversion1Faults : public test::ConverterHereTest {};

TEST_F(Conversion1Faults, NeverWritesTheDeckOverTheNastranInput) {
  const std::string bulk = small("GRID", {"1", "0", "0.0", "0.0", "0.0"});
  // Answer 1 writes ".inp", the hidden 9 ".tmp": an input of that name is
  // left as it was.
  for (const char* answer : {"1", "9"}) {
    const std::string input = std::string("model.") + (answer[0] == '1' ? "inp" : "tmp");
    put(input, bulk);
    const test::RunResult r = run(std::string(answer) + "\n" + input + "\n0\n1\n");
    EXPECT_EQ(r.exit_status, 1) << answer;
    EXPECT_NE(r.out.find("  **** ERROR NO.15002 **** FILE OPEN ERROR ****\r\n" + kIndent +
                         "*** FILE NAME = " + input + "  IOSTAT =    10 ***\r\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(slurp(input), bulk) << answer;
  }
}

struct FaultCase {
  const char* what;
  std::string bulk;
  const char* free_field;
  std::string message;  // on the console
  std::string deck;     // what the deck holds afterwards
};

TEST_F(Conversion1Faults, EndsWithAFailingStatusAndSaysWhy) {
  const std::string grid = small("GRID", {"1", "0", "0.0", "0.0", "0.0"});
  // A 9-digit node number: a large-field GRID reads it, an I8 field cannot
  // hold it.
  const std::string wide = large("GRID*", {"123456789", "0", "0.0", "0.0"}) + large("*", {"0.0"});
  const FaultCase kCases[] = {
      {"unreadable bulk data", grid + small("GRID", {"2", "0", "x", "0.0", "0.0"}), "0",
       test::cannot_read_warning("GRID    ", 2), ""},
      {"unreadable property", grid + small("PVISC", {"1", "0.0", "0.0", "8.5"}), "0",
       test::cannot_read_warning("PVISC   ", 2), ""},
      {"number too wide for a node list", wide, "0",
       "  **** ERROR NO. 5200 **** DECK FIELD OVERFLOW ****\r\n" + kIndent +
           "*** A VALUE OF CARD[BDFEML  ] DOES NOT FIT ITS FIELD ***\r\n",
       kRuler + "BOUND          3       3       1       1       1       1\r\n"
                "FFCTRL         1       1       2       1  5.0000       0      50\r\n"},
      // Below it a node the base list takes.
      {"number too wide for a node card", wide + small("GRID", {"1", "0", "0.0", "0.0", "-1.0"}),
       "10",
       "  **** ERROR NO. 5200 **** DECK FIELD OVERFLOW ****\r\n" + kIndent +
           "*** A VALUE OF CARD[NODE    ] ITEM 1 DOES NOT FIT ITS FIELD ***\r\n",
       kRuler + "BOUND          0       0       1       0       0       1\r\n"
                "FFCTRL         0       0       0       0  5.0000       0      50\r\n"
                "BDBASE         1\r\n"
                "NODE           2\r\n"},
  };
  for (const FaultCase& c : kCases) {
    SCOPED_TRACE(c.what);
    put("model.nas", c.bulk);
    const test::RunResult r = run(std::string("1\nmodel.nas\n") + c.free_field + "\n1\n");
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_NE(r.out.find(c.message + "***NORMAL END***\r\n"), std::string::npos) << r.out;
    EXPECT_EQ(slurp("model.inp"), c.deck);
  }
}

// Two node columns from z = 1.0E308 down to -1.0E308: the layer between
// the two nodes of each column is thicker than the largest double. The deck
// stops before the first layer's line, naming it, instead of writing
// Infinity there.
TEST_F(Conversion1Faults, ALayerThickerThanTheLargestDoubleEndsTheDeck) {
  put("model.nas", small("GRID", {"1", "0", "0.0", "0.0", "1.0+308"}) +
                       small("GRID", {"2", "0", "0.0", "0.0", "-1.0+308"}) +
                       small("GRID", {"3", "0", "10.0", "0.0", "1.0+308"}) +
                       small("GRID", {"4", "0", "10.0", "0.0", "-1.0+308"}));
  const test::RunResult r = run("1\nmodel.nas\n0\n1\n");
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_NE(r.out.find("  **** ERROR NO. 5201 **** DECK VALUE ERROR ****\r\n" + kIndent +
                       "*** A VALUE OF CARD[FFLEFT  ] ITEM 1 IS NOT A FINITE NUMBER ***\r\n"
                       "***NORMAL END***\r\n"),
            std::string::npos)
      << r.out;
  const std::string deck = slurp("model.inp");
  EXPECT_NE(deck.find("NODE           4\r\n"
                      "       1  0.00000000E+00  1.00000000+308       0       0\r\n"
                      "       2  0.00000000E+00 -1.00000000+308       0       0\r\n"),
            std::string::npos)
      << deck;
  const std::string last = "FFLEFT         2\r\n";
  ASSERT_GE(deck.size(), last.size());
  EXPECT_EQ(deck.substr(deck.size() - last.size()), last);
}

TEST_F(Conversion1Faults, SaysSoWhenTheFileRefusesTheDeck) {
  put("model.nas", small("GRID", {"1", "0", "0.0", "0.0", "0.0"}));
  fs::create_symlink("/dev/full", "model.inp");
  const test::RunResult r = run("1\nmodel.nas\n0\n1\n");
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_NE(r.out.find("  **** ERROR NO.15010 **** FILE WRITE ERROR ****\r\n" + kIndent +
                       "*** FILE NAME = model.inp  IOSTAT =    38 ***\r\n***NORMAL END***\r\n"),
            std::string::npos)
      << r.out;
}

TEST_F(Conversion1Faults, WritesNoDeckWithoutItsListFileReport) {
  put("model.nas", small("GRID", {"1", "0", "0.0", "0.0", "0.0"}));
  fs::create_directory("rada_ra2ri6_vor.lst");
  const test::RunResult r = run("1\nmodel.nas\n0\n1\n");
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_NE(r.out.find("  **** ERROR NO.15002 **** FILE OPEN ERROR ****\r\n" + kIndent +
                       "*** FILE NAME = rada_ra2ri6_vor.lst  IOSTAT = "),
            std::string::npos)
      << r.out;
  EXPECT_EQ(slurp("model.inp"), "");
}

TEST_F(Conversion1Faults, WritesARunWhoseNegatedFirstEntryHasNoRoomEntryByEntry) {
  // One column of three nodes numbered from 10000000, without include file:
  // the deck begins with the ruler.
  put("model.nas", small("GRID", {"10000000", "0", "0.0", "0.0", "0.0"}) +
                       small("GRID", {"10000001", "0", "0.0", "0.0", "-1.0"}) +
                       small("GRID", {"10000002", "0", "0.0", "0.0", "-2.0"}));
  const test::RunResult r = run("1\nmodel.nas\n10\n1\n");
  EXPECT_EQ(r.exit_status, 0) << r.out;
  const std::string deck = slurp("model.inp");
  EXPECT_EQ(deck.substr(0, kRuler.size()), kRuler);
  const std::string switches = "       0  000001  000001  000001          000001\r\n";
  const std::string accele =
      "ACCELE         3\r\n10000000" + switches + "10000001" + switches + "10000002" + switches;
  ASSERT_GE(deck.size(), accele.size());
  EXPECT_EQ(deck.substr(deck.size() - accele.size()), accele);
}

}  // namespace
}  // namespace rada
