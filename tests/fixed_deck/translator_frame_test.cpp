// The frame of a translation: option lines, the CONTROL and MODE cards, the
// first records, and the merge lines that name an earlier job.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "old_deck_fixture.hpp"

namespace rada {
namespace {

using test::card;
using test::ints;
using test::OldDeck;
using test::pad;
using test::reals;

const std::string kBlank64(64, ' ');
const std::string k1004 = test::convert_error(1004);

std::string output_record(std::initializer_list<std::int32_t> values) {
  return "OUTPUT  " + ints(values);
}

class TranslatorFrame : public test::OldDeckTest {};

// A deck of blank control cards: every default of the control cards shows.
TEST_F(TranslatorFrame, BlankControlCardsGiveTheirDefaultsInOrder) {
  std::int32_t ierr = 0;
  std::string console = translate(OldDeck{}, ierr);
  EXPECT_EQ(console.find("ERROR"), std::string::npos) << console;
  const std::vector<std::string> expected = {
      output_record({0, 0, 0, 0, 1, 0, 1, 0, 0, 0}),
      "MODE    " + ints({1}) + kBlank64,
      "CMPLXG  " + ints({0}),
      "RDMBASE " + ints({0}),
      "TYPE    SFRC    " + reals({9.8}),
      "TITLE   " + pad("OLD DECK", 88),
      "BOUND   " + ints({0, 0, 0, 0, 0, 0}),
      "MASCTRL " + reals({0.5}),
      "TRAVCTRL" + reals({0.0, 0.0}),
      "FFCTRL  " + ints({0, 0, 0, 1}) + reals({5.0}) + ints({0, 0}),
      "ETBCTRL " + ints({9}) + reals({1.5}) + ints({0, 0}),
      "INPWV   " + ints({0}) + reals({0.0}) + ints({0, 0}),
      ints({0, 0}) + reals({0.0, 0.0, 0.0}),
      "FRQCTRL " + reals({0.0}) + ints({0, 0, 0, 0}),
      "PROPCTRL" + ints({0, 0}) + reals({5.0, 0.65, 0.65, 0.65}) + ints({1, 0}),
      "OPCTRL  " + ints({1, 0, 0, 0, 0, 0, 0, 0, 0}),
  };
  std::vector<std::string> got = stream();
  got.resize(std::min(got.size(), expected.size()));
  EXPECT_EQ(got, expected);
}

TEST_F(TranslatorFrame, OptionLinesAndControlFieldsSetTheOutputValues) {
  struct Case {
    std::string options, control;
    std::vector<std::string> first;  // the first records
  } cases[] = {
      {"C DEBUG  VERSION\n",
       "CONTROL\n",
       {"SECRET  " + ints({1, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
        output_record({1, 0, 0, 0, 1, 0, 1, 0, 0, 0})}},
      {"C DEBUG  VERSION\n",
       card({{1, "CONTROL"}, {13, " NO"}}),
       {"SECRET  " + ints({1, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
        output_record({0, 0, 0, 0, 1, 0, 1, 0, 0, 0})}},
      // Upper case and the blank first, over exactly three columns.
      {"",
       card({{1, "CONTROL"}, {13, "YES"}, {18, "YES"}, {23, "yes"}, {28, "YES"}}),
       {output_record({1, 1, 0, 1, 1, 0, 1, 0, 0, 0})}},
      {"C DEBUG  VERSION\n",
       card({{1, "CONTROL"}, {13, "NO "}}),
       {"SECRET  " + ints({1, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
        output_record({1, 0, 0, 0, 1, 0, 1, 0, 0, 0})}},
      {"C OLDBIN VERSION-B\n", "CONTROL\n", {output_record({0, 0, 0, 0, 1, 2, 1, 0, 0, 0})}},
      {"C OLDBIN VERSIONB-\n", "CONTROL\n", {output_record({0, 0, 0, 0, 1, 1, 1, 0, 0, 0})}},
      {"C OLDBIN VERSION\n", "CONTROL\n", {output_record({0, 0, 0, 0, 1, 1, 1, 0, 0, 0})}},
      {"C ZQ2DJB VERSION\nC OLDBIN VERSION-B\n",
       "CONTROL\n",
       {output_record({0, 0, 0, 0, 1, 4, 1, 0, 0, 0})}},
      {"C OLDBIN VERSION\nC ZQ2DJB VERSION\n",
       "CONTROL\n",
       {output_record({0, 0, 0, 0, 1, 3, 1, 0, 0, 0})}},
      // Lines that match no option text are passed over.
      {"c debug  version\nC DEBUG VERSION\nA TITLE LINE\n\nC ZQ2DSH\n",
       "CONTROL\n",
       {output_record({0, 0, 0, 0, 1, 0, 1, 0, 0, 0})}},
      // Columns 1-7 make the CONTROL card, whatever column 8 holds.
      {"", card({{1, "CONTROLX"}, {13, "YES"}}), {output_record({1, 0, 0, 0, 1, 0, 1, 0, 0, 0})}},
  };
  for (const Case& c : cases) {
    OldDeck deck;
    deck.options = c.options;
    deck.control = c.control;
    std::int32_t ierr = 0;
    std::string console = translate(deck, ierr);
    EXPECT_EQ(console.find("ERROR"), std::string::npos) << c.options << c.control;
    std::vector<std::string> got = stream();
    got.resize(std::min(got.size(), c.first.size()));
    EXPECT_EQ(got, c.first) << c.options << c.control;
    io::close_all_units();
  }
}

TEST_F(TranslatorFrame, ModeCardLayoutFollowsTheZq2djbLine) {
  struct Case {
    std::string options, mode;
    std::int32_t mode_written;
    double ratio;  // becomes the first of PROPCTRL's three MASCTRL reals
    std::int32_t value;
  } cases[] = {
      {"", card({{1, "    1"}, {41, "   12"}}), 1, 0.65, 12},
      {"C ZQ2DJB VERSION\n", card({{1, "    1"}, {41, "   12"}}), 1, 0.65, 0},
      {"C ZQ2DJB VERSION\n", card({{1, "    1"}, {26, "  0.8"}, {46, "   13"}}), 1, 0.8, 13},
      {"C ZQ2DJB VERSION\n", card({{1, "    1"}, {26, "1E-09"}}), 1, 0.65, 0},
      // The mode is written as read.
      {"", card({{1, "    3"}}), 3, 0.65, 0},
  };
  for (const Case& c : cases) {
    OldDeck deck;
    deck.options = c.options;
    deck.mode = c.mode;
    std::int32_t ierr = 0;
    translate(deck, ierr);
    std::vector<std::string> got = stream();
    EXPECT_EQ(record_of(got, "MODE    "), "MODE    " + ints({c.mode_written}) + kBlank64) << c.mode;
    // Without ZQ2DJB the three MASCTRL reals default to 0.65; with it, b and
    // c of a blank card become 1.0.
    const double bc = c.options.empty() ? 0.65 : 1.0;
    EXPECT_EQ(record_of(got, "PROPCTRL"),
              "PROPCTRL" + ints({0, 0}) + reals({5.0, c.ratio, bc, bc}) + ints({1, c.value}))
        << c.options << c.mode;
    io::close_all_units();
  }
}

TEST_F(TranslatorFrame, MergeLinesAreRefusedAfterTheirNameIsChecked) {
  const std::string not_supported =
      k1004 + std::string(20, ' ') +
      "*** MERGING AN EARLIER JOB (C M2CONV) IS NOT SUPPORTED !!! ***\r\n";
  auto not_exist = [](const std::string& name) {
    return "  **** ERROR NO. 1006\r\n" + std::string(20, ' ') + "*** NOT EXIST (" + name +
           ") ***\r\n";
  };
  put("run1.00", "");
  put("x.y.00", "");
  struct Case {
    std::string options, console;
    std::int32_t ierr;
    bool output_written;
  } cases[] = {
      // One line names no work file: nothing is written at all.
      {"C M2CONV run1\n", k1004, 1004, false},
      {"C M2CONV run1\nC M2CONV run1\nC M2CONV run1\n", k1004, 1004, false},
      {"C M2CONV a\nC M2CONV run1\n", not_supported, 1004, true},
      // The name as written with ".00" missing, the name up to its last "."
      // with ".00" found.
      {"C M2CONV run1\nC M2CONV run1.dat\n", not_supported, 1004, true},
      {"C M2CONV run1\nC M2CONV x.y.z\n", not_supported, 1004, true},
      {"C M2CONV run1\nC M2CONV run2\n", not_exist("run2.00"), 1006, true},
      {"C M2CONV run1\nC M2CONV run2.dat\n", not_exist("run2.dat.00"), 1006, true},
  };
  for (const Case& c : cases) {
    OldDeck deck;
    deck.options = c.options;
    std::int32_t ierr = 0;
    EXPECT_EQ(translate(deck, ierr), c.console) << c.options;
    EXPECT_EQ(ierr, c.ierr) << c.options;
    // The model is never written: at most the OUTPUT record precedes the
    // refusal.
    std::vector<std::string> expected;
    if (c.output_written) expected.push_back(output_record({0, 0, 0, 0, 1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(stream(), expected) << c.options;
    io::close_all_units();
  }
}

}  // namespace
}  // namespace rada
