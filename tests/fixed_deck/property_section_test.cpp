// The passed-over section and the property section of an old deck, in the
// plain and the CURV50 forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "old_deck_fixture.hpp"

namespace rada {
namespace {

using test::card;
using test::counts_card;
using test::ints;
using test::OldDeck;
using test::pad;
using test::reals;

using Records = std::vector<std::string>;

// Eleven values of five columns.
std::string eleven(double first) {
  std::string line;
  for (int k = 0; k < 11; ++k) line += test::right(std::to_string(int(first) + k) + ".", 5);
  return line + "\n";
}

class PropertySection : public test::OldDeckTest {};

TEST_F(PropertySection, PlainFormAfterThePassedOverSection) {
  OldDeck d;
  d.counts = counts_card({0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0});
  d.masctrl = card({{6, "    2"}});
  const std::string long_name = "A NAME OF MORE THAN FORTY CHARACTERS, CUT AT FORTY";
  // The passed-over section: a heading card and two more.
  d.properties = "PROPERTY CURVES, OLD FORM\n  not read\n  NOR THIS\n" + std::string("PROPERTY\n") +
                 "   -3" + long_name + "\n" + eleven(1) + eleven(20) + "   12SHORT\n" + eleven(40) +
                 eleven(60);
  Records r = translated(d);
  EXPECT_EQ(last_ierr, 0);
  const Records first_list = {
      reals({-4.0, -3.5, -3.0, -2.5, -2.0, -1.5, -1.0, -0.5, 0.0, 0.5, 1.0})};
  EXPECT_EQ(after(r, "OPCTRL  ", 9),
            (Records{"PROPERTY" + ints({2}),
                     // The number's magnitude, 11 values, list kind 1, 40 columns of name.
                     ints({3, 11, 1}) + long_name.substr(0, 40) + ints({0, 0}), first_list[0],
                     reals({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
                     reals({20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}),
                     ints({12, 11, 1}) + pad("SHORT", 40) + ints({0, 0}), first_list[0],
                     reals({40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50}),
                     reals({60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70})}));
}

TEST_F(PropertySection, Curv50FormWithItsOwnValueCounts) {
  // Ten values take two lines per list; none takes one line and writes no
  // list record.
  std::string eight, two;
  for (int k = 1; k <= 8; ++k) eight += test::right(std::to_string(k) + ".5", 10);
  two = test::right("9.5", 10) + test::right("10.5", 10);
  const Records ten = {reals({1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5})};
  struct Case {
    std::string options, entries;
    Records records;
  } cases[] = {
      {"C CURV50 VERSION\n",
       card({{1, "    4"}, {6, "CURVE TEN"}, {78, " 10"}}) + eight + "\n" + two + "\n" + eight +
           "\n" + two + "\n" + eight + "\n" + two + "\n" + card({{1, "    5"}, {6, "NONE"}}) +
           "\n\n\n",
       {ints({4, 10, 0}) + pad("CURVE TEN", 40) + ints({0, 0}), ten[0], ten[0], ten[0],
        ints({5, 0, 0}) + pad("NONE", 40) + ints({0, 0})}},
      // With ZQ2DJB the number takes columns 1-8 and the name starts in 9.
      {"C CURV50 VERSION\nC ZQ2DJB VERSION\n",
       card({{1, "  123456"}, {9, "CURVE TEN"}, {78, " 10"}}) + eight + "\n" + two + "\n" + eight +
           "\n" + two + "\n" + eight + "\n" + two + "\n" + card({{1, "      -5"}, {9, "NONE"}}) +
           "\n\n\n",
       {ints({123456, 10, 0}) + pad("CURVE TEN", 40) + ints({0, 0}), ten[0], ten[0], ten[0],
        ints({5, 0, 0}) + pad("NONE", 40) + ints({0, 0})}},
  };
  for (const Case& c : cases) {
    OldDeck d;
    d.options = c.options;
    d.masctrl = card({{6, "    2"}});
    d.properties = "PROPERTY\n" + c.entries;
    d.nodes = "NODAL POINTS AFTER THE PROPERTIES\n";
    d.bound = card({{1, "    0"}});
    Records r = translated(d);
    EXPECT_EQ(last_ierr, 0);
    Records got = after(r, "PROPERTY", c.records.size() + 1);
    ASSERT_FALSE(got.empty()) << c.options;
    EXPECT_EQ(got.back().substr(0, 8), "NODE    ") << c.options;  // nothing after the last entry
    got.pop_back();
    EXPECT_EQ(got, c.records) << c.options;
    for (const std::string& rec : r) EXPECT_GE(rec.size(), 8u) << c.options;
  }
}

}  // namespace
}  // namespace rada
