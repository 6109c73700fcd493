// The control cards TYPE, BOUND and FFCTRL and the boundary node lists.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../support/deck_fixture.hpp"
#include "io/units.hpp"

namespace rada {
namespace {

using test::f64;
using test::le32;
using test::record;

const std::string kMode = "MODE           1\n";
const std::string kIndent(20, ' ');

std::string read_error(const std::string& key) {
  return "  **** ERROR NO. 2700\r\n" + kIndent + "*** READ ERROR!!!  CARD[" + key + "] ***\r\n";
}

// A line of a keyword (A8) and integers in 8 columns each.
std::string ints(const char* key, std::vector<int> values) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%-8s", key);
  std::string line = buf;
  for (int v : values) {
    std::snprintf(buf, sizeof buf, "%8d", v);
    line += buf;
  }
  return line + "\n";
}

class ControlCards : public test::DeckTest {
 protected:
  std::string read_text(const std::string& body, std::int32_t& ierr) {
    put("deck.txt", kMode + body);
    std::string console = read_deck("deck.txt", ierr);
    io::close_all_units();
    return console;
  }
};

TEST_F(ControlCards, TypeValueAndStaticName) {
  struct Case {
    std::string line;
    double gravity;
    std::int32_t is_static, ierr;
    std::string name;
  } cases[] = {
      {"TYPE    STATIC\n", 1.0, 1, 0, "STATIC  "},
      {"TYPE    DYNAMIC              0.0\n", 1.0, 0, 0, "DYNAMIC "},
      {"TYPE    X                 5.0E-9\n", 1.0, 0, 0, "X       "},
      {"TYPE    X                   -9.8\n", -9.8, 0, 0, "X       "},
      {"TYPE    static          9.8\n", 9.8, 0, 0, "static  "},
      {"TYPE     STATIC         9.8\n", 9.8, 0, 0, " STATIC "},
      {"TYPE    STATIC          abc\n", 1.0, 1, 2700, "STATIC  "},
  };
  for (const Case& c : cases) {
    static const DeckModel kFresh;
    model() = kFresh;
    std::int32_t ierr = -1;
    std::string console = read_text(c.line, ierr);
    EXPECT_EQ(console, c.ierr ? read_error("TYPE    ") : "") << c.line;
    EXPECT_EQ(ierr, c.ierr) << c.line;
    EXPECT_EQ(model().type.type_gravity, c.gravity) << c.line;
    EXPECT_EQ(model().type.type_static, c.is_static) << c.line;
    EXPECT_EQ(model().type.type_name, c.name) << c.line;
  }
  std::int32_t ierr = -1;
  EXPECT_EQ(read_text("TYPE    STATIC\nTYPE    OTHER\n", ierr),
            "  **** ERROR NO.UNKNOWN\r\n" + kIndent +
                "*** CARD REPETITION ERROR!!!  CARD[TYPE    ] ***\r\n");
  EXPECT_EQ(ierr, 2710);
  EXPECT_EQ(model().type.type_name, "STATIC  ");
}

TEST_F(ControlCards, BoundClampsTextValuesOnlyAndFfctrlDefaults) {
  std::int32_t ierr = -1;
  // Layers without layer cards: the values are stored, and each side is
  // noted as short of its layer card's records (the road refuses it).
  EXPECT_EQ(read_text(ints("BOUND", {5, -1, 3, 2, 2, -4}) + "FFCTRL         3       3\n", ierr),
            "");
  EXPECT_EQ(ierr, 0);
  const DeckModel& m = model();
  EXPECT_EQ(m.reader.short_layer_card, (std::array<std::string, 2>{"FFLEFT  ", "FFRIGHT "}));
  EXPECT_EQ(m.bound.bound_type, (std::array<std::int32_t, 4>{0, 0, 0, 1}));
  EXPECT_EQ(m.bound.bound_node_count, (std::array<std::int32_t, 4>{0, 2, 2, -4}));
  EXPECT_EQ(m.bound.bound_left_nodes.cols(), 2);
  EXPECT_EQ(m.bound.bound_base_nodes.size(), 0);
  EXPECT_EQ(m.ffctrl.layer1, 3);
  EXPECT_EQ(m.ffctrl.ffctrl_col25, 0);
  EXPECT_EQ(m.ffctrl.ffctrl_col33, 1);
  EXPECT_EQ(m.ffctrl.ffctrl_col41, 0.0);
  EXPECT_EQ(m.ffctrl.ffctrl_col49, 0);
  EXPECT_EQ(m.ffctrl.ffctrl_col57, 50);

  EXPECT_EQ(read_text("FFCTRL         0       0       7       2    -0.5       3       0\n", ierr),
            "");
  EXPECT_EQ(m.ffctrl.ffctrl_col25, 7);
  EXPECT_EQ(m.ffctrl.ffctrl_col33, 2);
  EXPECT_EQ(m.ffctrl.ffctrl_col41, 5.0);
  EXPECT_EQ(m.ffctrl.ffctrl_col49, 0);
  EXPECT_EQ(m.ffctrl.ffctrl_col57, 50);
  EXPECT_EQ(read_text("FFCTRL         0       0       7       5     2.5       2      60\n", ierr),
            "");
  EXPECT_EQ(m.ffctrl.ffctrl_col33, 1);
  EXPECT_EQ(m.ffctrl.ffctrl_col41, 2.5);
  EXPECT_EQ(m.ffctrl.ffctrl_col49, 2);
  EXPECT_EQ(m.ffctrl.ffctrl_col57, 60);

  // The same BOUND values in a binary record stay as read.
  put("deck.bin", record("MODE    " + le32(1)) + record("BOUND   " + le32(5) + le32(-1) + le32(3) +
                                                        le32(0) + le32(0) + le32(1)));
  EXPECT_EQ(read_deck("deck.bin", ierr), "");
  EXPECT_EQ(m.bound.bound_type, (std::array<std::int32_t, 4>{0, 5, -1, 3}));
}

TEST_F(ControlCards, NodeListsFillTheirRows) {
  std::vector<int> left(12), ff(12), base{7, 8, 9};
  for (int k = 0; k < 12; ++k) left[k] = 100 + k, ff[k] = 200 + k;
  std::vector<int> first(left.begin(), left.begin() + 11), ff_first(ff.begin(), ff.begin() + 11);
  std::int32_t ierr = -1;
  // BDFFL before BDFEML, and a "+" line with text in columns 2-8.
  EXPECT_EQ(read_text(ints("BOUND", {1, 1, 1, 12, 0, 3}) + ints("BDFFL", ff_first) +
                          ints("+", {ff[11]}) + ints("BDFEML", first) + ints("+more", {left[11]}) +
                          ints("BDBASE", base) + ints("BDFEMR", {}) + "TYPE    STATIC\n",
                      ierr),
            "");
  EXPECT_EQ(ierr, 0);
  DeckModel& m = model();
  EXPECT_EQ(m.bound.bound_left_nodes(1, 12), 111);
  EXPECT_EQ(m.bound.bound_left_nodes(2, 1), 200);
  EXPECT_EQ(m.bound.bound_left_nodes(2, 12), 211);
  EXPECT_EQ(m.bound.bound_base_nodes(3), 9);
  EXPECT_EQ(m.type.type_static, 1);  // the empty right list took its keyword line only
}

TEST_F(ControlCards, NodeListErrors) {
  std::vector<int> forty(40);
  for (int k = 0; k < 40; ++k) forty[k] = k + 1;
  auto chunk = [&](int j) {
    return std::vector<int>(forty.begin() + 11 * j, forty.begin() + std::min(40, 11 * j + 11));
  };
  std::int32_t ierr = -1;
  // The third line lacks its "+": all four are read, one message names the card.
  EXPECT_EQ(read_text(ints("BOUND", {1, 1, 1, 40, 0, 0}) + ints("BDFEML", chunk(0)) +
                          ints("+", chunk(1)) + ints(" ", chunk(2)) + ints("+", chunk(3)),
                      ierr),
            read_error("BDFEML  "));
  EXPECT_EQ(ierr, 2700);
  EXPECT_EQ(model().bound.bound_left_nodes(1, 40), 40);
  // A number line that does not read.
  EXPECT_EQ(read_text(ints("BOUND", {1, 1, 1, 0, 0, 2}) + "BDBASE         1       x\n", ierr),
            read_error("BDBASE  "));
  // Without BOUND before it the card has no list to fill.
  EXPECT_EQ(read_text(ints("BDBASE", {1, 2}), ierr), read_error("BDBASE  "));
  EXPECT_EQ(ierr, 2700);

  // Binary: one record with the whole list; an empty list holds the keyword alone.
  put("deck.bin",
      record("MODE    " + le32(1)) +
          record("BOUND   " + le32(1) + le32(1) + le32(1) + le32(2) + le32(0) + le32(0)) +
          record("BDFFL   " + le32(5) + le32(6)) + record("BDFEMR  "));
  EXPECT_EQ(read_deck("deck.bin", ierr), "");
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(model().bound.bound_left_nodes(2, 2), 6);
}

// A list takes as many lines as its length needs, eleven numbers to a line:
// not the lines a writer meant. A list split as NASTRAN cards are split
// (the example of the deck page) reads its first line as the whole list,
// blanks as zeros, and leaves the "+" line to the card loop, which passes
// over it: the TYPE card after it is still read.
TEST_F(ControlCards, ANodeListTakesItsLinesFromItsLength) {
  const std::vector<int> eleven{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  std::vector<int> twelve = eleven;
  twelve.push_back(12);
  struct Case {
    const char* what;
    int length;
    std::string lines;
    std::vector<int> list;  // as the list reads
    bool read_on;           // the deck is read to its end
  } cases[] = {
      {"eight on one line", 8, ints("BDBASE", {9, 10, 11, 12, 13, 14, 15, 16}),
       {9, 10, 11, 12, 13, 14, 15, 16}, true},
      {"four and four on a \"+\" line", 8,
       ints("BDBASE", {9, 10, 11, 12}) + ints("+", {13, 14, 15, 16}), {9, 10, 11, 12, 0, 0, 0, 0},
       true},
      {"eleven and one on a \"+\" line", 12, ints("BDBASE", eleven) + ints("+", {12}), twelve,
       true},
      {"numbers past the length", 3, ints("BDBASE", {1, 2, 3, 4}), {1, 2, 3}, true},
      {"twelve on one line", 12, ints("BDBASE", twelve), {}, false},
  };
  for (const Case& c : cases) {
    static const DeckModel kFresh;
    model() = kFresh;
    std::int32_t ierr = -1;
    const std::string console =
        read_text(ints("BOUND", {0, 0, 1, 0, 0, c.length}) + c.lines + "TYPE    STATIC\n", ierr);
    EXPECT_EQ(console, c.read_on ? "" : read_error("BDBASE  ")) << c.what;
    EXPECT_EQ(ierr, c.read_on ? 0 : 2700) << c.what;
    EXPECT_EQ(model().type.type_static, c.read_on ? 1 : 0) << c.what;
    if (!c.read_on) continue;
    const BoundData& b = model().bound;
    ASSERT_EQ(b.bound_base_nodes.size(), c.length) << c.what;
    std::vector<int> list;
    for (int k = 1; k <= c.length; ++k) list.push_back(b.bound_base_nodes(k));
    EXPECT_EQ(list, c.list) << c.what;
  }
}

TEST_F(ControlCards, ListLengthsBeyondTheDeckClaimNoMoreThanTheDeckCanFill) {
  // Lengths of a hundred million: the lists get the room that
  // the rest of the deck could fill (eleven numbers to a line of at least
  // one byte: the BDFEMR line of 48 columns and its line end leave room for
  // 11 x 51), the lengths stay as read, and the deck without the cards of
  // those lists reads.
  std::int32_t ierr = -1;
  EXPECT_EQ(
      read_text(ints("BOUND", {1, 1, 1, 99999999, 5, 99999999}) + ints("BDFEMR", {1, 2, 3, 4, 5}),
                ierr),
      "");
  EXPECT_EQ(ierr, 0);
  DeckModel& m = model();
  EXPECT_EQ(m.bound.bound_node_count, (std::array<std::int32_t, 4>{0, 99999999, 5, 99999999}));
  EXPECT_LE(m.bound.bound_left_nodes.cols(), 11 * 51);
  EXPECT_LE(m.bound.bound_base_nodes.size(), 11 * 51);
  EXPECT_EQ(m.bound.bound_right_nodes.cols(), 5);
  EXPECT_EQ(m.bound.bound_right_nodes(1, 5), 5);

  // Such a list's card meets the end of the deck: one message, at once.
  EXPECT_EQ(
      read_text(ints("BOUND", {1, 1, 1, 0, 0, 99999999}) + ints("BDBASE", {1, 2}) + ints("+", {3}),
                ierr),
      read_error("BDBASE  "));
  EXPECT_EQ(ierr, 2700);
  EXPECT_EQ(model().bound.bound_base_nodes(12), 3);

  // Binary: four bytes a number, in records of the rest of the file.
  put("deck.bin",
      record("MODE    " + le32(1)) +
          record("BOUND   " + le32(1) + le32(1) + le32(1) + le32(2147483647) + le32(0) + le32(0)) +
          record("BDFEML  " + le32(5) + le32(6)));
  EXPECT_EQ(read_deck("deck.bin", ierr), read_error("BDFEML  "));
  EXPECT_EQ(ierr, 2700);
  EXPECT_LE(model().bound.bound_left_nodes.cols(), 24 / 4 + 1);  // the BDFEML record
  EXPECT_EQ(model().bound.bound_left_nodes(1, 2), 6);
}

}  // namespace
}  // namespace rada
