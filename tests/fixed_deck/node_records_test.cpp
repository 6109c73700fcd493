// The node table of an old deck (generation runs, node codes, masses, input
// points) and the node records made from it: MPC, NODE, CMASS and IPPONT.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "old_deck_fixture.hpp"

namespace rada {
namespace {

using test::card;
using test::counts_card;
using test::element_card;
using test::ints;
using test::node_card;
using test::OldDeck;
using test::reals;

using Records = std::vector<std::string>;

// The expected item for one node: its number as a 4-byte integer, x and z as 8-byte reals, then
// its fix code and a trailing zero integer.
std::string node_record(std::int32_t no, double x, double z, std::int32_t fix) {
  return ints({no}) + reals({x, z}) + ints({fix, 0});
}

// Adds no state of its own; `translated`, `record_of`, `after` and `last_ierr` come from
// `OldDeckTest`.
class NodeRecords : public test::OldDeckTest {};

// Node 10 carries generation flag 1, so nodes 11-13 are filled in on the way to node 14. Each step
// adds (4.0 - 0.0) / 4 = 1.0 to x and (-8.0 - 0.0) / 4 = -2.0 to z. That gives node 11 at (1.0,
// -2.0) and node 13 at (3.0, -6.0).
TEST_F(NodeRecords, RunsCodesAndMasses) {
  struct Case {
    std::string options, unit_code;
    std::int32_t fix3, fix1;  // node codes 3 and 1
    double s;                 // unit factors 1 and 5
    std::string mass24;       // the CMASS item of the node of code 1
  } cases[] = {
      {"", "1", 13, 1, 1.0, ints({24}) + reals({3.0, 0.0, 3.0, 0.0, 0.0, 0.0})},
      {"C ZQ2DSH VERSION\n", "1", 123, 12, 1.0, ints({24}) + reals({0.0, 3.0, 0.0, 0.0, 0.0, 0.0})},
      // Unit code 5 with a gravity of 2.0: masses times 1/2.
      {"", "5", 13, 1, 0.5, ints({24}) + reals({1.5, 0.0, 1.5, 0.0, 0.0, 0.0})},
  };
  // Each case builds a fresh deck, so no case sees another's records or status.
  for (const Case& c : cases) {
    OldDeck d;
    d.options = c.options;
    // The type word goes in column 1, the unit code in column 61 and the gravity in column 66.
    // With code 5 and gravity 2.0 the masses are scaled by 1 / 2.0 = 0.5.
    d.type = card({{1, "FREQ"}, {61, "    " + c.unit_code}, {66, "       2.0"}});
    // The table holds 11 nodes: 10-14 from the run, then 20, 22, 21, 23, 24 and 30. That number
    // reappears as the NODE header below.
    d.bound = card({{1, "   11"}});
    d.nodes = "NODAL POINTS\n" + node_card(10, "0.0", "0.0", 0, "", 1) +
              node_card(14, "4.0", "-8.0", 7) + node_card(20, "1.5", "2.5", 3) +
              // A code outside the table repeats the card before it.
              node_card(22, "", "", 9) + node_card(21, "", "", 4, "2.5") +
              node_card(23, "", "", 5, "1.0") + node_card(24, "", "", 1, "3.0") +
              node_card(30, "", "", 2);
    Records r = translated(d);
    EXPECT_EQ(last_ierr, 0) << c.options << c.unit_code;
    // Node 22 takes node 20's fix code (c.fix3), yet its own blank coordinates stay 0.0. The
    // records keep card order, so 22 comes before 21.
    EXPECT_EQ(after(r, "NODE    ", 11),
              (Records{node_record(10, 0.0, 0.0, 0), node_record(11, 1.0, -2.0, 0),
                       node_record(12, 2.0, -4.0, 0), node_record(13, 3.0, -6.0, 0),
                       node_record(14, 4.0, -8.0, 0), node_record(20, 1.5, 2.5, c.fix3),
                       node_record(22, 0.0, 0.0, c.fix3), node_record(21, 0.0, 0.0, 0),
                       node_record(23, 0.0, 0.0, 5), node_record(24, 0.0, 0.0, c.fix1),
                       node_record(30, 0.0, 0.0, 3)}))
        << c.options << c.unit_code;
    EXPECT_EQ(record_of(r, "NODE    "), "NODE    " + ints({11}));
    // Only nodes 21, 23 and 24 give a mass, so three CMASS items follow the header.
    EXPECT_EQ(record_of(r, "CMASS   "), "CMASS   " + ints({3}));
    // Codes 4 and 5: a rotational inertia, times unit factor 5.
    EXPECT_EQ(after(r, "CMASS   ", 3),
              (Records{ints({21}) + reals({0.0, 0.0, 0.0, 0.0, 2.5 * c.s, 0.0}),
                       ints({23}) + reals({0.0, 0.0, 0.0, 0.0, 1.0 * c.s, 0.0}), c.mass24}))
        << c.options << c.unit_code;
  }
}

// Node 1's code 9 has no card before it to repeat, and the expected fix code is 0. Node 2's run to
// node 4 also interpolates both masses. Node 3, halfway, gets (1.0 + 3.0) / 2 = 2.0 and (2.0 +
// 6.0) / 2 = 4.0.
TEST_F(NodeRecords, TwoMassLayoutAndAFirstCodeOutsideTheTable) {
  OldDeck d;
  d.options = "C M-XYIN VERSION\n";
  d.bound = card({{1, "    4"}});
  // Masses 1 and 2 in columns 31-50, the generation flag in 66-70.
  d.nodes =
      "NODAL POINTS\n" + card({{1, "    1"}, {26, "    9"}, {41, "       2.0"}}) +
      card({{1, "    2"}, {31, "       1.0"}, {41, "       2.0"}, {66, "    1"}}) +
      card(
          {{1, "    4"}, {6, "       2.0"}, {26, "    3"}, {31, "       3.0"}, {41, "       6.0"}});
  Records r = translated(d);
  EXPECT_EQ(last_ierr, 0);
  EXPECT_EQ(after(r, "NODE    ", 4),
            (Records{node_record(1, 0.0, 0.0, 0), node_record(2, 0.0, 0.0, 0),
                     node_record(3, 1.0, 0.0, 0), node_record(4, 2.0, 0.0, 0)}));
  // Mass 1 lands in the first slot of the item and mass 2 in the third; node 1 gives only mass 2.
  EXPECT_EQ(after(r, "CMASS   ", 4), (Records{ints({1}) + reals({0.0, 0.0, 2.0, 0.0, 0.0, 0.0}),
                                              ints({2}) + reals({1.0, 0.0, 2.0, 0.0, 0.0, 0.0}),
                                              ints({3}) + reals({2.0, 0.0, 4.0, 0.0, 0.0, 0.0}),
                                              ints({4}) + reals({3.0, 0.0, 6.0, 0.0, 0.0, 0.0})}));
}

// Both end cards are refused. Node 8 lies below the start at 10. Node 13 would make 10-13 four
// nodes, one more than the table size of 3. Each refusal prints the 1001 line, echoes the end card
// and writes no NODE record.
TEST_F(NodeRecords, RunsThatLeaveTheTableAreRefused) {
  const std::string start = node_card(10, "0.0", "0.0", 0, "", 1);
  for (const std::string& end : {node_card(8, "2.0", "0.0"), node_card(13, "3.0", "0.0")}) {
    OldDeck d;
    d.bound = card({{1, "    3"}});
    d.nodes = "NODAL POINTS\n" + start + end;
    Records r = translated(d, test::convert_error(1001) + test::echo(end));
    EXPECT_EQ(last_ierr, 1001) << end;
    EXPECT_EQ(record_of(r, "NODE    "), "") << end;
  }
  // A run of no node uses up its end card.
  OldDeck d;
  d.bound = card({{1, "    2"}});
  d.nodes = "NODAL POINTS\n" + node_card(10, "0.0", "0.0", 0, "", 1) + node_card(10, "5.0", "0.0") +
            node_card(11, "1.0", "0.0");
  Records r = translated(d);
  EXPECT_EQ(after(r, "NODE    ", 2),
            (Records{node_record(10, 0.0, 0.0, 0), node_record(11, 1.0, 0.0, 0)}));
}

// Each kept pair gives three MPC items, one per direction 1-3, as (dependent, direction,
// independent, direction).
TEST_F(NodeRecords, MpcPairsTieTheirSecondNodes) {
  OldDeck d;
  d.counts = counts_card({0, 2, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
  d.bound = card({{1, "    6"}});
  d.elements = "ELEMENT\n" +
               // The first element's pairs are kept without a test, even the same
               // pair twice.
               element_card(1, {1, 2, 1, 2}, -2, {"0.5"}) + "\n" +
               element_card(2, {1, 2, 3, 4}, -2, {"0.5"}) + "\n" +
               element_card(3, {2, 5, 3, 4}, -8, {}) +
               // Rotational spring nodes not tied by a pair: 13.
               element_card(4, {0, 6, 0, 4}, -4, {"0.5"});
  d.nodes = "NODAL POINTS\n" + node_card(1, "", "", 3) + node_card(2, "", "", 0) +
            node_card(3, "", "", 1) + node_card(4, "", "", 5) + node_card(5, "", "", 0) +
            node_card(6, "", "", 0);
  Records r = translated(d);
  EXPECT_EQ(last_ierr, 0);
  // Twelve items means four pairs. Both 1-2 pairs of element 1 are kept. Element 2's 1-2 and
  // element 3's 3-4 add nothing, as those pairs are already tied. Element 4 adds no MPC item.
  EXPECT_EQ(record_of(r, "MPC     "), "MPC     " + ints({12}));
  EXPECT_EQ(
      after(r, "MPC     ", 12),
      (Records{ints({2, 1, 1, 1}), ints({2, 2, 1, 2}), ints({2, 3, 1, 3}), ints({2, 1, 1, 1}),
               ints({2, 2, 1, 2}), ints({2, 3, 1, 3}), ints({4, 1, 3, 1}), ints({4, 2, 3, 2}),
               ints({4, 3, 3, 3}), ints({5, 1, 2, 1}), ints({5, 2, 2, 2}), ints({5, 3, 2, 3})}));
  // 1 (13) ties 2 (0): 123; 3 (1) ties 4 (5): 125; 2, now 123, ties 5: as it
  // was. 4 is tied, 6 is not.
  EXPECT_EQ(after(r, "NODE    ", 6),
            (Records{node_record(1, 0.0, 0.0, 13), node_record(2, 0.0, 0.0, 123),
                     node_record(3, 0.0, 0.0, 1), node_record(4, 0.0, 0.0, 125),
                     node_record(5, 0.0, 0.0, 0), node_record(6, 0.0, 0.0, 13)}));
}

// Every case expects status 1001 and a message naming the missing node 9. The table holds only
// nodes 1-3, from the run 1 to 3.
TEST_F(NodeRecords, NodesMissingFromTheTableAreRefused) {
  // Builds one expected console: the catalogue line of 1001, then the message indented 20 blanks
  // and ended by CR LF.
  auto line = [](const std::string& text) {
    return test::convert_error(1001) + std::string(20, ' ') + text + "\r\n";
  };
  struct Case {
    std::vector<std::int32_t> counts;
    std::string elements, console;
  } cases[] = {
      {{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       element_card(7, {1, 2, 3, 9}, -2, {"0.5"}) + "\n",
       line("*** NODE [9] OF ELEMENT [7] IS NOT IN THE NODE TABLE ***")},
      {{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       element_card(8, {0, 9, 0, 1}, -4, {"0.5"}),
       line("*** NODE [9] OF SPRING [8] IS NOT IN THE NODE TABLE ***")},
      // A translational spring that needs its length.
      {{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       element_card(6, {1, 0, 9, 0}, -3, {"0.5"}) + "       1.0\n",
       line("*** NODE [9] OF SPRING [6] IS NOT IN THE NODE TABLE ***")},
  };
  // Only the status is checked here; `translated` itself checks the console against c.console.
  for (const Case& c : cases) {
    OldDeck d;
    d.counts = counts_card(c.counts);
    d.bound = card({{1, "    3"}});
    d.elements = "ELEMENT\n" + c.elements;
    d.nodes = "NODAL POINTS\n" + node_card(1, "0.0", "0.0", 0, "", 1) + node_card(3, "2.0", "0.0");
    translated(d, c.console);
    EXPECT_EQ(last_ierr, 1001) << c.elements;
  }
}

// Nodes 2 and 5 are the input points. A value in column 11 of the second wave card asks for
// direction 1, and one in column 21 asks for direction 3. Each item is (sequence number, node,
// direction).
TEST_F(NodeRecords, InputPointsByTypeWord) {
  // Nodes 1-5; codes 200 on 2 (with a run to 3, whose node is no input
  // point) and 202 on 5.
  const std::string nodes = "NODAL POINTS\n" + node_card(1, "", "") +
                            node_card(2, "", "", 200, "", 1) + node_card(3, "", "") +
                            node_card(4, "", "") + node_card(5, "", "", 202);
  // An empty `ippont` means the stream must hold no IPPONT record at all.
  struct Case {
    std::string type, inpwv, nodes;
    std::vector<std::string> ippont;  // header and items; empty: no record
  } cases[] = {
      {"SFRC",
       "\n" + card({{11, "       1.0"}, {21, "       1.0"}}),
       nodes,
       {"IPPONT  " + ints({4}), ints({1, 2, 1}), ints({2, 2, 3}), ints({3, 5, 1}),
        ints({4, 5, 3})}},
      {"SFRC",
       "\n" + card({{21, "       1.0"}}),
       nodes,
       {"IPPONT  " + ints({2}), ints({1, 2, 3}), ints({2, 5, 3})}},
      {"SFRC", "\n\n", nodes, {"IPPONT  " + ints({0})}},
      // No input point: the last node of the table stands in.
      {"SFRC",
       "\n" + card({{11, "       1.0"}}),
       "NODAL POINTS\n" + node_card(7, "", "", 0, "", 1) + node_card(11, "", ""),
       {"IPPONT  " + ints({1}), ints({1, 11, 1})}},
      {"SFRC",
       "\n\n",
       "NODAL POINTS\n" + node_card(7, "", "", 0, "", 1) + node_card(11, "", ""),
       {}},
      {"IMPD",
       card({{21, "    2"}}) + "\n",
       nodes,
       {"IPPONT  " + ints({2}), ints({1, 2, 0}), ints({2, 5, 0})}},
      // m = 5: the last two nodes, two items each; the header says 5.
      {"MFRC",
       card({{16, "    5"}}) + "\n",
       nodes,
       {"IPPONT  " + ints({5}), ints({1, 4, 1}), ints({2, 4, 3}), ints({3, 5, 1}),
        ints({4, 5, 3})}},
      {"FREQ", "\n\n", nodes, {}},
  };
  for (const Case& c : cases) {
    OldDeck d;
    // The unit code is 1 and the gravity field is blank.
    d.type = card({{1, c.type}, {61, "    1"}});
    d.inpwv = c.inpwv;
    // The node count is 5, and it is set the same for every case. This holds even for the two-node
    // table of nodes 7 and 11.
    d.bound = card({{1, "    5"}});
    d.nodes = c.nodes;
    Records r = translated(d);
    EXPECT_EQ(last_ierr, 0) << c.type << c.inpwv;
    Records got;
    bool in = false;
    // The collection runs from the IPPONT header to the end of the stream. The comparison
    // therefore also requires that nothing else is written after the items.
    for (const std::string& rec : r) {
      if (rec.compare(0, 8, "IPPONT  ") == 0) in = true;
      if (in) got.push_back(rec);
    }
    EXPECT_EQ(got, c.ippont) << c.type << c.inpwv;
  }
}

// Both decks are refused with 1001, and the offending wave card is echoed without its trailing
// blanks.
TEST_F(NodeRecords, InputPointsWithoutTheirNodesAreRefused) {
  struct Case {
    std::string type, inpwv, nodes, card;
  } cases[] = {
      // m = 8 wants the last four nodes of a table of three.
      {"MFRC", card({{16, "    8"}}) + "\n",
       "NODAL POINTS\n" + node_card(1, "", "", 0, "", 1) + node_card(3, "", ""),
       card({{16, "    8"}})},
      // No input point and no node to stand in.
      {"SFRC", "\n" + card({{11, "       1.0"}}), "", card({{11, "       1.0"}})},
  };
  for (const Case& c : cases) {
    OldDeck d;
    d.type = card({{1, c.type}, {61, "    1"}});
    d.inpwv = c.inpwv;
    // The node count is 0 when the deck has no node table, else 3 for nodes 1-3.
    d.bound = card({{1, c.nodes.empty() ? "    0" : "    3"}});
    d.nodes = c.nodes;
    translated(d, test::convert_error(1001) + test::echo(c.card));
    EXPECT_EQ(last_ierr, 1001) << c.type;
  }
}

}  // namespace
}  // namespace rada
