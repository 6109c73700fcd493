// The boundary node lists of an old deck: sixteen numbers a card, each list
// on cards of its own, one record per list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "old_deck_fixture.hpp"

namespace rada {
namespace {

using test::card;
using test::ints;
using test::OldDeck;

// Node numbers first..last, five columns each, sixteen to a card.
std::string list_cards(int first, int last) {
  std::string cards, line;
  for (int n = first; n <= last; ++n) {
    std::string field = std::to_string(n);
    line += std::string(5 - field.size(), ' ') + field;
    if (line.size() == 80 || n == last) {
      cards += line + "\n";
      line.clear();
    }
  }
  return cards;
}

std::string numbers(int first, int last) {
  std::string s;
  for (int n = first; n <= last; ++n) s += test::le32(n);
  return s;
}

class BoundaryLists : public test::OldDeckTest {};

TEST_F(BoundaryLists, EachListIsOneRecordOfItsLength) {
  struct Case {
    std::string lengths;  // BOUND columns 26-40
    std::string lists;
    std::vector<std::string> records;  // after OPCTRL value cards, before PROPCTRL
  } cases[] = {
      {card({{26, "   16"}}),
       list_cards(1, 16) + list_cards(21, 36),
       {"BDFEML  " + numbers(1, 16), "BDFFL   " + numbers(21, 36)}},
      // Seventeen take a second card holding one number in columns 1-5.
      {card({{26, "   17"}}),
       list_cards(1, 17) + list_cards(21, 37),
       {"BDFEML  " + numbers(1, 17), "BDFFL   " + numbers(21, 37)}},
      {card({{26, "    0"}, {31, "    5"}}),
       list_cards(1, 5) + list_cards(6, 10),
       {"BDFEMR  " + numbers(1, 5), "BDFFR   " + numbers(6, 10)}},
      {card({{26, "    2"}, {31, "    1"}, {36, "    3"}}),
       list_cards(1, 2) + list_cards(3, 4) + list_cards(5, 5) + list_cards(6, 6) + list_cards(7, 9),
       {"BDFEML  " + numbers(1, 2), "BDFFL   " + numbers(3, 4), "BDFEMR  " + numbers(5, 5),
        "BDFFR   " + numbers(6, 6), "BDBASE  " + numbers(7, 9)}},
      // Columns past the list's length are not read; a blank field is node 0.
      {card({{36, "    3"}}),
       card({{1, "    7"}, {11, "    9"}, {16, "  abc"}}),
       {"BDBASE  " + ints({7, 0, 9})}},
      {"\n", "", {}},
  };
  for (const Case& c : cases) {
    OldDeck deck;
    deck.bound = c.lengths;
    deck.lists = c.lists;
    std::int32_t ierr = 0;
    std::string console = translate(deck, ierr);
    EXPECT_EQ(console.find("ERROR"), std::string::npos) << c.lengths << console;
    std::vector<std::string> r = stream();
    std::vector<std::string> got;
    bool in_lists = false;
    for (const std::string& rec : r) {
      if (rec.compare(0, 8, "PROPCTRL") == 0) break;
      if (in_lists) got.push_back(rec);
      if (rec.compare(0, 8, "FRQCTRL ") == 0) in_lists = true;
    }
    EXPECT_EQ(got, c.records) << c.lengths;
    io::close_all_units();
  }
}

TEST_F(BoundaryLists, AListCardThatDoesNotHoldNumbersIsRefused) {
  OldDeck deck;
  deck.bound = card({{26, "    2"}});
  deck.lists = card({{1, "    1"}, {6, "  2.0"}}) + card({{1, "    3"}, {6, "    4"}});
  std::int32_t ierr = 0;
  EXPECT_EQ(translate(deck, ierr), test::convert_error(1001) + "    1  2.0\r\n");
  EXPECT_EQ(ierr, 1001);
  EXPECT_EQ(record_of(stream(), "BDFEML  "), "");
}

}  // namespace
}  // namespace rada
