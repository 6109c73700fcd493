// The material and element tables of an old deck, read into the work tables
// that the material and element records are made from.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "fixed_deck/sections.hpp"
#include "old_deck_fixture.hpp"

namespace rada {
namespace {

using test::card;

using test::echo;

const std::string k1001 = test::convert_error(1001);

class WorkTables : public test::OldDeckTest {
 protected:
  // Reads the material table of `cards` (heading card first) with `rows`
  // rows; returns the console.
  std::string materials(Translation& t, const std::string& cards, std::int32_t rows,
                        double divisor = 2.0) {
    prepare(t, cards);
    t.ctl.section_counts[10] = rows;
    t.ctl.density_divisor = divisor;
    return console_of([&] { read_material_table(t); });
  }
  std::string elements(Translation& t, const std::string& cards, std::int32_t count) {
    prepare(t, cards);
    t.ctl.element_count_sum = count;
    return console_of([&] { read_element_table(t); });
  }
};

TEST_F(WorkTables, MaterialCardsInTheCommonForm) {
  const std::string values = card({{6, "    1700.0"},
                                   {16, "      18.0"},
                                   {26, "       0.0"},
                                   {36, "     400.0"},
                                   {46, "      0.05"},
                                   {56, "      -1.0"},
                                   {66, "       7.0"},
                                   {76, "  8.0"},
                                   {81, "     999.0"}});
  auto with = [&](const std::string& columns_1_to_5) { return columns_1_to_5 + values.substr(5); };
  struct Case {
    std::string options, card;
    OldMaterial row;
  } cases[] = {
      // Form 1: velocities; Poisson's ratio from P and the second S velocity,
      // the moduli from the unit weight over the divisor (2.0 here).
      {"", with("  7 1"), {7, 1, {257.0 / 546.0, 18.0, 0.0, 1440000.0, 0.05, -1.0, 7.0, 8.0}}},
      {"", with("  7 0"), {7, 0, {1700.0, 18.0, 0.0, 400.0, 0.05, -1.0, 7.0, 8.0}}},
      {"", with("  7  "), {7, 0, {1700.0, 18.0, 0.0, 400.0, 0.05, -1.0, 7.0, 8.0}}},
      {"", with("  7 3"), {7, 3, {}}},
      {"", with("12345"), {123, 45, {}}},
      {"mat_i5", with("12345"), {12345, 0, {1700.0, 18.0, 0.0, 400.0, 0.05, -1.0, 7.0, 8.0}}},
      {"mat_i4", with("12345"), {1234, 0, {1700.0, 18.0, 0.0, 400.0, 0.05, -1.0, 7.0, 8.0}}},
      {"both", with("12345"), {1234, 0, {1700.0, 18.0, 0.0, 400.0, 0.05, -1.0, 7.0, 8.0}}},
      // Form 2: moduli; Poisson's ratio (300 - 200) / (2 (300 - 100)).
      {"",
       card({{1, "  9 2"},
             {6, "     300.0"},
             {16, "      18.0"},
             {26, "     100.0"},
             {36, "      40.0"}}),
       {9, 2, {0.25, 18.0, 100.0, 40.0, 0.0, 0.0, 0.0, 0.0}}},
      {"", "\n", {0, 0, {}}},
  };
  for (const Case& c : cases) {
    Translation t;
    t.opt.mat_i5 = c.options == "mat_i5" || c.options == "both";
    t.opt.mat_i4 = c.options == "mat_i4" || c.options == "both";
    EXPECT_EQ(materials(t, "MATERIAL\n" + c.card, 1), "") << c.card;
    ASSERT_EQ(t.materials.size(), 1u) << c.card;
    EXPECT_EQ(t.materials[0].no, c.row.no) << c.card;
    EXPECT_EQ(t.materials[0].form, c.row.form) << c.card;
    EXPECT_EQ(t.materials[0].value, c.row.value) << c.card;
    io::close_all_units();
  }
}

TEST_F(WorkTables, MaterialTableOfNoRowsReadsNoCard) {
  Translation t;
  EXPECT_EQ(materials(t, "ELEMENT\n", 0), "");
  EXPECT_EQ(t.deck.position(), 0u);
  EXPECT_TRUE(t.materials.empty());
}

TEST_F(WorkTables, MaterialCardsWithoutAMaterialAreRefused) {
  const std::string good = card({{1, "  1 0"}, {6, "       0.3"}});
  struct Case {
    std::string card;
    double divisor;
  } cases[] = {
      {card({{1, "  2 1"}, {6, "     400.0"}, {16, "      18.0"}, {36, "     400.0"}}), 9.8},
      {card({{1, "  2 1"}}), 9.8},
      {card({{1, "  2 2"}, {6, "     100.0"}, {26, "     100.0"}}), 9.8},
      {card({{1, "  2 1"}, {6, "    1700.0"}, {16, "      18.0"}, {36, "     400.0"}}), 0.0},
      {card({{1, "  2 0"}, {6, "     1E999"}}), 9.8},
      {card({{1, "  2 1"}, {6, "     1E200"}, {16, "      18.0"}, {36, "     400.0"}}), 9.8},
      {card({{1, "  2 0"}, {6, "       0.3"}, {16, "      1..8"}}), 9.8},
      {card({{1, "  2.0"}}), 9.8},
  };
  for (const Case& c : cases) {
    Translation t;
    EXPECT_EQ(materials(t, "MATERIAL\n" + good + c.card + good, 3, c.divisor), k1001 + echo(c.card))
        << c.card;
    EXPECT_EQ(t.ierr, 1001) << c.card;
    ASSERT_EQ(t.materials.size(), 1u) << c.card;  // the rows before the bad card
    EXPECT_EQ(t.deck.position(), 3u) << c.card;   // and no card after it
    io::close_all_units();
  }
}

TEST_F(WorkTables, ElementLayoutFromOptionLinesAndTheControlCard) {
  struct Case {
    std::int32_t zq2djb, curv50, pro_i5;
    std::string col36;
    int layout;
  } cases[] = {
      {0, 0, 0, "     ", 0}, {1, 0, 0, "     ", 0}, {1, 1, 0, "     ", 1}, {0, 1, 0, "     ", 0},
      {1, 1, 0, "    1", 2}, {0, 0, 0, "   1 ", 0}, {1, 1, 1, "    1", 3}, {0, 0, 1, "     ", 3},
  };
  for (const Case& c : cases) {
    Translation t;
    t.opt.zq2djb = c.zq2djb;
    t.opt.curv50 = c.curv50;
    t.opt.pro_i5 = c.pro_i5;
    t.ctl.control_col36 = c.col36;
    EXPECT_EQ(element_layout(t), c.layout) << c.zq2djb << c.curv50 << c.pro_i5 << c.col36;
  }
}

TEST_F(WorkTables, ElementCardsInEachLayout) {
  const std::string nodes =
      card({{1, "   12"}, {6, "    1"}, {11, "    2"}, {16, "    3"}, {21, "    4"}});
  auto strip = [](const std::string& s) { return s.substr(0, s.size() - 1); };
  struct Case {
    std::string options, element;
    OldElement row;
  } cases[] = {
      {"",
       strip(nodes) + " 3  5" + "      11.0      12.0      13.0      14.0   15.0\n",
       {12, {1, 2, 3, 4}, 3, 5, {11, 12, 13, 14, 15, 0, 0, 0}, {0, 0}}},
      {"curv50",
       strip(nodes) + " 3     -11" + "      11.0      12.0      13.0      14.0   15.0\n",
       {12, {1, 2, 3, 4}, 3, -11, {11, 12, 13, 14, 15, 0, 0, 0}, {0, 0}}},
      {"col36",
       strip(nodes) + " 3     -11" + "      11.0      12.0      13.0      14.0      15.0\n",
       {12, {1, 2, 3, 4}, 3, -11, {11, 12, 13, 14, 15, 0, 0, 0}, {0, 0}}},
      {"pro_i5",
       strip(nodes) + "   -9" + "      11.0      12.0      13.0      14.0   15.0\n",
       {12, {1, 2, 3, 4}, 0, -9, {11, 12, 13, 14, 15, 0, 0, 0}, {0, 0}}},
      // A real 1 below 1.0 in magnitude: beams and translational springs
      // continue with three reals, joints with three reals and two integers.
      {"",
       strip(nodes) + "   -2" + "       0.5\n" + "       6.0       7.0       8.0      99.0\n",
       {12, {1, 2, 3, 4}, 0, -2, {0.5, 0, 0, 0, 0, 6, 7, 8}, {0, 0}}},
      {"",
       strip(nodes) + "   -3" + "      -0.5\n" + "       6.0\n",
       {12, {1, 2, 3, 4}, 0, -3, {-0.5, 0, 0, 0, 0, 6, 0, 0}, {0, 0}}},
      {"",
       strip(nodes) + "  -12" + "       0.5\n" +
           "       6.0       7.0       8.0        21        22\n",
       {12, {1, 2, 3, 4}, 0, -12, {0.5, 0, 0, 0, 0, 6, 7, 8}, {21, 22}}},
      {"",
       strip(nodes) + "  -14" + "      0.99\n" + "                                      -1\n",
       {12, {1, 2, 3, 4}, 0, -14, {0.99, 0, 0, 0, 0, 0, 0, 0}, {-1, 0}}},
  };
  for (const Case& c : cases) {
    Translation t;
    t.opt.zq2djb = t.opt.curv50 = c.options == "curv50";
    t.opt.pro_i5 = c.options == "pro_i5";
    if (c.options == "col36") t.ctl.control_col36 = "    1";
    // The element, then one more with a real 1 of 1.0 that reads no
    // continuation card whatever its kind.
    const std::string plain_beam = card({{1, "   13"}, {28, " -2"}, {31, "       1.0"}});
    const std::string deck =
        "ELEMENT\n" + c.element + (c.options.empty() ? plain_beam : "") + "VOID CARD\n";
    const std::int32_t count = c.options.empty() ? 2 : 1;
    EXPECT_EQ(elements(t, deck, count), "") << c.element;
    ASSERT_EQ(t.elements.size(), std::size_t(count)) << c.element;
    const OldElement& e = t.elements[0];
    EXPECT_EQ(e.no, c.row.no) << c.element;
    EXPECT_EQ(e.node, c.row.node) << c.element;
    EXPECT_EQ(e.msbq3, c.row.msbq3) << c.element;
    EXPECT_EQ(e.kind, c.row.kind) << c.element;
    EXPECT_EQ(e.real, c.row.real) << c.element;
    EXPECT_EQ(e.extra, c.row.extra) << c.element;
    if (count == 2) {
      EXPECT_EQ(t.elements[1].no, 13) << c.element;
    }
    EXPECT_EQ(t.deck.size() - t.deck.position(), 1u) << c.element;  // the card after the table
    io::close_all_units();
  }
}

TEST_F(WorkTables, ElementAndVoidCardsThatDoNotFitAreRefused) {
  const std::string first = card({{1, "    1"}, {28, "  0"}, {31, "       1.0"}});
  const std::string bad_card = card({{1, "    2"}, {28, " -2"}, {31, "      1.0."}});
  const std::string beam = card({{1, "    2"}, {28, " -2"}, {31, "       0.5"}});
  const std::string bad_continuation = card({{1, "       1.0"}, {11, "         x"}});
  for (const auto& [cards, bad] :
       {std::pair{bad_card, bad_card}, std::pair{beam + bad_continuation, bad_continuation}}) {
    Translation t;
    EXPECT_EQ(elements(t, "ELEMENT\n" + first + cards + first, 3), k1001 + echo(bad)) << cards;
    EXPECT_EQ(t.ierr, 1001);
    EXPECT_EQ(t.elements.size(), 1u);
    io::close_all_units();
  }

  Translation t;
  prepare(t, card({{1, "    1"}, {6, "    2"}, {26, "    6"}}) + card({{1, "    7"}, {8, "x"}}));
  t.ctl.section_counts[8] = 2;
  EXPECT_EQ(console_of([&] { read_void_cards(t); }), k1001 + "    7  x\r\n");
  EXPECT_EQ(t.ierr, 1001);
  ASSERT_EQ(t.voids.size(), 1u);
  EXPECT_EQ(t.voids[0], (std::array<std::int32_t, 6>{1, 2, 0, 0, 0, 6}));
}

TEST_F(WorkTables, NoElementsAndNoVoidsReadNoCard) {
  Translation t;
  EXPECT_EQ(elements(t, "ELEMENT\n    1\n", 0), "");
  read_void_cards(t);
  EXPECT_EQ(t.deck.position(), 0u);
  EXPECT_TRUE(t.elements.empty());
  EXPECT_TRUE(t.voids.empty());
}

}  // namespace
}  // namespace rada
