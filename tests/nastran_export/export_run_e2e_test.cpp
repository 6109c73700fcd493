// A small deck through the built converter: conversion 0, left free field
// only, small field. The bulk data from its first GRID card to its end,
// the missing-material warning on the console and in the list file, and
// the list file's renumbering report at its end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/scratch_dir.hpp"

namespace rada {
namespace {

// Four nodes of a 10 x 10 square, one SOLID of MSOLID 1, one BEAM of a
// material no MBEAM card gives, two left layer records of which the second
// is the base of the column, and a right side the answer drops.
const std::string kDeck =
    "MODE           1\n"
    "NODE           4\n"
    "       1             0.0             0.0\n"
    "       2            10.0             0.0\n"
    "       3            10.0           -10.0\n"
    "       4             0.0           -10.0\n"
    "MSOLID         1\n"
    "       1             0.3             1.8            100.              0.            0.05\n"
    "SOLID          1\n"
    "       1       1       2       3       4       1\n"
    "BEAM           1\n"
    "       1       1       2       5\n"
    "FFCTRL         2       2\n"
    "FFLMS          1\n"
    "       1             0.3             1.8            100.              0.            0.05\n"
    "FFLEFT  \n"
    "       1       0       1            10.0\n"
    "       2    -100       1             0.0\n"
    "FFRIGHT \n"
    "       1       0       1            10.0\n"
    "       2    -100       1             0.0\n";

const std::string kRuler =
    "$--1---#---2---#---3---#---4---#---5---#---6---#---7---#---8---#---9---#--10---#\r\n";

// Generated nodes 5 and 6 on the outer line at x = 0 - 10/20 - 10/10,
// 7 and 8 on the inner one at x = -10/20; the layer element takes the id
// after the beam's (renumbered to 2 past SOLID 1) and the property after
// MSOLID 1.
const std::string kNodesAndElements =
    "GRID           1        0.000E+0 0.0E+000.000E+0                        \r\n"
    "GRID           2        10.00000 0.0E+000.000E+0                        \r\n"
    "GRID           3        10.00000 0.0E+00-10.0000                        \r\n"
    "GRID           4        0.000E+0 0.0E+00-10.0000                        \r\n"
    "GRID           5        -1.50000 0.0E+000.000E+0                        \r\n"
    "GRID           6        -1.50000 0.0E+00-10.0000                        \r\n"
    "GRID           7        -0.50000 0.0E+000.000E+0                        \r\n"
    "GRID           8        -0.50000 0.0E+00-10.0000                        \r\n"
    "$ nsolel       1\r\n"
    "CQUAD4         1       1       1       2       3       4                \r\n"
    "$ nbeael       1\r\n"
    "CBEAM          2       0       1       2 0.0E+00 1.0E+00 0.0E+00\r\n"
    "$ ffleft       1\r\n"
    "CQUAD4         3       2       5       6       8       7                \r\n"
    "ENDDATA\r\n"
    "\r\n";

const std::string kWarning =
    "\r\n  * WARNING ! MATERIAL NO.        5 IN BEAM ELEMENT NO.        1 IN ZQ2D INPUT DATA "
    "DOES NOT EXIST. IT IS SET TO 0.\r\n";

const std::string kBlank6(6, ' ');
const std::string kReport =
    "\r\n RENUMBERING\r\n"
    "\r\n  * SOLID ELEMENTS ARE NOT RENUMBERED.\r\n"
    "\r\n  * BEAM     ELEMENT RENUMBERING\r\n"
    "  ELEMENT NUM.(ZQ2D)  ELEMENT NUM.(NAS)   MATERIAL NUM.(ZQ2D) MATERIAL NUM.(NAS)  \r\n"
    "  " +
    kBlank6 + "       1" + kBlank6 + kBlank6 + "       2" + kBlank6 + std::string(40, ' ') +
    "\r\n"
    "\r\n  * LAYER1   FREE FIELD RENUMBERING\r\n"
    "  LAYER   NUM.(ZQ2D)  ELEMENT NUM.(NAS)   MATERIAL NUM.(ZQ2D) MATERIAL NUM.(NAS)  \r\n"
    "  " +
    kBlank6 + "       1" + kBlank6 + kBlank6 + "       3" + kBlank6 + kBlank6 + "       1" +
    kBlank6 + kBlank6 + "       2" + kBlank6 +
    "\r\n"
    "  " +
    kBlank6 + "       2" + kBlank6 + std::string(60, ' ') + "\r\n";

class ExportRun : public test::ScratchDirTest {};

TEST_F(ExportRun, SmallFieldWithLeftFreeField) {
  put("model.txt", kDeck);
  test::RunResult r = test::run_program(RADA_EXE, "0\nmodel.txt\n1\n1\n");
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find(kWarning), std::string::npos) << r.out;

  const std::string bulk = slurp("model.nas");
  ASSERT_EQ(bulk.rfind(kRuler, 0), 0u);
  const std::size_t grid = bulk.find("GRID ");
  ASSERT_NE(grid, std::string::npos);
  EXPECT_EQ(bulk.substr(grid), kNodesAndElements);

