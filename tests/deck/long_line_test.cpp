// Card readers that meet a line longer than any record (1 MiB): the line is
// passed over whole, so a reader that went on would take the next line for
// the one it wanted. Each reader names the file and the line instead, and
// reads nothing after it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../support/deck_fixture.hpp"
#include "deck/card_readers.hpp"
#include "io/file_control.hpp"
#include "services/unit_numbers.hpp"

namespace rada {
namespace {

using test::f64;
using test::le32;
using test::record;

const std::string kLong(1100 * 1024, 'x');

std::string too_long(const std::string& file, int line) {
  return "  **** ERROR NO.15011 **** FILE READ ERROR ****\r\n" + std::string(20, ' ') +
         "*** FILE NAME = " + file + "  LINE " + std::to_string(line) +
         " IS LONGER THAN 1048576 CHARACTERS  IOSTAT =    39 ***\r\n";
}

// A counted card's header line with its count (A8,I8).
std::string header(const char* key, int count) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%-8s%8d\n", key, count);
  return buf;
}

class LongLine : public test::DeckTest {
 protected:
  // Reads `text` from the file "cards.txt" with `reader`, the file standing
  // for the deck itself (not a copy of it); returns the console.
  std::string read_cards(CardReader reader, const std::string& text, std::int32_t& ierr) {
    put("cards.txt", text);
    int st = -1;
    io::file_control("cards.txt", kUnitDeckCopy, 6, st);
    EXPECT_EQ(st, 0);
    model().reader.deck_file_name = "cards.txt";
    model().reader.deck_cards_from_copy = 0;
    std::int32_t binary = 0, echo = 0;
    ierr = 0;
    std::string console = console_of([&] { reader(binary, kUnitDeckCopy, echo, ierr); });
    io::close_all_units();
    return console;
  }
};

TEST_F(LongLine, EveryReaderStopsAtTheLineAndNamesIt) {
  auto bound_base = [] {
    model().reader.card_read_count[6] = 1;  // BOUND read, with 15 base nodes
    model().bound.bound_node_count[3] = 15;
    model().bound.bound_base_nodes.allocate(15);
  };
  const std::string item = "       1             0.3            18.0           5.0E4\n";
  struct Case {
    const char* what;
    CardReader reader;
    std::string text;
    int line;
    void (*before)();
  } cases[] = {
      {"the TYPE card's own line", read_type_card, "TYPE    STATIC  " + kLong + "\n", 1, nullptr},
      {"a node list's '+' line", read_bdbase_card,
       "BDBASE         1       2       3       4       5       6       7       8       9      10"
       "      11\n+" +
           kLong + "\n",
       2, +bound_base},
      {"the look for an MSOLID item's '+' line", read_msolid_card,
       header("MSOLID", 1) + item + kLong + "\n", 3, nullptr},
      {"an MBEAM item's second line", read_mbeam_card, header("MBEAM", 1) + item + kLong + "\n", 3,
       nullptr},
      {"the look for an MMATX material's '+' line", read_mmatx_card,
       header("MMATX", 1) + "       1       1       1             1.0\n" + kLong + "\n", 3,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    static const DeckModel kFresh;
    model() = kFresh;
    if (c.before != nullptr) c.before();
    std::int32_t ierr = -1;
    EXPECT_EQ(read_cards(c.reader, c.text, ierr), too_long("cards.txt", c.line));
    EXPECT_EQ(ierr, 39);
  }
}

// Items read in blocks of lines: the line after the long one is not taken
// for the item the long line stood for, nor for any later item.
TEST_F(LongLine, ManyItemsStopAtTheLongLine) {
  constexpr int n = 40000, long_item = 20000;
  std::string text = header("NODE", n);
  for (int i = 1; i <= n; ++i) {
    char line[64];
    std::snprintf(line, sizeof line, "%8d%16.1f%16.1f\n", i, i * 1.0, -i * 0.5);
    text += i == long_item ? kLong + "\n" : line;
  }
  std::int32_t ierr = -1;
  EXPECT_EQ(read_cards(read_node_card, text, ierr), too_long("cards.txt", long_item + 1));
  EXPECT_EQ(ierr, 39);
  const NodeTable& t = model().node_table;
  ASSERT_EQ(t.node_no.size(), n);
  for (int i = 1; i <= n; ++i) ASSERT_EQ(t.node_no(i), i < long_item ? i : 0) << i;
}

// A binary card stream may hold no line feed byte for over a megabyte: read
// as text it has a line too long for any record, which tells nothing about a
// stream, and the deck is read as the stream it is.
TEST_F(LongLine, ABinaryDeckWithoutLineEndsIsReadAsAStream) {
  std::string stream = record("MODE    " + le32(1)) + record("TITLE   " + kLong) +
                       record("NODE    " + le32(2)) +
                       record(le32(1) + f64(0.0) + f64(5.0) + le32(0) + le32(0)) +
                       record(le32(2) + f64(20.0) + f64(-5.0) + le32(0) + le32(0));
  ASSERT_EQ(stream.find('\n'), std::string::npos);
  put("deck.bin", stream);
  std::int32_t ierr = -1;
  EXPECT_EQ(read_deck("deck.bin", ierr), "");
  EXPECT_EQ(ierr, 0);
  ASSERT_EQ(model().ndpt, 2);
  EXPECT_EQ(model().node_table.node_x(2), 20.0);
}

}  // namespace
}  // namespace rada
