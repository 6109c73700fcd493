// The control cards of an old deck: each card's columns, its defaults and
// checks, and the records it becomes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixed_deck/sections.hpp"
#include "old_deck_fixture.hpp"

namespace rada {
namespace {

using test::card;
using test::ints;
using test::OldDeck;
using test::pad;
using test::reals;

using test::echo;

// Message text that the tests put before an echoed card. Here it follows a card that does not fit
// its column layout, a negative MASCTRL count, or more OPCTRL values than the value card holds.
const std::string k1001 = test::convert_error(1001);
// Message text for the ZQ2DSH wave card whose columns 21-30 exceed 0.001, which ends the
// translation. It is also the text for PROPCTRL columns 1-10 above 0, where the translation goes
// on.
const std::string k1002 = test::convert_error(1002);

// Gives the tests records_of, so that a case checks only the records and fails on any console line
// that contains "ERROR".
class ControlCards : public test::OldDeckTest {
 protected:
  // Translates `deck`, expects no message, and returns the records.
  std::vector<std::string> records_of(const OldDeck& deck, const std::string& what) {
    std::int32_t ierr = 0;
    std::string console = translate(deck, ierr);
    EXPECT_EQ(console.find("ERROR"), std::string::npos) << what << console;
    // The records are taken from stream() before the units are closed. Cases in a loop translate
    // one deck after another, and each then starts with no unit left open from the last.
    std::vector<std::string> r = stream();
    io::close_all_units();
    return r;
  }
};

// The unit code sits in columns 61-65 and the gravity in 66-75. Traced: code 1 gives 9.8 for
// blank, 0.00005 or -9.8, but keeps 9.81. Code 2 gives 32.2, or 32.0 when given. Codes 3-5 give
// 1.0 whatever column 66 holds, and code 0 gives 0.0. Code 7 keeps 0.00005 as read. Under ZQ2DJB
// only code 5 brings a FACTOR record.
TEST_F(ControlCards, TypeCardGravityByUnitCode) {
  struct Case {
    std::string options, type;
    double gravity;
    bool factor;
  } cases[] = {
      {"", card({{1, "SFRC"}, {61, "    1"}}), 9.8, false},
      {"", card({{1, "SFRC"}, {61, "    1"}, {66, "0.00005"}}), 9.8, false},
      {"", card({{1, "SFRC"}, {61, "    1"}, {66, "-9.8"}}), 9.8, false},
      {"", card({{1, "SFRC"}, {61, "    1"}, {66, "9.81"}}), 9.81, false},
      {"", card({{1, "SFRC"}, {61, "    2"}}), 32.2, false},
      {"", card({{1, "SFRC"}, {61, "    2"}, {66, "32.0"}}), 32.0, false},
      {"", card({{1, "SFRC"}, {61, "    3"}, {66, "9.81"}}), 1.0, false},
      {"", card({{1, "SFRC"}, {61, "    4"}, {66, "9.81"}}), 1.0, false},
      {"", card({{1, "SFRC"}, {61, "    5"}}), 1.0, false},
      {"", card({{1, "SFRC"}, {61, "    0"}}), 0.0, false},
      {"", card({{1, "SFRC"}, {61, "    7"}, {66, "  0.00005"}}), 0.00005, false},
      {"C ZQ2DJB VERSION\n", card({{1, "SFRC"}, {61, "    5"}}), 1.0, true},
      {"C ZQ2DJB VERSION\n", card({{1, "SFRC"}, {61, "    1"}}), 9.8, false},
  };
  for (const Case& c : cases) {
    OldDeck deck;
    deck.options = c.options;
    deck.type = c.type;
    std::vector<std::string> r = records_of(deck, c.type);
    EXPECT_EQ(record_of(r, "TYPE    "), "TYPE    SFRC    " + reals({c.gravity})) << c.type;
    // The FACTOR record is a bare eight-character name. Its six reals come as the next record, so
    // the two records after TITLE are compared as a pair.
    std::vector<std::string> next = after(r, "TITLE   ", 2);
    if (c.factor) {
      EXPECT_EQ(next,
                (std::vector<std::string>{"FACTOR  ", reals({0.001, 1.0, 1.0, 1.0, 1.0, 1.0})}))
          << c.type;
    } else {
      // An ASSERT ends this test before next[0] is read from an empty vector.
      ASSERT_FALSE(next.empty());
      EXPECT_EQ(next[0].substr(0, 8), "BOUND   ") << c.type;
    }
  }
}

// These cases set no type word, only columns 61-75. Traced: code 2 scales every place but the
// second by 1000. Code 5 puts 1/gravity in the first and fifth places, so 10.0 in column 66 gives
// 0.1 there, and it uses the divisor 0.001. The other codes use the divisor that matches their
// TYPE gravity.
TEST_F(ControlCards, TypeCardKeepsTheScaleAndTheDensityDivisor) {
  struct Case {
    std::string type;
    std::array<double, 7> scale;
    double divisor;
  } cases[] = {
      {card({{61, "    1"}}), {1, 1, 1, 1, 1, 1, 1}, 9.8},
      {card({{61, "    2"}}), {1000, 1, 1000, 1000, 1000, 1000, 1000}, 32.2},
      {card({{61, "    3"}, {66, "9.81"}}), {1, 1, 1, 1, 1, 1, 1}, 1.0},
      {card({{61, "    5"}}), {1 / 9.8, 1, 1, 1, 1 / 9.8, 1, 1}, 0.001},
      {card({{61, "    5"}, {66, "10.0"}}), {0.1, 1, 1, 1, 0.1, 1, 1}, 0.001},
      {card({{61, "    0"}}), {1, 1, 1, 1, 1, 1, 1}, 0.0},
  };
  for (const Case& c : cases) {
    OldDeck deck;
    deck.control.clear();  // the section by itself begins with the TYPE card
    deck.mode.clear();
    deck.type = c.type;
    // Runs the control-card reader by itself on the prepared text, so that t.ctl can be checked
    // directly rather than through the records.
    Translation t;
    prepare(t, deck.text());
    read_control_cards(t);
    // Zero here means no card was refused while reading the section.
    EXPECT_EQ(t.ierr, 0);
    EXPECT_EQ(t.ctl.unit_scale, c.scale) << c.type;
    EXPECT_EQ(t.ctl.density_divisor, c.divisor) << c.type;
    io::close_all_units();
  }
}

// The title is columns 7-60: 48 A's and "BCDEFG" make 54 characters, from column 7 through 60.
// "XX" in columns 5-6 and "HIJ" from column 61 are left out. The record pads the title to 88
// characters.
TEST_F(ControlCards, TitleTakesColumnsSevenToSixty) {
  OldDeck deck;
  deck.type =
      card({{1, "IMPD"}, {5, "XX"}, {7, std::string(48, 'A') + "BCDEFG" + "HIJ"}, {61, "    1"}});
  std::vector<std::string> r = records_of(deck, deck.type);
  EXPECT_EQ(record_of(r, "TITLE   "), "TITLE   " + pad(std::string(48, 'A') + "BCDEFG", 88));
  EXPECT_EQ(record_of(r, "TYPE    "), "TYPE    IMPD    " + reals({9.8}));
}

TEST_F(ControlCards, BoundAndMasctrlCards) {
  OldDeck deck;
  // Columns 1-5 (-3) and 6-10 (99) are left out of the record. The six five-column fields from
  // column 11 to 40 are written, with blanks written as 0.
  deck.bound = card({{1, "   -3"}, {6, "   99"}, {11, "    1"}, {16, "   -2"}, {21, "    7"}});
  deck.masctrl = card({{1, "    0"},
                       {6, "    0"},
                       {16, "       1.5"},
                       {26, "       2.5"},
                       {36, "       3.5"},
                       {46, "       4.5"},
                       {56, "    0.0001"},
                       {66, "  0.7"},
                       {71, "1E-09"},
                       {76, "  0.1"}});
  std::vector<std::string> r = records_of(deck, "bound and masctrl");
  // Kinds as read, unchecked; node count and column 6-10 not written.
  EXPECT_EQ(record_of(r, "BOUND   "), "BOUND   " + ints({1, -2, 7, 0, 0, 0}));
  // Only columns 56-65 go to MASCTRL. Columns 36-55 (3.5, 4.5) go to TRAVCTRL, and columns 16-35
  // appear in no record checked here.
  EXPECT_EQ(record_of(r, "MASCTRL "), "MASCTRL " + reals({0.0001}));
  EXPECT_EQ(record_of(r, "TRAVCTRL"), "TRAVCTRL" + reals({3.5, 4.5}));
  // Traced: the blank PROPCTRL card gives 5.0. Then 0.7 comes from columns 66-70, 1E-09 in columns
  // 71-75 is written as 0.65, and 0.1 comes from columns 76-80.
  EXPECT_EQ(record_of(r, "PROPCTRL"),
            "PROPCTRL" + ints({0, 0}) + reals({5.0, 0.7, 0.65, 0.1}) + ints({1, 0}));

  // r5 below 1.0E-8 is 0.5; with ZQ2DJB, b takes c's value.
  deck.options = "C ZQ2DJB VERSION\n";
  deck.masctrl = card({{56, "   1.0E-09"}, {66, "  0.7"}, {71, "  0.3"}, {76, "  0.2"}});
  r = records_of(deck, "zq2djb masctrl");
  EXPECT_EQ(record_of(r, "MASCTRL "), "MASCTRL " + reals({0.5}));
  // Traced under ZQ2DJB: 0.7 from columns 66-70 is written as 0.65, and 0.3 from columns 71-75
  // gives way to the 0.2 from columns 76-80.
  EXPECT_EQ(record_of(r, "PROPCTRL"),
            "PROPCTRL" + ints({0, 0}) + reals({5.0, 0.65, 0.2, 0.2}) + ints({1, 0}));
}

TEST_F(ControlCards, FfctrlCardsAndTheirDefaults) {
  // The free field of the deck: a section of blank layer lines per side.
  auto sections = [](int left, int right) {
    std::string s = "MOTION\n\n";
    if (left > 0) s += "FREEFIELD\n" + std::string(std::size_t(left), '\n');
    if (right > 0) s += "FREEFIELD\n" + std::string(std::size_t(right), '\n');
    return s;
  };
  struct Case {
    std::string first, second, ffctrl, etbctrl, free_field;
  } cases[] = {
      // A shared count stands for both sides.
      {card({{1, "    3"}, {6, "    7"}, {11, "    8"}}), "\n",
       "FFCTRL  " + ints({3, 3, 0, 1}) + reals({5.0}) + ints({0, 0}),
       "ETBCTRL " + ints({9}) + reals({1.5}) + ints({0, 0}), sections(3, 0)},
      {card({{1, "    0"},
             {6, "    7"},
             {11, "    8"},
             {16, "    4"},
             {21, "    2"},
             {26, "      12.0"},
             {36, "    7"},
             {41, "    3"},
             {46, "       2.0"}}),
       card({{31, "   11"}, {36, "   99"}, {41, "   12"}}),
       "FFCTRL  " + ints({7, 8, 4, 2}) + reals({12.0}) + ints({1, 0}),
       "ETBCTRL " + ints({3}) + reals({2.0}) + ints({11, 12}), sections(7, 8)},
      {card({{6, "    2"}, {36, "   -2"}, {41, "   -1"}, {46, "   0.00005"}}), "\n",
       "FFCTRL  " + ints({2, 0, 0, 1}) + reals({5.0}) + ints({-2, 0}),
       "ETBCTRL " + ints({9}) + reals({1.5}) + ints({0, 0}), sections(2, 0)},
  };
  for (const Case& c : cases) {
    OldDeck deck;
    deck.ffctrl = c.first + c.second;
    deck.after_elements = c.free_field;
    std::vector<std::string> r = records_of(deck, c.first);
    EXPECT_EQ(record_of(r, "FFCTRL  "), c.ffctrl) << c.first;
    EXPECT_EQ(record_of(r, "ETBCTRL "), c.etbctrl) << c.first;
  }
}

TEST_F(ControlCards, InpwvCardsAndTheWaveRecord) {
  // Columns 1-5, 6-15, 21-25 and 26-30 go to INPWV. The 5 in columns 16-20 is not written.
  const std::string first =
      card({{1, "    2"}, {6, "      0.02"}, {16, "    5"}, {21, "    6"}, {26, "    7"}});
  struct Case {
    std::string options, type_word, second, inpwv, wave;
  } cases[] = {
      {"", "FREQ", card({{1, "    3"}, {6, "    4"}, {11, "       0.5"}, {21, "     0.002"}}),
       "INPWV   " + ints({2}) + reals({0.02}) + ints({6, 7}),
       ints({3, 4}) + reals({0.5, 0.0, 0.002})},
      {"C ZQ2DSH VERSION\n", "FREQ",
       card({{1, "    3"}, {6, "    4"}, {11, "       0.5"}, {21, "     0.001"}}),
       "INPWV   " + ints({2}) + reals({0.02}) + ints({6, 7}),
       ints({3, 4}) + reals({0.0, 0.5, 0.0})},
      // IMPD decks write type 1 whatever columns 21-25 hold.
      {"", "IMPD", "\n", "INPWV   " + ints({2}) + reals({0.02}) + ints({1, 7}),
       ints({0, 0}) + reals({0.0, 0.0, 0.0})},
  };
  for (const Case& c : cases) {
    OldDeck deck;
    deck.options = c.options;
    deck.type = card({{1, c.type_word}, {61, "    1"}});
    deck.inpwv = first + c.second;
    std::vector<std::string> r = records_of(deck, c.second);
    // The INPWV record and then the wave record come directly after ETBCTRL.
    EXPECT_EQ(after(r, "ETBCTRL ", 2), (std::vector<std::string>{c.inpwv, c.wave})) << c.second;
  }

  // With ZQ2DSH a second card whose columns 21-30 exceed 0.001 ends the
  // translation.
  OldDeck deck;
  deck.options = "C ZQ2DSH VERSION\n";
  const std::string second = card({{1, "    3"}, {21, "     0.002"}});
  deck.inpwv = first + second;
  std::int32_t ierr = 0;
  // The console shows only the message and the echoed second card, and no INPWV record is written.
  EXPECT_EQ(translate(deck, ierr), k1002 + echo(second));
  EXPECT_EQ(ierr, 1002);
  EXPECT_EQ(record_of(stream(), "INPWV   "), "");
}

TEST_F(ControlCards, FrequencyCardsEachMakeARecord) {
  OldDeck deck;
  // Columns 11-15 hold the frequency count of 3, and columns 16-20 hold 4. The 9 in columns 21-25
  // is not written.
  deck.frqctrl = card({{1, "      25.0"}, {11, "    3"}, {16, "    4"}, {21, "    9"}}) +
                 card({{1, "       0.5"}, {11, "    1"}}) +
                 card({{1, "       1.5"}, {11, "    2"}}) +
                 card({{1, "       2.5"}, {11, "    3"}});
  std::vector<std::string> r = records_of(deck, "three frequencies");
  // The wave record comes first because INPWV sits just before FRQCTRL. Each frequency card then
  // becomes a record of one real and one int.
  EXPECT_EQ(after(r, "INPWV   ", 5), (std::vector<std::string>{
                                         ints({0, 0}) + reals({0.0, 0.0, 0.0}),
                                         "FRQCTRL " + reals({25.0}) + ints({3, 4, 0, 0}),
                                         reals({0.5}) + ints({1}),
                                         reals({1.5}) + ints({2}),
                                         reals({2.5}) + ints({3}),
                                     }));
  // The fourth record after FRQCTRL is PROPCTRL, so nothing is written between the last frequency
  // record and PROPCTRL.
  EXPECT_EQ(after(r, "FRQCTRL ", 4).back().substr(0, 8), "PROPCTRL");

  // A count of 0 or less reads no frequency card.
  deck.frqctrl = card({{1, "      25.0"}, {11, "   -1"}});
  r = records_of(deck, "no frequency");
  EXPECT_EQ(after(r, "FRQCTRL ", 1)[0].substr(0, 8), "PROPCTRL");
}

// Traced: 0.00005 in columns 36-45 switches off and is written as 5.0, while 0.0002 switches on
// and is kept. The 77 in columns 31-35 and the 88 in columns 46-50 are never written.
TEST_F(ControlCards, PropctrlSwitchAndRealFromColumns36To45) {
  struct Case {
    std::string propctrl;
    std::int32_t on;
    double real;
  } cases[] = {
      {card({{36, "   0.00005"}}), 0, 5.0},
      {card({{36, "    0.0002"}}), 1, 0.0002},
      {card({{31, "   77"}, {36, "      0.01"}, {46, "   88"}}), 1, 0.01},
  };
  for (const Case& c : cases) {
    OldDeck deck;
    deck.propctrl = c.propctrl;
    std::vector<std::string> r = records_of(deck, c.propctrl);
    EXPECT_EQ(record_of(r, "PROPCTRL"),
              "PROPCTRL" + ints({c.on, 0}) + reals({c.real, 0.65, 0.65, 0.65}) + ints({1, 0}))
        << c.propctrl;
  }

  // Columns 1-10 above 0: message 1002 alone, and the translation goes on.
  OldDeck deck;
  deck.propctrl = card({{1, "       1.0"}});
  std::int32_t ierr = 0;
  std::string console = translate(deck, ierr);
  // The console begins with the message, and no later line holds "ERROR".
  EXPECT_EQ(console.substr(0, k1002.size()), k1002);
  EXPECT_EQ(console.find("ERROR", k1002.size()), std::string::npos) << console;
  // The warning does not leave 1002 in ierr, and the OPCTRL record after PROPCTRL is still
  // written.
  EXPECT_NE(ierr, 1002);
  EXPECT_NE(record_of(stream(), "OPCTRL  "), "");
}

TEST_F(ControlCards, PropertyValuesFollowPropctrlWhenTheFirstIsAboveTheThreshold) {
  auto masctrl = [](const std::string& count) { return card({{1, count}}); };
  std::string eight, nine, one;
  // Eight ten-column fields fill the 80 columns of one card, so 17 values need three cards: eight,
  // eight and one.
  for (int k = 1; k <= 8; ++k) eight += pad(std::to_string(k) + ".0", 10);
  for (int k = 9; k <= 16; ++k) nine += pad(std::to_string(k) + ".0", 10);
  one = pad("17.0", 10);
  struct Case {
    std::string count, values;
    std::vector<std::string> after_propctrl;
  } cases[] = {
      {"   17",
       eight + "\n" + nine + "\n" + one + "\n",
       {reals({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}),
        "OPCTRL  " + ints({1, 0, 0, 0, 0, 0, 0, 0, 0})}},
      // First value 0: the card is used up and no value follows.
      {"    3",
       "       0.0       1.0       2.0\n",
       {"OPCTRL  " + ints({1, 0, 0, 0, 0, 0, 0, 0, 0})}},
      {"    3",
       "   0.00005       1.0       2.0\n",
       {"OPCTRL  " + ints({1, 0, 0, 0, 0, 0, 0, 0, 0})}},
      // No value asked for: the card is used up all the same, and no record
      // of no value is written.
      {"    0", "       1.0       2.0\n", {"OPCTRL  " + ints({1, 0, 0, 0, 0, 0, 0, 0, 0})}},
  };
  for (const Case& c : cases) {
    OldDeck deck;
    deck.masctrl = masctrl(c.count);
    deck.property_values = c.values;
    std::vector<std::string> r = records_of(deck, c.values);
    EXPECT_EQ(after(r, "PROPCTRL", c.after_propctrl.size()), c.after_propctrl) << c.values;
    // Every record, including those around a zero count, holds at least its eight-character name.
    for (const std::string& rec : r) EXPECT_GE(rec.size(), 8u) << c.values;
  }

  // A negative count leaves the values without a reading: refused at the
  // MASCTRL card.
  OldDeck deck;
  deck.masctrl = card({{1, "   -2"}, {16, "       1.5"}});
  std::int32_t ierr = 0;
  // Only the MASCTRL card is echoed, and no MASCTRL record is written.
  EXPECT_EQ(translate(deck, ierr), k1001 + echo(deck.masctrl));
  EXPECT_EQ(ierr, 1001);
  EXPECT_EQ(record_of(stream(), "MASCTRL "), "");
}

TEST_F(ControlCards, OpctrlRecordsAndTheirValueCards) {
  OldDeck deck;
  deck.control = card({{1, "CONTROL"}, {33, " NO"}});
  deck.options = "C ISTEP1 VERSION\n";
  deck.opctrl = card({{1, "    9"}, {6, "    2"}, {11, "    3"}, {16, "    2"}, {31, "    5"}});
  deck.request_counts = "\n\n" + card({{1, "       1.5"}, {11, "       2.5"}, {21, "    4"}});
  deck.opctrl_reals = card({{1, "       0.1"}, {11, "       0.2"}, {21, "       0.3"}});
  std::vector<std::string> r = records_of(deck, "opctrl");
  // Traced: columns 16-20 (2) give the sixth OPCTRL int, so two of the three reals, 0.1 and 0.2,
  // are read. The third request-count card comes after two blank lines and gives the 1.5, 2.5, 4
  // record.
  EXPECT_EQ(after(r, "PROPCTRL", 3), (std::vector<std::string>{
                                         "OPCTRL  " + ints({2, 2, 0, 3, 0, 2, 5, 0, 1}),
                                         reals({1.5, 2.5}) + ints({4}),
                                         reals({0.1, 0.2}),
                                     }));

  // "NO " with the blank last is no " NO"; nine values fit the card.
  deck.control = card({{1, "CONTROL"}, {33, "NO "}});
  deck.options = "";
  deck.opctrl = card({{16, "    9"}});
  std::string nine;
  for (int k = 1; k <= 9; ++k) nine += pad(std::to_string(k) + ".0", 10);
  // deck.request_counts is kept from the first run, so the same 1.5, 2.5, 4 record appears again.
  deck.opctrl_reals = nine + "\n";
  r = records_of(deck, "nine reals");
  EXPECT_EQ(after(r, "PROPCTRL", 3), (std::vector<std::string>{
                                         "OPCTRL  " + ints({1, 0, 0, 0, 0, 9, 0, 0, 0}),
                                         reals({1.5, 2.5}) + ints({4}),
                                         reals({1, 2, 3, 4, 5, 6, 7, 8, 9}),
                                     }));

  // Ten values do not fit the card.
  deck.opctrl = card({{16, "   10"}});
  std::int32_t ierr = 0;
  // The nine-value card is echoed because it cannot supply a tenth value.
  EXPECT_EQ(translate(deck, ierr), k1001 + echo(nine));
  EXPECT_EQ(ierr, 1001);
  EXPECT_EQ(record_of(stream(), "OPCTRL  "), "");
}

TEST_F(ControlCards, RequestCountsAndTheElementCountSum) {
  OldDeck deck;
  deck.request_counts =
      card({{1, "    2"},
            {6, "    7"},
            {11, "    8"},
            {16, "    0"},
            {21, "    1"},
            {26, "    3"},
            {31, "   -1"},
            {36, "    4"},
            {46, "    6"}}) +
      card(
          {{1, "    1"}, {6, "    2"}, {11, "    3"}, {16, "    4"}, {21, "    5"}, {26, "    6"}});
  deck.counts = card({{1, "    1"},
                      {6, "    2"},
                      {11, "    3"},
                      {16, "    4"},
                      {21, "    5"},
                      {26, "    6"},
                      {31, "    7"},
                      {36, "    8"},
                      {41, "  100"},
                      {46, "  200"},
                      {51, "  300"},
                      {56, "  400"},
                      {61, "   10"},
                      {66, "   20"},
                      {71, "   30"},
                      {76, "   40"}});
  deck.control.clear();  // the section by itself begins with the TYPE card
  deck.mode.clear();
  Translation t;
  prepare(t, deck.text());
  read_control_cards(t);
  EXPECT_EQ(t.ierr, 0);
  EXPECT_EQ(t.ctl.ff_request_counts,
            (std::array<std::int32_t, 12>{2, 2, 2, 0, 1, 3, -1, 4, 0, 6, 6, 6}));
  EXPECT_EQ(t.ctl.request_counts, (std::array<std::int32_t, 6>{1, 2, 3, 4, 5, 6}));
  // Traced: the first eight fields add up to 36, and of the rest only the 100 in columns 41-45 is
  // added. The fields 200, 300, 400 and 10-40 are left out.
  EXPECT_EQ(t.ctl.element_count_sum, 36 + 100);
}

TEST_F(ControlCards, CardsThatDoNotFitTheirLayoutAreRefused) {
  struct Case {
    // A pointer to an OldDeck member, so that each case swaps the text of one card and leaves the
    // rest of the default deck as it is.
    std::string OldDeck::*card;
    std::string text;
  } cases[] = {
      {&OldDeck::mode, "   1.\n"},
      {&OldDeck::type, card({{1, "SFRC"}, {7, "OLD DECK"}, {61, "    X"}, {66, "       9.8"}})},
      {&OldDeck::counts, "    1    2    3  1.5\n"},
      {&OldDeck::bound, "   12    0    1  x\n"},
      {&OldDeck::masctrl, "    0    0          1.5.5\n"},
      {&OldDeck::frqctrl, "       1.0    1    2    *\n"},
      {&OldDeck::propctrl, card({{33, "3.5"}})},
      {&OldDeck::opctrl, "    A\n"},
      {&OldDeck::property_values, "       1.0       2.0       x\n"},
  };
  for (const Case& c : cases) {
    OldDeck deck;
    // A count of 3 makes the reader take three values from the property-values card, so its third
    // field, "x", is read.
    deck.masctrl = card({{1, "    3"}});
    deck.*c.card = c.text;
    std::int32_t ierr = 0;
    // Each refusal gives message 1001 and then the echoed card that does not fit.
    EXPECT_EQ(translate(deck, ierr), k1001 + echo(c.text)) << c.text;
    EXPECT_EQ(ierr, 1001) << c.text;
    io::close_all_units();
  }
}

}  // namespace
}  // namespace rada