  const std::string list = slurp("rada_ra2ri6_vor.lst");
  const std::string tail = kWarning + kReport;
  ASSERT_GE(list.size(), tail.size());
  EXPECT_EQ(list.substr(list.size() - tail.size()), tail);
  // The counts before it show the right side dropped.
  EXPECT_NE(list.find("  layer1=        2\r\n  layer2=        0\r\n" + kWarning),
            std::string::npos);
}

// A base record between two left layers: the report pairs each column
// element with the layer it was made from (records 1 and 3), and lists the
// base record last.
TEST_F(ExportRun, FreeFieldReportFollowsTheLayersOfTheColumn) {
  std::string deck = kDeck;
  const std::string left =
      "FFLEFT  \n"
      "       1       0       1            10.0\n"
      "       2    -100       1             0.0\n";
  ASSERT_NE(deck.find(left), std::string::npos);
  deck.replace(deck.find(left), left.size(),
               left + "       3       0       1             5.0\n");
  deck.replace(deck.find("FFCTRL         2"), 16, "FFCTRL         3");
  put("model.txt", deck);
  test::RunResult r = test::run_program(RADA_EXE, "0\nmodel.txt\n1\n1\n");
  EXPECT_EQ(r.err, "");
  auto num = [](int n) {
    std::string s = std::to_string(n);
    return std::string(6, ' ') + std::string(8 - s.size(), ' ') + s + std::string(6, ' ');
  };
  const std::string table =
      "\r\n  * LAYER1   FREE FIELD RENUMBERING\r\n"
      "  LAYER   NUM.(ZQ2D)  ELEMENT NUM.(NAS)   MATERIAL NUM.(ZQ2D) MATERIAL NUM.(NAS)  \r\n"
      "  " + num(1) + num(3) + num(1) + num(2) + "\r\n"
      "  " + num(3) + num(4) + std::string(40, ' ') + "\r\n"
      "  " + num(2) + std::string(60, ' ') + "\r\n";
  const std::string list = slurp("rada_ra2ri6_vor.lst");
  ASSERT_GE(list.size(), table.size());
  EXPECT_EQ(list.substr(list.size() - table.size()), table);
}

// FFCTRL counts three right layers and the deck gives no FFRIGHT card: the
// answers that export the right side refuse the deck before any output is
// opened; the left-only answer drops the right side and converts the deck as
// it converts the deck with both sides given.
TEST_F(ExportRun, ARightSideWithoutItsRecordsIsRefusedOnlyWhenExported) {
  std::string deck = kDeck;
  deck.replace(deck.find("FFCTRL         2       2"), 24, "FFCTRL         2       3");
  deck.erase(deck.find("FFRIGHT "));
  put("model.txt", deck);
  const std::string refused =
      "  **** ERROR NO. 2700\r\n" + std::string(20, ' ') +
      "*** FEWER RECORDS THAN FFCTRL LAYERS!!!  CARD[FFRIGHT ] ***\r\n***NORMAL END***\r\n";
  const std::string question = "(8 DIGIT).\r\n";
  for (const char* answer : {"0", "2"}) {
    test::RunResult r =
        test::run_program(RADA_EXE, std::string("0\nmodel.txt\n") + answer + "\n1\n");
    ASSERT_NE(r.out.find(question), std::string::npos) << r.out;
    EXPECT_EQ(r.out.substr(r.out.find(question) + question.size()), refused) << answer;
    EXPECT_EQ(r.exit_status, 1) << answer;
    EXPECT_FALSE(std::filesystem::exists("model.nas")) << answer;
  }
  test::RunResult r = test::run_program(RADA_EXE, "0\nmodel.txt\n1\n1\n");
  EXPECT_EQ(r.exit_status, 0) << r.out;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out.find("ERROR NO."), std::string::npos) << r.out;
  const std::string bulk = slurp("model.nas");
  const std::size_t grid = bulk.find("GRID ");
  ASSERT_NE(grid, std::string::npos);
  EXPECT_EQ(bulk.substr(grid), kNodesAndElements);
}

// Nodes at -1.0E308 and 1.0E308: the free-field columns beside them would
// stand at an infinite x. The run stops at the first generated GRID with a
// message naming it and exit status 1; the bulk data ends after the last
// card written, without ENDDATA, and no neutral file is made.
TEST_F(ExportRun, AColumnAtAnInfiniteXEndsTheRun) {
  std::string deck = kDeck;
  const std::string nodes =
      "       1             0.0             0.0\n"
      "       2            10.0             0.0\n"
      "       3            10.0           -10.0\n"
      "       4             0.0           -10.0\n";
  ASSERT_NE(deck.find(nodes), std::string::npos);
  deck.replace(deck.find(nodes), nodes.size(),
               "       1        -1.0E308             0.0\n"
               "       2         1.0E308             0.0\n"
               "       3         1.0E308           -10.0\n"
               "       4        -1.0E308           -10.0\n");
  put("model.txt", deck);
  struct Case {
    const char* answer;
    std::string card, last_node;
  } cases[] = {
      {"0", "GRID*   ",
       "GRID*                  4                 -1.00000000+308  0.00000000E+00\r\n"
       "*        -1.00000000E+01                                                \r\n"},
      {"1", "GRID    ",
       "GRID           4        -1.0+308 0.0E+00-10.0000                        \r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    test::RunResult r =
        test::run_program(RADA_EXE, std::string("0\nmodel.txt\n0\n") + c.answer + "\n");
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.err, "");
    const std::string end = "  **** ERROR NO. 4201 **** NASTRAN VALUE ERROR ****\r\n" + std::string(20, ' ') +
                            "*** A VALUE OF CARD[" + c.card +
                            "] ID 5 IS NOT A FINITE NUMBER ***\r\n***NORMAL END***\r\n";
    ASSERT_GE(r.out.size(), end.size());
    EXPECT_EQ(r.out.substr(r.out.size() - end.size()), end) << r.out;
    const std::string bulk = slurp("model.nas");
    ASSERT_GE(bulk.size(), c.last_node.size());
    EXPECT_EQ(bulk.substr(bulk.size() - c.last_node.size()), c.last_node);
    EXPECT_EQ(bulk.find("ENDDATA"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("geometry.neu"));
    EXPECT_FALSE(std::filesystem::exists("model.neu"));
  }
}

}  // namespace
}  // namespace rada
