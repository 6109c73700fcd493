// The free field at the end of an old deck: the motion section passed over,
// the layer lines of each side as FFLMS/FFLEFT and FFRMS/FFRIGHT records,
// and the DECONV records of the deconvolution lines among the requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "old_deck_fixture.hpp"

namespace rada {
namespace {

using test::card;
using test::ints;
using test::OldDeck;
using test::reals;
using test::right;

using Records = std::vector<std::string>;

// A layer line of the plain layout: number, type, thickness, Poisson's
// ratio, unit weight, two shear moduli, damping, sign field.
std::string layer(int no, int type, const std::string& thick, const std::string& g,
                  const std::string& sign = "") {
  return right(std::to_string(no), 5) + right(std::to_string(type), 5) + right(thick, 10) +
         right("0.4", 10) + right("17.0", 10) + right(g, 10) + right(g, 10) + right("0.02", 10) +
         right(sign, 10) + "\n";
}
std::string material(std::int32_t no, double g, std::int32_t kcons = 0) {
  return ints({no}) + reals({0.4, 17.0, g, g, 0.02}) + ints({kcons}) + reals({g, g, 0.02});
}
std::string layer_record(std::int32_t k, std::int32_t type, double thick, std::int32_t eqlin) {
  return ints({k, type, k}) + reals({thick}) + ints({eqlin, eqlin, 0, 0});
}
std::string deconv(std::int32_t c1, std::int32_t c6, std::int32_t c11, std::int32_t c16, double c21,
                   std::int32_t c36) {
  return "DECONV  " + ints({c1, c6, c11, c16}) + reals({c21}) + ints({c36});
}

// The records from FFLMS on.
Records free_field_records(const Records& r) {
  Records out;
  bool in = false;
  for (const std::string& rec : r) {
    if (rec.compare(0, 8, "FFLMS   ") == 0 || rec.compare(0, 8, "FFRMS   ") == 0 ||
        rec.compare(0, 8, "DECONV  ") == 0)
      in = true;
    if (in) out.push_back(rec);
  }
  return out;
}

class FreeField : public test::OldDeckTest {};

TEST_F(FreeField, TwoSidesOfTheirOwn) {
  OldDeck d;
  d.type = card({{1, "SFRC"}, {61, "    2"}});  // unit code 2: moduli times 1000
  d.ffctrl = card({{6, "    2"}, {11, "    3"}}) + "\n";
  d.after_elements =
      "MOTION\n    1 INPUT MOTION\nFREEFIELD LEFT\n" + layer(5, 12, "8.0", "30.0") +
      layer(6, -6, "4.0", "2000.0") + "DECO\n\n" + "DECO\n" +
      card({{1, "    1"}, {6, "    2"}, {16, "    4"}, {21, "      -1.0"}, {36, "    2"}}) +
      "FREEFIELD RIGHT\n" + layer(7, -100, "0.0", "30.0") + layer(8, -4, "2.0", "30.0") +
      layer(9, -8, "2.0", "30.0") + "DECO\n" + card({{1, "    1"}, {6, "    x"}, {11, "    3"}});
  Records r = translated(d);
  EXPECT_EQ(last_ierr, 0);
  EXPECT_EQ(
      free_field_records(r),
      (Records{
          "FFLMS   " + ints({2}), material(5, 30000.0),
          // Water layers keep their moduli.
          material(6, 2000.0), "FFLEFT  ", layer_record(1, 0, 8.0, 12), layer_record(2, -6, 4.0, 0),
          deconv(0, 0, 20, 0, 5.0, 0), deconv(1, 2, 20, 4, 5.0, 1), "FFRMS   " + ints({3}),
          material(7, 30000.0), material(8, 30000.0), material(9, 30000.0), "FFRIGHT ",
          layer_record(1, -100, 0.0, 0), layer_record(2, -4, 2.0, 0), layer_record(3, -8, 2.0, 0),
          // A field that does not fit leaves it and the later ones 0.
          deconv(1, 0, 20, 0, 5.0, 0)}));
}

TEST_F(FreeField, OneSectionForBothSides) {
  OldDeck d;
  d.ffctrl = card({{1, "    2"}, {6, "    7"}, {11, "    8"}}) + "\n";
  d.after_elements = "MOTION\n\nFREEFIELD\n" + layer(1, 0, "8.0", "30.0") +
                     layer(2, 3, "4.0", "60.0") + "DECO\n\n";
  Records r = translated(d);
  EXPECT_EQ(last_ierr, 0);
  // The right side reads the same lines again, and its request loop the
  // same DECO card.
  const Records side = {material(1, 30.0), material(2, 60.0)};
  EXPECT_EQ(
      free_field_records(r),
      (Records{"FFLMS   " + ints({2}), side[0], side[1], "FFLEFT  ", layer_record(1, 0, 8.0, 0),
               layer_record(2, 0, 4.0, 3), deconv(0, 0, 20, 0, 5.0, 0), "FFRMS   " + ints({2}),
               side[0], side[1], "FFRIGHT ", layer_record(1, 0, 8.0, 0), layer_record(2, 0, 4.0, 3),
               deconv(0, 0, 20, 0, 5.0, 0)}));
}

// The search for the shared section's FREEFIELD card never looks at the line
// just read, here a deconvolution line.
TEST_F(FreeField, TheSharedSectionIsFoundBeforeTheLineJustRead) {
  OldDeck d;
  d.ffctrl = card({{1, "    1"}}) + "\n";
  d.after_elements = "MOTION\n\nFREEFIELD\n" + layer(1, 0, "8.0", "30.0") + "DECO\nFREEFIELD 2\n";
  Records r = translated(d);
  EXPECT_EQ(last_ierr, 0);
  EXPECT_EQ(
      free_field_records(r),
      (Records{"FFLMS   " + ints({1}), material(1, 30.0), "FFLEFT  ", layer_record(1, 0, 8.0, 0),
               deconv(0, 0, 20, 0, 5.0, 0), "FFRMS   " + ints({1}), material(1, 30.0), "FFRIGHT ",
               layer_record(1, 0, 8.0, 0), deconv(0, 0, 20, 0, 5.0, 0)}));
}

TEST_F(FreeField, KconsFlagOfALayer) {
  struct Case {
    std::string options;
    std::array<std::int32_t, 3> flags;
  } cases[] = {
      {"", {0, 0, 0}},
      // The sign field.
      {"C K-CONS VERSION\n", {1, 0, 1}},
      // The property entry the type names: 1 is -5, 2 is 6; 3 names none.
      {"C K-CONS VERSION\nC ZQ2DJB VERSION\n", {0, 1, 0}},
  };
  for (const Case& c : cases) {
    OldDeck d;
    d.options = c.options;
    d.ffctrl = card({{6, "    3"}}) + "\n";
    d.masctrl = card({{6, "    2"}});
    d.properties = "PROPERTY\n   -5CURVE A\n\n\n    6CURVE B\n\n\n";
    d.after_elements = "MOTION\n\nFREEFIELD\n" + layer(1, 2, "1.0", "1.0", "-1.0") +
                       layer(2, 1, "1.0", "1.0") + layer(3, 3, "1.0", "1.0", "-1.0");
    Records r = translated(d);
    EXPECT_EQ(last_ierr, 0) << c.options;
    EXPECT_EQ(after(r, "FFLMS   ", 3),
              (Records{material(1, 1.0, c.flags[0]), material(2, 1.0, c.flags[1]),
                       material(3, 1.0, c.flags[2])}))
        << c.options;
  }
}

TEST_F(FreeField, WideTypesWithZq2djbAndCurv50) {
  OldDeck d;
  d.options = "C ZQ2DJB VERSION\nC CURV50 VERSION\n";
  d.ffctrl = card({{6, "    1"}}) + "\n";
  // Number 1-5, type 6-13, then nine columns of ten from 14.
  d.after_elements = "MOTION\n\nFREEFIELD\n" + card({{1, "    4"},
                                                     {6, "   12345"},
                                                     {14, "       6.0"},
                                                     {24, "      0.45"},
                                                     {34, "      18.0"},
                                                     {44, "      40.0"},
                                                     {54, "      50.0"},
                                                     {64, "      0.03"}});
  Records r = translated(d);
  EXPECT_EQ(last_ierr, 0);
  EXPECT_EQ(after(r, "FFLMS   ", 3), (Records{ints({4}) + reals({0.45, 18.0, 40.0, 50.0, 0.03}) +
                                                  ints({0}) + reals({40.0, 50.0, 0.03}),
                                              "FFLEFT  ", layer_record(1, 0, 6.0, 12345)}));
}

TEST_F(FreeField, WhereTheSectionsBegin) {
  struct Case {
    std::string what, type, after_elements;
    Records records;
  } cases[] = {
      // The two lines after the node table are passed over, whatever they hold.
      {"FREEFIELD lines first",
       "SFRC",
       "FREEFIELD\nFREEFIELD\nANOTHER LINE\nFREEFIELD\n" + layer(1, 0, "2.0", "1.0"),
       {"FFLMS   " + ints({1}), material(1, 1.0), "FFLEFT  ", layer_record(1, 0, 2.0, 0)}},
      // No motion section in an IMPD deck.
      {"IMPD",
       "IMPD",
       "FREEFIELD\n" + layer(1, 0, "2.0", "1.0"),
       {"FFLMS   " + ints({1}), material(1, 1.0), "FFLEFT  ", layer_record(1, 0, 2.0, 0)}},
  };
  for (const Case& c : cases) {
    OldDeck d;
    d.type = card({{1, c.type}, {61, "    1"}});
    d.ffctrl = card({{6, "    1"}}) + "\n";
    d.after_elements = c.after_elements;
    Records r = translated(d);
    EXPECT_EQ(last_ierr, 0) << c.what;
    EXPECT_EQ(free_field_records(r), c.records) << c.what;
  }
  // A DECO card of a side without layers ends the left loop and belongs to
  // the right one.
  OldDeck d;
  d.type = card({{1, "IMPD"}, {61, "    1"}});
  d.after_elements = "NODAL POINTS\nDECO\n" + card({{11, "    7"}});  // no node card
  Records r = translated(d);
  EXPECT_EQ(last_ierr, 0);
  EXPECT_EQ(free_field_records(r), (Records{deconv(0, 0, 7, 0, 5.0, 0)}));
}

TEST_F(FreeField, LayerLinesThatDoNotFitAndAMissingSharedSection) {
  const std::string bad = layer(2, 0, "1.0.0", "1.0");
  OldDeck d;
  d.ffctrl = card({{6, "    2"}}) + "\n";
  d.after_elements = "MOTION\n\nFREEFIELD\n" + layer(1, 0, "1.0", "1.0") + bad;
  translated(d, test::convert_error(1001) + test::echo(bad));
  EXPECT_EQ(last_ierr, 1001);

  // One section for both sides, but no FREEFIELD card to read it again from.
  d.type = card({{1, "IMPD"}, {61, "    1"}});
  d.ffctrl = card({{1, "    1"}}) + "\n";
  d.after_elements = "MOTION LAYERS\n" + layer(1, 0, "1.0", "1.0");
  translated(d, test::convert_error(1001) + std::string(20, ' ') +
                    "*** NO FREEFIELD CARD FOR THE RIGHT FREE FIELD ***\r\n");
  EXPECT_EQ(last_ierr, 1001);
}

}  // namespace
}  // namespace rada
