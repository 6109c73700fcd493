// The output-request sections of an old deck: the lists they read, the
// records they write to the request file, and where they leave the deck.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "fixed_deck/sections.hpp"
#include "old_deck_fixture.hpp"

namespace rada {
namespace {

using test::card;
using test::ints;

using Records = std::vector<std::string>;
using Flags = std::array<std::int32_t, 6>;

// A motion record: number, second number, blocks 1 to 3 (4 to 6 are 0).
std::string motion(std::int32_t no, std::int32_t second, Flags b1 = {}, Flags b2 = {},
                   Flags b3 = {}) {
  std::string s = ints({no, second});
  for (const Flags& b : {b1, b2, b3, Flags{}, Flags{}, Flags{}})
    for (std::int32_t f : b) s += test::le32(f);
  return s;
}
// A stress record: number, twelve slots, the column-18 flag.
std::string stress(std::int32_t no, std::array<std::int32_t, 12> slots, std::int32_t col18) {
  std::string s = ints({no});
  for (std::int32_t v : slots) s += test::le32(v);
  return s + ints({col18});
}

class Requests : public test::OldDeckTest {
 protected:
  // Runs the model's request loop over `cards` with the request counts
  // given; returns what it printed.
  std::string model_loop(Translation& t, const std::string& cards,
                         std::array<std::int32_t, 6> counts) {
    prepare(t, cards);
    t.ctl.request_counts = counts;
    return console_of([&] { run_main_request_loop(t); });
  }
  static Records requests() { return records(kUnitOldRequests); }
};

TEST_F(Requests, MotionListsRangesAndWhereTheyEnd) {
  struct Case {
    std::string what, cards;
    std::array<std::int32_t, 6> counts;
    Records records;
    std::string next;  // the card read after the loop
  } cases[] = {
      {"a DISP range",
       "DISP\n" + card({{1, "   -3"}, {6, "   12"}, {13, "1"}, {16, "11"}, {20, "1"}}) +
           card({{1, "    7"}, {13, "9"}}) + "MATERIAL\n",
       {0, 0, 5, 0, 0, 0},
       {"DISPLA  " + ints({5}), motion(3, 12, {1, 1, 1, 0, 0, 1}),
        motion(4, 12, {1, 1, 1, 0, 0, 1}), motion(5, 12, {1, 1, 1, 0, 0, 1}),
        motion(6, 12, {1, 1, 1, 0, 0, 1}), motion(7, 12, {1, 1, 1, 0, 0, 1})},
       "MATERIAL"},
      {"a VELO list ended by MATE",
       "VELO\n" + card({{1, "    1"}, {8, "1"}, {12, "1"}}) +
           card({{1, "    2"}, {18, "1"}, {25, "1"}}) + "MATERIAL\n",
       {0, 4, 0, 0, 0, 0},
       {"VELOCI  " + ints({4}), motion(1, 0, {1, 0, 1, 0, 0, 0}),
        motion(2, 0, {}, {}, {1, 0, 0, 0, 0, 1}), motion(0, 0), motion(0, 0)},
       "MATERIAL"},
      {"ACCE positions 1, 2, 3, 5 and 6 of both groups",
       "ACCE\n" + card({{1, "    5"}, {8, "111"}, {14, "11"}, {18, "1"}, {24, "1"}}) + "ELEMENT\n",
       {1, 0, 0, 0, 0, 0},
       {"ACCELE  " + ints({1}), motion(5, 0, {1, 1, 1, 0, 1, 1}, {}, {1, 0, 0, 0, 1, 0})},
       "ELEMENT"},
      // A range card not above the opening number adds nothing; a blank card
      // is entry 0.
      {"a range that adds nothing",
       "DISP\n" + card({{1, "   -5"}}) + card({{1, "    3"}}) + "\n" + "MATERIAL\n",
       {0, 0, 2, 0, 0, 0},
       {"DISPLA  " + ints({2}), motion(5, 0), motion(0, 0)},
       "MATERIAL"},
      // A range that passes the count is cut at the count.
      {"a range past the count",
       "DISP\n" + card({{1, "   -2"}, {13, "1"}}) + card({{1, "    9"}}) + "MATERIAL\n",
       {0, 0, 3, 0, 0, 0},
       {"DISPLA  " + ints({3}), motion(2, 0, {1, 0, 0, 0, 0, 0}), motion(3, 0, {1, 0, 0, 0, 0, 0}),
        motion(4, 0, {1, 0, 0, 0, 0, 0})},
       "MATERIAL"},
      // A count of 0 ends the loop at the section's own card.
      {"an ACCE count of 0", "ACCE\n    1\nMATERIAL\n", {0, 0, 0, 0, 0, 0}, {}, "ACCE"},
      // A kind's second section ends the loop; unrelated cards are skipped.
      {"a second DISP",
       "A COMMENT\nDISP\n    1\nDISP\n    2\n",
       {0, 0, 1, 0, 0, 0},
       {"DISPLA  " + ints({1}), motion(1, 0)},
       "DISP"},
  };
  for (const Case& c : cases) {
    Translation t;
    EXPECT_EQ(model_loop(t, c.cards, c.counts), "") << c.what;
    EXPECT_EQ(t.ierr, 0) << c.what;
    EXPECT_EQ(requests(), c.records) << c.what;
    EXPECT_EQ(t.deck.next().substr(0, c.next.size()), c.next) << c.what;
    io::close_all_units();
  }
}

// A list whose count is 2 and which has one card, ended early by the keyword
// card of another section: that section is read from its own keyword card on,
// in the model's loop and in each free-field side's loop, whichever kind ends
// the list.
TEST_F(Requests, AListEndedEarlyByAnotherKindLeavesThatSectionWhole) {
  const std::string kinds[] = {"ACCE", "VELO", "DISP", "STRE", "FORC"};
  // Where each kind's count is, in the model's request counts and in the
  // left and right free-field request counts (-1: no such section).
  const int model_count[] = {0, 1, 2, 3, 5};
  const int side_count[2][5] = {{1, 4, 7, 10, -1}, {2, 5, 8, 11, -1}};
  const std::string model_header[] = {"ACCELE  ", "VELOCI  ", "DISPLA  ", "", "FORCE   "};
  const std::string side_header[2][4] = {{"FFACCL  ", "FFVELL  ", "FFDSPL  ", "FFSTRL  "},
                                         {"FFACCR  ", "FFVELR  ", "FFDSPR  ", "FFSTRR  "}};
  // The records of a section of `count` entries whose first card is entry
  // `no`, the others left unfilled. The model's stresses are written later.
  auto section = [](const std::string& header, std::size_t kind, std::int32_t count,
                    std::int32_t no) {
    Records r;
    if (header.empty()) return r;
    r.push_back(header + ints({count}));
    for (std::int32_t k = 0; k < count; ++k) {
      const std::int32_t n = k == 0 ? no : 0;
      if (kind == 3)
        r.push_back(stress(n, {}, 0));
      else if (kind == 4)
        r.insert(r.end(), {ints({n, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), ""});
      else
        r.push_back(motion(n, 0));
    }
    return r;
  };
  auto entry = [](std::size_t kind, const std::string& no) {
    return kind == 4 ? no + "\n\n" : no + "\n";
  };
  for (std::size_t first = 0; first < 4; ++first) {
    for (std::size_t second = 0; second < 5; ++second) {
      if (second == first) continue;
      const std::string cards = kinds[first] + "\n" + entry(first, "    3") + kinds[second] + "\n" +
                                entry(second, "    7");
      const std::string what = kinds[first] + " ended by " + kinds[second];
      {
        Translation t;
        std::array<std::int32_t, 6> counts{};
        counts[std::size_t(model_count[first])] = 2;
        counts[std::size_t(model_count[second])] = 1;
        EXPECT_EQ(model_loop(t, cards + "MATERIAL\n", counts), "") << what;
        EXPECT_EQ(t.ierr, 0) << what;
        Records expected = section(model_header[first], first, 2, 3);
        for (std::string& r : section(model_header[second], second, 1, 7)) expected.push_back(r);
        EXPECT_EQ(requests(), expected) << what;
        std::vector<std::int32_t> stressed;
        for (const StressEntry& e : t.model_stress) stressed.push_back(e.number);
        const std::vector<std::int32_t> read_stresses = first == 3 ? std::vector<std::int32_t>{3, 0}
                                                        : second == 3 ? std::vector<std::int32_t>{7}
                                                                      : std::vector<std::int32_t>{};
        EXPECT_EQ(stressed, read_stresses) << what;
        EXPECT_EQ(t.deck.next().substr(0, 8), "MATERIAL") << what;
        io::close_all_units();
      }
      if (second == 4) continue;  // a free field has no force section
      for (int side = 0; side < 2; ++side) {
        Translation t;
        prepare(t, cards + "FREEFIELD\n");
        t.ctl.ff_request_counts[std::size_t(side_count[side][first])] = 2;
        t.ctl.ff_request_counts[std::size_t(side_count[side][second])] = 1;
        EXPECT_EQ(console_of([&] { run_free_field_request_loop(t, side, {}); }), "")
            << what << " on side " << side;
        EXPECT_EQ(t.ierr, 0) << what << " on side " << side;
        Records expected = section(side_header[side][first], first, 2, 3);
        for (std::string& r : section(side_header[side][second], second, 1, 7))
          expected.push_back(r);
        EXPECT_EQ(requests(), expected) << what << " on side " << side;
        EXPECT_EQ(t.deck.next().substr(0, 9), "FREEFIELD") << what << " on side " << side;
        io::close_all_units();
      }
    }
  }
}

TEST_F(Requests, Zq2dshMovesTheFirstGroupToBlockTwo) {
  Translation t;
  t.opt.zq2dsh = 1;
  model_loop(t, "ACCE\n" + card({{1, "    5"}, {8, "111"}, {14, "11"}, {18, "1"}}) + "MATERIAL\n",
             {1, 0, 0, 0, 0, 0});
  EXPECT_EQ(requests(), (Records{"ACCELE  " + ints({1}), motion(5, 0, {}, {1, 1, 1, 0, 1, 1})}));
}

TEST_F(Requests, ForcePairs) {
  Translation t;
  model_loop(t,
             "FORC\n" + card({{1, "   -4"}, {15, "111111"}, {25, "111111"}}) + "    5\n" +
                 card({{1, "    6"}, {6, "    2"}}) +
                 card({{1, "   10"}, {6, "   20"}, {11, "   30"}}) + "MATERIAL\n",
             {0, 0, 0, 0, 0, 2});
  // Positions 4 and 5 always 0; a list of no number is an empty record.
  EXPECT_EQ(requests(),
            (Records{"FORCE   " + ints({2}),
                     ints({-4, 0, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1}), "",
                     ints({6, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
                     ints({10, 20})}));
  EXPECT_EQ(t.deck.next(), std::string_view(test::pad("MATERIAL", 128)));
}

TEST_F(Requests, CardsThatDoNotFitEndTheTranslation) {
  struct Case {
    std::string cards, bad;
    std::array<std::int32_t, 6> counts;
    Records records;
  } cases[] = {
      {"VELO\n    1\n*   2\n", "*   2", {0, 2, 0, 0, 0, 0}, {"VELOCI  " + ints({2})}},
      {"DISP\n   -1\n    x\n", "    x", {0, 0, 2, 0, 0, 0}, {"DISPLA  " + ints({2})}},
      {"STRE\n    1    x\n", "    1    x", {0, 0, 0, 1, 0, 0}, {}},
      // Nine numbers do not fit the list card; the pair before stays written.
      {"FORC\n    1\n\n    2    9\n    1    2    3    4    5    6    7    8    9\n",
       "    1    2    3    4    5    6    7    8    9",
       {0, 0, 0, 0, 0, 2},
       {"FORCE   " + ints({2}), ints({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
        ""}},
  };
  for (const Case& c : cases) {
    Translation t;
    EXPECT_EQ(model_loop(t, c.cards, c.counts), test::convert_error(1001) + c.bad + "\r\n")
        << c.cards;
    EXPECT_EQ(t.ierr, 1001) << c.cards;
    EXPECT_EQ(requests(), c.records) << c.cards;
    io::close_all_units();
  }
}

TEST_F(Requests, ModelStressesByElementKind) {
  const std::string cards = "STRE\n" + card({{1, "   12"}, {10, "123456"}, {18, "7"}}) +
                            card({{1, "    4"}, {15, "6"}}) + card({{1, "    3"}, {14, "56"}}) +
                            card({{1, "    9"}, {15, "6"}}) + card({{1, "   99"}, {15, "6"}}) +
                            "MATERIAL\n";
  struct Case {
    std::int32_t zq2dsh;
    Records records;
  } cases[] = {
      {0,
       {"STSOLD  " + ints({1}), stress(12, {1, 0, 2, 0, 0, 3, 4, 0, 5, 0, 0, 6}, 7),
        // One header for both kinds of spring, the translational first.
        "STSPRG  " + ints({2}), stress(3, {5, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0),
        stress(4, {0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0}, 0)}},
      {1,
       {"STSOLD  " + ints({1}), stress(12, {0, 0, 0, 0, 1, 2, 0, 0, 0, 4, 5, 0}, 7),
        "STSPRG  " + ints({2}), stress(3, {0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0),
        stress(4, {0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0}, 0)}},
  };
  for (const Case& c : cases) {
    Translation t;
    t.opt.zq2dsh = c.zq2dsh;
    model_loop(t, cards, {0, 0, 0, 5, 0, 0});
    // Element 9 is a water-solid boundary and 99 none: no record for them.
    for (auto [no, kind] : {std::pair{4, -4}, {12, 0}, {3, -3}, {9, -7}}) {
      OldElement e;
      e.no = no;
      e.kind = kind;
      t.elements.push_back(e);
    }
    write_model_stress_requests(t);
    EXPECT_EQ(requests(), c.records) << c.zq2dsh;
    io::close_all_units();
  }
}

TEST_F(Requests, ModelStressEntriesNoCardFilled) {
  auto elements = [](Translation& t) {
    for (auto [no, kind] : {std::pair{12, 0}, {0, -2}, {5, -11}}) {
      OldElement e;
      e.no = no;
      e.kind = kind;
      t.elements.push_back(e);
    }
  };
  // A range -4 / 6 gives 4, 5 and 6 the same flags; a list ended early
  // leaves entries of number 0, which match an element numbered 0.
  Translation t;
  model_loop(t,
             "STRE\n" + card({{1, "   -4"}, {12, "1"}, {15, "3"}, {18, "2"}}) + "    6\nMATERIAL\n",
             {0, 0, 0, 5, 0, 0});
  elements(t);
  t.elements[0].no = 5;
  t.elements[2].no = 6;
  write_model_stress_requests(t);
  EXPECT_EQ(requests(),
            (Records{"STSOLD  " + ints({1}),
                     // d3 and d6: slots 6 and 12 of a solid, 5 and 11 of a joint.
                     stress(5, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 3}, 2), "STBEAM  " + ints({2}),
                     stress(0, {}, 0), stress(0, {}, 0), "STJONTA " + ints({1}),
                     stress(6, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 3, 0}, 2)}));
  io::close_all_units();

  // A STRE count without a STRE section: nothing to write.
  Translation u;
  model_loop(u, "MATERIAL\n", {0, 0, 0, 3, 0, 0});
  elements(u);
  write_model_stress_requests(u);
  EXPECT_EQ(requests(), Records{});
}

TEST_F(Requests, FreeFieldSides) {
  OldFreeFieldLayers layers{{1, 2}, {-6, 3}};
  const std::string cards = "ACCE\n    1\nSTRE\n" +
                            card({{1, "    1"}, {10, "123456"}, {18, "7"}}) +
                            card({{1, "    2"}, {10, "123456"}}) + card({{1, "    9"}, {15, "6"}}) +
                            "FORC\nDISP\n    1\nDISP\n    2\nFREEFIELD\n";
  // Left: a second DISP section ends the loop.
  Translation t;
  prepare(t, cards);
  t.ctl.ff_request_counts = {0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 3, 0};
  EXPECT_EQ(console_of([&] { run_free_field_request_loop(t, 0, layers); }), "");
  EXPECT_EQ(requests(), (Records{"FFACCL  " + ints({1}), motion(1, 0), "FFSTRL  " + ints({3}),
                                 // A water layer writes its sixth flag alone; a layer the
                                 // side does not have takes the layout of a soil layer.
                                 stress(1, {0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0}, 7),
                                 stress(2, {1, 0, 2, 0, 0, 3, 4, 0, 5, 0, 0, 6}, 0),
                                 stress(9, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6}, 0),
                                 "FFDSPL  " + ints({1}), motion(1, 0)}));
  EXPECT_EQ(t.deck.next().substr(0, 4), "DISP");
  io::close_all_units();

  // Right: a second section of a kind is read like the first.
  Translation u;
  prepare(u, cards);
  u.ctl.ff_request_counts = {0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 3};
  u.opt.zq2dsh = 1;
  EXPECT_EQ(console_of([&] { run_free_field_request_loop(u, 1, layers); }), "");
  EXPECT_EQ(requests(),
            (Records{"FFACCR  " + ints({1}), motion(1, 0), "FFSTRR  " + ints({3}),
                     stress(1, {0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0}, 7),
                     stress(2, {0, 0, 0, 0, 1, 2, 0, 0, 0, 4, 5, 0}, 0),
                     stress(9, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0), "FFDSPR  " + ints({1}),
                     motion(1, 0), "FFDSPR  " + ints({1}), motion(2, 0)}));
  EXPECT_EQ(u.deck.next().substr(0, 9), "FREEFIELD");
}

}  // namespace
}  // namespace rada
