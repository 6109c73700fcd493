// The material records of an old deck: each table material typed by the
// first element that names it, generated materials for elements with their
// own values, the missing-material checks, and the element records that
// carry each element's material.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "fixed_deck/sections.hpp"
#include "old_deck_fixture.hpp"

namespace rada {
namespace {

using test::card;
using test::counts_card;
using test::element_card;
using test::ints;
using test::material_card;
using test::node_card;
using test::OldDeck;
using test::reals;

using Records = std::vector<std::string>;

// A deck of unit code 1 with a gravity of 2.0 (the density divisor), so
// that the values of wave-velocity materials come out exact.
OldDeck model_deck() {
  OldDeck d;
  d.type = card({{1, "FREQ"}, {61, "    1"}, {66, "       2.0"}});
  return d;
}

// Four nodes on a line (numbers 1-4 at x = 0, 10, 20, 30) for the beams'
// and springs' nodes.
const std::string kFourNodes =
    "NODAL POINTS\n" + node_card(1, "0.0", "0.0", 0, "", 1) + node_card(4, "30.0", "0.0");

class MaterialRecords : public test::OldDeckTest {};

std::string missing(const std::string& text, const std::string& number5) {
  return test::convert_error(1001) + text + number5 + "] NOT FOUND ***\r\n";
}

TEST_F(MaterialRecords, TableMaterialsThenElementsWithTheirOwnValues) {
  OldDeck d = model_deck();
  d.counts = counts_card({2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0});
  d.bound = card({{1, "    4"}});
  // Form 1 with P 300 and S 100, 100: Poisson's ratio 70000/160000, moduli
  // 4.0/2.0 * 100^2. Material 2 is named by no element.
  d.materials =
      "MATERIAL\n" + material_card("  4 1", {"300.0", "4.0", "100.0", "100.0", "0.05"}) +
      material_card("  7 0", {"0.25", "20.0", "", "1.0E6", "0.05", "0.5", "0.01", "1.2"}) +
      material_card("  2 0", {"0.3", "18.0", "1.0", "1.0", "0.02"});
  d.elements = "ELEMENT\n" + element_card(1, {1, 2, 3, 4}, 0, {"4.0"}) +
               element_card(2, {1, 2, 3, 3}, 5, {"-0.3", "18.0", "1000.0", "2000.0", "0.02"}) +
               element_card(3, {1, 2, 3, 4}, -2, {"7.0"});
  d.nodes = kFourNodes;
  Records r = translated(d);
  EXPECT_EQ(last_ierr, 0);
  EXPECT_EQ(after(r, "BOUNDQ3 ", 4),
            (Records{"MSOLID  " + ints({2}),
                     ints({4}) + reals({0.4375, 4.0, 20000.0, 20000.0, 0.05}) + ints({0}) +
                         reals({20000.0, 20000.0, 0.05}),
                     // Generated: the largest table number 7 plus element 2.
                     ints({9}) + reals({0.3, 18.0, 1000.0, 2000.0, 0.02}) + ints({0}) +
                         reals({1000.0, 2000.0, 0.02}),
                     "MBEAM   " + ints({1})}));
  EXPECT_EQ(after(r, "MBEAM   ", 1)[0],
            ints({7}) + reals({0.25, 20.0, 1.0E6, 0.05, 0.5, 0.01, 1.2, 1.2}));
  EXPECT_EQ(after(r, "SOLID   ", 2), (Records{ints({1, 1, 2, 3, 4, 4, 0, 0, 0, 0, 0}),
                                              ints({2, 1, 2, 3, 3, 9, 5, 5, 0, 0, 0})}));
  EXPECT_EQ(after(r, "BEAM    ", 1)[0], ints({3, 2, 4, 7, 0, 0}));
  EXPECT_EQ(record_of(r, "BOUNDQ3 "),
            "BOUNDQ3 " + ints({0}) + reals({0.0, 0.0}) + std::string(64, ' '));
}

TEST_F(MaterialRecords, UnitCodeTwoAndTheKconsFlag) {
  struct Case {
    std::string options;
    std::int32_t table_flag, own_flag;
    std::int32_t no_entry_flag;  // kind codes 3 and 0, which name no property entry
  } cases[] = {
      {"", 0, 0, 0},
      {"C K-CONS VERSION\n", 1, 1, 1},
      // With ZQ2DJB the sign of the property entry of the kind code decides:
      // entry 1 is 5, entry 2 is -6, kind 3 names no entry.
      {"C K-CONS VERSION\nC ZQ2DJB VERSION\n", 0, 1, 0},
  };
  for (const Case& c : cases) {
    OldDeck d = model_deck();
    d.options = c.options;
    d.type = card({{1, "FREQ"}, {61, "    2"}});
    d.counts = counts_card({4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0});
    d.masctrl = card({{6, "    2"}});
    d.materials =
        "MATERIAL\n" + material_card("  1 0", {"0.3", "18.0", "50.0", "60.0", "0.02", "-1.0"});
    d.elements = "ELEMENT\n" + element_card(1, {1, 2, 3, 4}, 1, {"1.0"}) +
                 element_card(2, {1, 2, 3, 4}, 2, {"-0.3", "18.0", "50.0", "60.0", "0.02"}) +
                 element_card(3, {1, 2, 3, 4}, 3, {"-0.4", "18.0", "50.0", "60.0", "0.02"}) +
                 element_card(4, {1, 2, 3, 4}, 0, {"-0.5", "18.0", "50.0", "60.0", "0.02"});
    d.properties = "PROPERTY\n    5CURVE A\n\n\n   -6CURVE B\n\n\n";
    Records r = translated(d);
    EXPECT_EQ(last_ierr, 0) << c.options;
    // Unit code 2: the shear moduli times 1000, the unit weight as it is.
    EXPECT_EQ(after(r, "MSOLID  ", 4),
              (Records{ints({1}) + reals({0.3, 18.0, 50000.0, 60000.0, 0.02}) +
                           ints({c.table_flag}) + reals({50000.0, 60000.0, 0.02}),
                       ints({3}) + reals({0.3, 18.0, 50000.0, 60000.0, 0.02}) + ints({c.own_flag}) +
                           reals({50000.0, 60000.0, 0.02}),
                       ints({4}) + reals({0.4, 18.0, 50000.0, 60000.0, 0.02}) +
                           ints({c.no_entry_flag}) + reals({50000.0, 60000.0, 0.02}),
                       // Kind code 0 names no property entry.
                       ints({5}) + reals({0.5, 18.0, 50000.0, 60000.0, 0.02}) +
                           ints({c.no_entry_flag}) + reals({50000.0, 60000.0, 0.02})}))
        << c.options;
  }
}

TEST_F(MaterialRecords, SpringsInTheirThreeForms) {
  struct Case {
    std::string options, unit_code;
    double k;  // unit code 2 multiplies the stiffnesses by 1000
  } cases[] = {{"", "1", 1.0}, {"C ZQ2DSH VERSION\n", "1", 1.0}, {"", "2", 1000.0}};
  for (const Case& c : cases) {
    const bool zq2dsh = !c.options.empty();
    const double k = c.k;
    OldDeck d = model_deck();
    d.options = c.options;
    d.type = card({{1, "FREQ"}, {61, "    " + c.unit_code}, {66, "       2.0"}});
    d.counts = counts_card({0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0});
    d.bound = card({{1, "    3"}});
    d.materials = "MATERIAL\n" +
                  material_card("  3 0", {"", "2.0", "100.0", "200.0", "0.05", "2.0"}) +
                  material_card("  5 0", {"", "3.0", "100.0", "200.0", "0.05", "-2.0"}) +
                  material_card("  6 0", {"", "", "700.0", "", "0.07"});
    d.elements = "ELEMENT\n" +
                 // Translational on 3 (value 6 of 2.0): a material of its own,
                 // by its length of 5 between nodes 1 and 2.
                 element_card(1, {1, 0, 2, 0}, -3, {"3.0"}) +
                 // Translational on 5 (value 6 below 0): material 5 itself.
                 element_card(2, {1, 0, 2, 0}, -3, {"5.0"}) +
                 element_card(3, {0, 2, 0, 3}, -4, {"6.0"}) +
                 // Own values, real 6 of 0 on the continuation: constant form.
                 element_card(4, {1, 0, 2, 0}, -3, {"0.5", "1.0", "10.0", "20.0", "0.01"}) + "\n" +
                 element_card(5, {0, 1, 0, 3}, -4, {"0.5", "", "30.0", "", "0.02"});
    d.nodes = "NODAL POINTS\n" + node_card(1, "0.0", "0.0") + node_card(2, "3.0", "4.0") +
              node_card(3, "0.0", "8.0");
    Records r = translated(d);
    EXPECT_EQ(last_ierr, 0) << c.options << c.unit_code;
    EXPECT_EQ(after(r, "MSPRG   ", 5),
              (Records{
                  // First pass: 5 in the constant form (|value 6| times the
                  // unit weight), 6 rotational; 3 is written per spring.
                  ints({5, 0}) + reals({6.0, 100.0 * k, (zq2dsh ? 200.0 : 100.0) * k, 200.0 * k,
                                        0.0, 0.05, 0.05, 0.05, 0.0}),
                  ints({6, 0}) + reals({0.0, 0.0, 0.0, 0.0, 700.0 * k, 0.0, 0.0, 0.0, 0.07}),
                  // Element 1 on 3: number 6 + 1, 2.0 * 100 / 5, 2.0 * 200 / 5.
                  ints({7, 1}) + reals({4.0, 40.0 * k, (zq2dsh ? 80.0 : 40.0) * k, 80.0 * k, 0.0,
                                        0.05, 0.05, 0.05, 0.0}),
                  ints({10, 0}) + reals({0.0, 10.0 * k, (zq2dsh ? 20.0 : 10.0) * k, 20.0 * k, 0.0,
                                         0.01, 0.01, 0.01, 0.0}),
                  ints({11, 0}) + reals({0.0, 0.0, 0.0, 0.0, 30.0 * k, 0.0, 0.0, 0.0, 0.02}),
              }))
        << c.options << c.unit_code;
    EXPECT_EQ(after(r, "SPRING  ", 5),
              (Records{ints({1, 1, 2, 7}), ints({2, 1, 2, 5}), ints({3, 2, 3, 6}),
                       ints({4, 1, 2, 10}), ints({5, 1, 3, 11})}))
        << c.options << c.unit_code;
  }
}

TEST_F(MaterialRecords, MissingMaterials) {
  struct Case {
    std::string what;
    std::vector<std::int32_t> counts;
    std::string materials, elements, console;
    std::vector<std::string> headers;  // the material and element headers written
  } cases[] = {
      {"two beams: the first ends the translation",
       {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
       material_card("  1 0", {"0.3"}),
       element_card(1, {1, 2, 3, 4}, 0, {"1.0"}) + element_card(2, {1, 2, 3, 4}, -2, {"12.0"}) +
           element_card(3, {1, 2, 3, 4}, -2, {"13.0"}),
       missing("*** BEAM MATERIAL NO. [", "   12"),
       {"MSOLID  "}},
      {"a solid's material named later by a beam",
       {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
       material_card("  1 0", {"0.3"}),
       element_card(1, {1, 2, 3, 4}, 0, {"1.0"}) + element_card(2, {1, 2, 3, 4}, -2, {"1.0"}),
       missing("*** BEAM MATERIAL NO. [", "    1"),
       {"MSOLID  "}},
      {"a rotational spring",
       {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       "",
       element_card(1, {1, 2, 3, 4}, -4, {"8.0"}),
       missing("*** SPRING(ROTATE) MATERIAL NO. [", "    8"),
       {}},
      {"a number too large for the message",
       {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       "",
       element_card(1, {1, 2, 3, 4}, 0, {"123456.0"}),
       missing("*** SOLID MATERIAL NO. [", "*****"),
       {}},
      // Water-solid boundaries, shells and joints: every missing material
      // is reported, and the model's records are completed.
      {"two water-solid boundaries",
       {0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       "",
       element_card(1, {1, 2, 3, 4}, -7, {"5.0"}) + element_card(2, {1, 2, 3, 4}, -7, {"6.0"}),
       missing("*** WATER SOLID BOUNDARY MATERIAL NO. [", "    5") +
           missing("*** WATER SOLID BOUNDARY MATERIAL NO. [", "    6"),
       {"MWTERB  ", "WATERB  ", "NODE    "}},
  };
  for (const Case& c : cases) {
    OldDeck d = model_deck();
    d.counts = counts_card(c.counts);
    d.materials = c.materials.empty() ? "" : "MATERIAL\n" + c.materials;
    d.elements = "ELEMENT\n" + c.elements;
    Records r = translated(d, c.console);
    EXPECT_EQ(last_ierr, 1001) << c.what;
    std::vector<std::string> headers;
    for (const std::string& rec : r)
      for (const char* key :
           {"MSOLID  ", "MBEAM   ", "MSPRG   ", "MWTERB  ", "WATERB  ", "NODE    "})
        if (rec.compare(0, 8, key) == 0) headers.push_back(key);
    EXPECT_EQ(headers, c.headers) << c.what;
  }
}

// A spring of no length would divide its stiffness by zero.
TEST_F(MaterialRecords, MaterialsThatAreNoFiniteNumbersAreRefused) {
  OldDeck d = model_deck();
  d.counts = counts_card({0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0});
  d.bound = card({{1, "    2"}});
  d.materials = "MATERIAL\n" + material_card("  3 0", {"", "2.0", "100.0", "200.0", "0.05", "2.0"});
  d.elements = "ELEMENT\n" + element_card(5, {1, 0, 2, 0}, -3, {"3.0"});
  d.nodes = "NODAL POINTS\n" + node_card(1, "4.0", "1.0") + node_card(2, "4.0", "1.0");
  Records r = translated(d, test::convert_error(1001) + std::string(20, ' ') +
                                "*** MSPRG VALUES OF ELEMENT [5] ARE NOT FINITE NUMBERS ***\r\n");
  EXPECT_EQ(last_ierr, 1001);
  EXPECT_EQ(record_of(r, "MSPRG   "), "");
}

TEST_F(MaterialRecords, OwnValuesJustBelowOneNameMaterialZeroForTheTyping) {
  OldDeck d = model_deck();
  d.counts = counts_card({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0});
  d.materials = "MATERIAL\n\n";  // a blank card: material 0
  d.elements = "ELEMENT\n" + element_card(4, {1, 2, 3, 4}, 0, {"0.9995", "17.0"});
  Records r = translated(d);
  EXPECT_EQ(last_ierr, 0);
  EXPECT_EQ(
      after(r, "MSOLID  ", 2),
      (Records{
          ints({0}) + reals({0.0, 0.0, 0.0, 0.0, 0.0}) + ints({0}) + reals({0.0, 0.0, 0.0}),
          ints({4}) + reals({0.9995, 17.0, 0.0, 0.0, 0.0}) + ints({0}) + reals({0.0, 0.0, 0.0})}));
  EXPECT_EQ(record_of(r, "MSOLID  "), "MSOLID  " + ints({2}));
}

TEST_F(MaterialRecords, FamiliesMustHoldTheElementsTheCountsCardGives) {
  struct Case {
    std::vector<std::int32_t> counts;
    std::string elements, text;
  } cases[] = {
      // A kind code of no family takes a SOLID's place.
      {{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       element_card(1, {1, 2, 3, 4}, 0, {"0.3"}) + element_card(2, {1, 2, 3, 4}, -1, {"0.3"}),
       "*** SOLID ELEMENTS IN THE TABLE:     1, ON THE COUNTS CARD:     2 ***"},
      // Spring counts are fields 3 and 4 together.
      {{0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
       element_card(1, {1, 2, 3, 4}, -8, {}) + element_card(2, {1, 2, 3, 4}, -8, {}),
       "*** SPRING ELEMENTS IN THE TABLE:     0, ON THE COUNTS CARD:     1 ***"},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1},
       element_card(1, {1, 2, 3, 4}, -13, {"0.5"}) + "\n" +
           element_card(2, {1, 2, 3, 4}, -11, {"0.5"}) + "\n",
       "*** JOINTA ELEMENTS IN THE TABLE:     1, ON THE COUNTS CARD:     0 ***"},
  };
  for (const Case& c : cases) {
    OldDeck d = model_deck();
    d.counts = counts_card(c.counts);
    d.elements = "ELEMENT\n" + c.elements;
    Records r = translated(d, test::convert_error(1001) + std::string(20, ' ') + c.text + "\r\n");
    EXPECT_EQ(last_ierr, 1001) << c.text;
    EXPECT_EQ(record_of(r, "BOUNDQ3 "), "") << c.text;
  }
}

// A block's scratch file is a working copy of the deck in the temporary
// directory: one that cannot be made ends the translation naming the deck,
// before the block writes anything. (The card stream is opened before the
// temporary directory goes away.)
TEST_F(MaterialRecords, AScratchFileThatCannotBeOpenedEndsTheTranslationNamingTheDeck) {
  OldDeck d = model_deck();
  d.control.clear();  // the sections by themselves begin with the TYPE card
  d.mode.clear();
  d.counts = counts_card({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  d.elements = "ELEMENT\n" + element_card(1, {1, 2, 3, 4}, 0, {"0.3", "18.0"});
  Translation t;
  prepare(t, d.text());
  t.deck_name = "old.txt";
  for (auto step : {read_control_cards, run_main_request_loop, read_material_table,
                    read_element_table, check_family_counts, write_boundq3_record, read_void_cards,
                    read_property_section, read_node_table}) {
    step(t);
    ASSERT_EQ(t.ierr, 0);
  }
  const char* held = std::getenv("TMPDIR");
  const std::string tmpdir = held != nullptr ? held : "";
  ASSERT_EQ(::setenv("TMPDIR", "missing", 1), 0);
  const std::string console = console_of([&] { write_material_blocks(t); });
  if (held != nullptr)
    ::setenv("TMPDIR", tmpdir.c_str(), 1);
  else
    ::unsetenv("TMPDIR");
  EXPECT_EQ(console,
            "  **** ERROR NO.15010 **** FILE WRITE ERROR ****\r\n" + std::string(20, ' ') +
                "*** FILE NAME = old.txt  ITS WORKING COPY IN THE TEMPORARY DIRECTORY CANNOT BE "
                "WRITTEN  IOSTAT =    29 ***\r\n");
  EXPECT_EQ(t.ierr, 29);
  const Records r = stream();
  EXPECT_NE(record_of(r, "BOUNDQ3 "), "");
  EXPECT_EQ(record_of(r, "MSOLID  "), "");
}

TEST_F(MaterialRecords, ElementRecordsOfEachFamily) {
  OldDeck d = model_deck();
  d.counts = counts_card({1, 0, 0, 0, 2, 1, 0, 1, 2, 0, 4, 0, 0, 0, 1, 1});
  d.bound = card({{1, "    4"}});
  d.materials = "MATERIAL\n" + material_card("  5 0", {"0.3"}) + material_card("  6 0", {"0.3"}) +
                material_card("  8 0", {"0.3"}) + material_card("  9 0", {"0.3"});
  d.elements = "ELEMENT\n" + element_card(1, {1, 2, 3, 4}, 7, {"5.0"}) +
               // Named material: e1, e2 from reals 2 and 3.
               element_card(2, {1, 2, 3, 4}, -13, {"9.0", "12.7", "-3.2"}) +
               // Own values: e1, e2 from the continuation card's integers.
               element_card(3, {4, 3, 2, 1}, -14, {"0.5"}) +
               "       1.0       2.0       3.0        21        22\n" +
               element_card(4, {1, 2, 3, 4}, -5, {"6.0"}) +
               element_card(5, {1, 2, 3, 4}, -6, {"6.0"}) +
               element_card(6, {1, 2, 3, 3}, -7, {"8.0"}) + element_card(7, {1, 2, 3, 4}, -8, {}) +
               // VOID cards: six integers each.
               "    8    1    2    3    4    9\n" + "    9    4    3    2    1    0\n";
  d.nodes = kFourNodes;
  Records r = translated(d);
  EXPECT_EQ(last_ierr, 0);
  const std::int32_t mjontb = 9 + 3;  // the largest table number plus element 3
  EXPECT_EQ(after(r, "SOLID   ", 1)[0], ints({1, 1, 2, 3, 4, 5, 7, 7, 0, 0, 0}));
  EXPECT_EQ(after(r, "JOINTB  ", 2),
            (Records{ints({2, 1, 2, 3, 4, 9, 12, 3, 0, 1, 0, 0, 0}),
                     ints({3, 4, 3, 2, 1, mjontb, 21, 22, 0, 2, 0, 0, 0})}));
  EXPECT_EQ(record_of(r, "JOINTB  "), "JOINTB  " + ints({2}));
  EXPECT_EQ(after(r, "WATER   ", 2),
            (Records{ints({4, 1, 2, 3, 4, 6, 0}), ints({5, 1, 2, 3, 4, 6, 1})}));
  EXPECT_EQ(after(r, "WATERB  ", 1)[0], ints({6, 1, 2, 3, 3, 8}));
  EXPECT_EQ(after(r, "RIGID   ", 1)[0], ints({7, 2, 4, 0, 0}));
  EXPECT_EQ(after(r, "VOID    ", 2), (Records{ints({8, 1, 2, 3, 4, 9}), ints({9, 4, 3, 2, 1, 0})}));
  // The families in their order, each header with the counts card's value.
  std::vector<std::string> order;
  for (const std::string& rec : r)
    for (const char* key : {"SOLID   ", "JOINTA  ", "JOINTB  ", "BEAM    ", "SPRING  ", "WATER   ",
                            "WATERB  ", "SHELL   ", "RIGID   ", "VOID    "})
      if (rec.compare(0, 8, key) == 0) order.push_back(rec);
  EXPECT_EQ(order, (std::vector<std::string>{"SOLID   " + ints({1}), "JOINTB  " + ints({2}),
                                             "WATER   " + ints({2}), "WATERB  " + ints({1}),
                                             "RIGID   " + ints({1}), "VOID    " + ints({2})}));
}

TEST_F(MaterialRecords, Boundq3FlagFromASharedFreeFieldAndTheMsbq3Fields) {
  const std::string warning =
      "  **** WARNING NO. 1005 **** PLEASE CHECK INPUT DATA VALUES OF [BOUNDQ3] DATA AND "
      "\"MSBQ3\" OF[SOLID] DATA SET BY V6 FORMAT. ****\r\n";
  struct Case {
    std::string ffctrl;
    std::int32_t flag;
    std::array<std::int32_t, 2> last;  // the SOLID records' last field
    std::string console;
  } cases[] = {
      // Once at the end, however many elements are involved.
      {card({{1, "    1"}}), 1, {1, 0}, warning},
      // Without a shared layer count the flag stays 0 whatever MSBQ3 holds.
      {card({{6, "    1"}}), 0, {0, 0}, ""},
  };
  for (const Case& c : cases) {
    OldDeck d = model_deck();
    d.counts = counts_card({3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    d.masctrl = card({{16, "       0.1"}, {26, "       0.2"}});
    d.ffctrl = c.ffctrl + "\n";
    d.elements = "ELEMENT\n" + element_card(1, {1, 2, 3, 4}, 0, {"0.3"}) +
                 element_card(2, {1, 2, 3, 4}, 0, {"0.3"}, 3) +
                 element_card(3, {1, 2, 3, 4}, 0, {"0.3"}, 4);
    d.after_elements = "MOTION\n\nFREEFIELD\n\n";  // one blank layer line
    Records r = translated(d, c.console);
    EXPECT_EQ(last_ierr, 0) << c.ffctrl;
    EXPECT_EQ(record_of(r, "BOUNDQ3 "),
              "BOUNDQ3 " + ints({c.flag}) + reals({0.2, 0.1}) + std::string(64, ' '))
        << c.ffctrl;
    EXPECT_EQ(after(r, "SOLID   ", 3), (Records{ints({1, 1, 2, 3, 4, 1, 0, 0, 0, 0, c.last[0]}),
                                                ints({2, 1, 2, 3, 4, 2, 0, 0, 0, 0, c.last[1]}),
                                                ints({3, 1, 2, 3, 4, 3, 0, 0, 0, 0, c.last[1]})}))
        << c.ffctrl;
  }
}

}  // namespace
}  // namespace rada
