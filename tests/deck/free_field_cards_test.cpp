// The free-field cards FFLMS, FFRMS, FFLEFT and FFRIGHT: material items and
// their '+' lines, layer cards counted by FFCTRL, external card files, the
// mirroring of a missing side and the refusal of a layer count beyond its
// table.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "../support/deck_fixture.hpp"
#include "io/units.hpp"
#include "services/dialogue_state.hpp"
#include "services/unit_numbers.hpp"

namespace rada {
namespace {

using test::f64;
using test::le32;
using test::record;

namespace fs = std::filesystem;

const std::string kMode = "MODE           1\n";
const std::string kIndent(20, ' ');

std::string message(const std::string& first, const std::string& second) {
  return first + "\r\n" + kIndent + second + "\r\n";
}
std::string read_error(const std::string& key) {
  return message("  **** ERROR NO. 2700", "*** READ ERROR!!!  CARD[" + key + "] ***");
}

// A header line (A8,I8,16X,A56,I8); the layer cards do not read columns 9-16.
std::string header(const char* key, int count, const std::string& file = "", int form = 0) {
  char buf[100];
  std::snprintf(buf, sizeof buf, "%-8s%8d%16s%-56s%8d\n", key, count, "", file.c_str(), form);
  return buf;
}
std::string ffctrl(int layer1, int layer2) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "FFCTRL  %8d%8d\n", layer1, layer2);
  return buf;
}
// A material item line (I8,5F16.0,I8) and a '+' line (40X,3F16.0).
std::string material(int no, const char* nu, const char* dens, const char* g1, const char* g2,
                     const char* damp, int col89) {
  char buf[120];
  std::snprintf(buf, sizeof buf, "%8d%16s%16s%16s%16s%16s%8d\n", no, nu, dens, g1, g2, damp, col89);
  return buf;
}
std::string plus(const char* p41, const char* p57 = "", const char* p73 = "") {
  char buf[120];
  std::snprintf(buf, sizeof buf, "+%39s%16s%16s%16s\n", "", p41, p57, p73);
  return buf;
}
// A layer line (3I8,F16.0,4I8).
std::string layer(int no, int type, int mat, const char* thick, int sv, int sh, int c57 = 0,
                  int c65 = 0) {
  char buf[100];
  std::snprintf(buf, sizeof buf, "%8d%8d%8d%16s%8d%8d%8d%8d\n", no, type, mat, thick, sv, sh, c57,
                c65);
  return buf;
}

// One row of a material table and of a layer table, as the tests state them.
struct Material {
  std::int32_t no;
  double nu, dens, g1, g2, damp;
  std::int32_t col89;
  double p41, p57, p73;
  bool operator==(const Material&) const = default;
};
struct Layer {
  std::int32_t no, type, mat;
  double thick;
  std::int32_t sv, sh, c57, c65;
  bool operator==(const Layer&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Material& r) {
  return os << "{" << r.no << " " << r.nu << " " << r.dens << " " << r.g1 << " " << r.g2 << " "
            << r.damp << " " << r.col89 << " + " << r.p41 << " " << r.p57 << " " << r.p73 << "}";
}
std::ostream& operator<<(std::ostream& os, const Layer& r) {
  return os << "{" << r.no << " " << r.type << " " << r.mat << " " << r.thick << " " << r.sv << " "
            << r.sh << " " << r.c57 << " " << r.c65 << "}";
}

std::int32_t int_at(const ColumnRef& c, std::int32_t i) {
  return (*static_cast<Column<std::int32_t>*>(c.column))(i);
}
double real_at(const ColumnRef& c, std::int32_t i) {
  return (*static_cast<Column<double>*>(c.column))(i);
}
std::int32_t rows_of(const ColumnRef& c) {
  return c.kind == ColumnKind::Int ? static_cast<Column<std::int32_t>*>(c.column)->size()
                                   : static_cast<Column<double>*>(c.column)->size();
}

// The rows of a material table; every column must have the same length.
template <class Table>
std::vector<Material> materials(Table& t) {
  auto c = t.columns();
  std::vector<Material> rows;
  for (const ColumnRef& col : c) EXPECT_EQ(rows_of(col), rows_of(c[0]));
  for (std::int32_t i = 1; i <= rows_of(c[0]); ++i)
    rows.push_back({int_at(c[0], i), real_at(c[1], i), real_at(c[2], i), real_at(c[3], i),
                    real_at(c[4], i), real_at(c[5], i), int_at(c[6], i), real_at(c[7], i),
                    real_at(c[8], i), real_at(c[9], i)});
  return rows;
}
template <class Table>
std::vector<Layer> layers(Table& t) {
  auto c = t.columns();
  std::vector<Layer> rows;
  for (const ColumnRef& col : c) EXPECT_EQ(rows_of(col), rows_of(c[0]));
  for (std::int32_t i = 1; i <= rows_of(c[0]); ++i)
    rows.push_back({int_at(c[0], i), int_at(c[1], i), int_at(c[2], i), real_at(c[3], i),
                    int_at(c[4], i), int_at(c[5], i), int_at(c[6], i), int_at(c[7], i)});
  return rows;
}

// Records of a binary card stream.
std::string material_record(const Material& r) {
  return record(le32(r.no) + f64(r.nu) + f64(r.dens) + f64(r.g1) + f64(r.g2) + f64(r.damp) +
                le32(r.col89) + f64(r.p41) + f64(r.p57) + f64(r.p73));
}
std::string layer_record(const Layer& r) {
  return record(le32(r.no) + le32(r.type) + le32(r.mat) + f64(r.thick) + le32(r.sv) + le32(r.sh) +
                le32(r.c57) + le32(r.c65));
}
std::string ffctrl_record(int layer1, int layer2) {
  return record("FFCTRL  " + le32(layer1) + le32(layer2) + le32(0) + le32(0) + f64(0.0) + le32(0) +
                le32(0));
}
const std::string kModeRecord = record("MODE    " + le32(1));

class FreeFieldCards : public test::DeckTest {
 protected:
  // Reads `content` as the deck `name` into a fresh model; returns the console.
  std::string read(const std::string& name, const std::string& content, std::int32_t& ierr) {
    io::close_all_units();
    static const DeckModel kFresh;
    model() = kFresh;
    put(name, content);
    ierr = -1;
    return read_deck(name, ierr);
  }
};

TEST_F(FreeFieldCards, MaterialItemsAndTheirPlusLines) {
  std::int32_t ierr;
  EXPECT_EQ(
      read("deck.txt",
           kMode + header("FFLMS", 5) + material(1, "0.3", "1.8", "1.0E4", "2.0E4", "0.05", 7) +
               material(2, "0.4", "1.9", "3.0E4", "4.0E4", "0.02", 0) + plus("5.5", "6.5", "0.5") +
               material(3, "0.45", "2.0", "7.", "8.", "0.1", 3) + plus("") +
               material(4, ".35", "2.1", "9", "10", "0.2", 0) + plus("1.25") +
               material(5, "0.25", "2.2", "11.", "12.", "0.3", 9) +
               " +                                             1.0\n" + "TYPE    STATIC\n" +
               header("FFRMS", 1) + material(8, "0.2", "1.5", "5.", "6.", "0.01", 0),
           ierr),
      "");
  EXPECT_EQ(ierr, 0);
  const DeckModel& m = model();
  EXPECT_EQ(m.mfflmt, 5);
  EXPECT_EQ(m.mffrmt, 1);
  EXPECT_EQ(m.type.type_static, 1);  // the card loop went on after the '+' in column 2
  std::vector<Material> left = {
      {1, 0.3, 1.8, 1.0E4, 2.0E4, 0.05, 7, 1.0E4, 2.0E4, 0.05},  // no '+' line: the defaults
      {2, 0.4, 1.9, 3.0E4, 4.0E4, 0.02, 0, 5.5, 6.5, 0.5},
      {3, 0.45, 2.0, 7.0, 8.0, 0.1, 3, 0.0, 0.0, 0.0},  // a blank '+' line: zeros
      {4, 0.35, 2.1, 9.0, 10.0, 0.2, 0, 1.25, 0.0, 0.0},
      {5, 0.25, 2.2, 11.0, 12.0, 0.3, 9, 11.0, 12.0, 0.3},  // '+' in column 2 is no '+' line
  };
  EXPECT_EQ(materials(model().fflms_table), left);
  // The last line of the deck: the defaults, and no read error.
  EXPECT_EQ(materials(model().ffrms_table),
            (std::vector<Material>{{8, 0.2, 1.5, 5.0, 6.0, 0.01, 0, 5.0, 6.0, 0.01}}));
}

TEST_F(FreeFieldCards, MaterialCardCountsFilesAndErrors) {
  put("mats.txt", "# soil of the left column\nTYPE    STATIC\nfflms          2\n" +
                      material(1, "0.3", "1.8", "10.", "20.", "0.05", 0) + plus("1.", "2.", "3.") +
                      material(2, "0.4", "1.9", "30.", "40.", "0.02", 0));
  put("lower.bin",
      record("fflms   " + le32(1)) + material_record({1, 0.3, 1.8, 10, 20, 0.05, 0, 0, 0, 0}));
  const std::vector<Material> from_file = {{1, 0.3, 1.8, 10.0, 20.0, 0.05, 0, 1.0, 2.0, 3.0},
                                           {2, 0.4, 1.9, 30.0, 40.0, 0.02, 0, 30.0, 40.0, 0.02}};
  const std::string item = material(1, "0.3", "1.8", "10.", "20.", "0.05", 0);
  struct Case {
    std::string body;
    std::int32_t ierr;
    std::string console;
    std::int32_t count;
    std::vector<Material> rows;
  } cases[] = {
      // A negative count reads no line; the card loop passes over the item.
      {header("FFLMS", -2) + item, 0, "", -2, {}},
      // A '+' line failing at its second value: 0.0 from there on.
      {header("FFLMS", 1) + item + plus("2.5", "abc", "3.0"),
       2700,
       read_error("FFLMS   "),
       1,
       {{1, 0.3, 1.8, 10.0, 20.0, 0.05, 0, 2.5, 0.0, 0.0}}},
      // Flag 7 is the text form; the file's keyword is found in lower case.
      {header("FFLMS", 0, "mats.txt", 7), 0, "", 2, from_file},
      // A binary card file is not upper-cased.
      {header("FFLMS", 0, "lower.bin", 1),
       2025,
       message("  **** ERROR NO.UNKNOWN",
               "*** The Card[ FFLMS ] is Not Found in ( lower.bin ) ***"),
       0,
       {}},
      {header("FFLMS", 0, "missing.bin", 1),
       2024,
       message("  **** ERROR NO.UNKNOWN", "*** Can't Open ( missing.bin ) at Card[FFLMS   ] ***"),
       0,
       {}},
      // A count with a file name: the items are inline, the file is not opened.
      {header("FFLMS", 2, "missing.bin", 1) + item + item,
       0,
       "",
       2,
       {{1, 0.3, 1.8, 10.0, 20.0, 0.05, 0, 10.0, 20.0, 0.05},
        {1, 0.3, 1.8, 10.0, 20.0, 0.05, 0, 10.0, 20.0, 0.05}}},
      {header("FFLMS", 1) + item + header("FFLMS", 0, "mats.txt"),
       2710,
       message("  **** ERROR NO.UNKNOWN", "*** CARD REPETITION ERROR!!!  CARD[FFLMS   ] ***"),
       1,
       {{1, 0.3, 1.8, 10.0, 20.0, 0.05, 0, 10.0, 20.0, 0.05}}},
  };
  for (const Case& c : cases) {
    std::int32_t ierr;
    EXPECT_EQ(read("deck.txt", kMode + c.body, ierr), c.console) << c.body;
    EXPECT_EQ(ierr, c.ierr) << c.body;
    EXPECT_EQ(model().mfflmt, c.count) << c.body;
    EXPECT_EQ(materials(model().fflms_table), c.rows) << c.body;
  }
}

TEST_F(FreeFieldCards, LayerCardTakesItsNumberOfRecordsFromFfctrl) {
  const std::string three = layer(1, 0, 5, "2.5", 3, 4, 5, 6) + layer(2, 0, 6, "1.E1", 0, 0) +
                            layer(3, -100, 6, "0.", 0, 0);
  const std::vector<Layer> rows = {
      {1, 0, 5, 2.5, 3, 4, 5, 6}, {2, 0, 6, 10.0, 0, 0, 0, 0}, {3, -100, 6, 0.0, 0, 0, 0, 0}};
  const std::string blank_name_open =
      message("  **** ERROR NO. 2001", "*** Can't Open (" + std::string(23, ' ') + ")");
  struct Case {
    std::string body;
    std::int32_t ierr;
    std::string console;
    std::vector<Layer> rows;
    std::int32_t type_static;  // whether the TYPE line after the card was read as a card
  } cases[] = {
      // The 5 in columns 9-16 plays no part.
      {ffctrl(3, 0) + header("FFLEFT", 5) + three + "TYPE    STATIC\n", 0, "", rows, 1},
      // Two lines where three records are due: the next card's line is the
      // third, and fails.
      {ffctrl(3, 0) + header("FFLEFT", 3) + layer(1, 0, 5, "2.5", 3, 4, 5, 6) +
           layer(2, 0, 6, "1.E1", 0, 0) + "TYPE    STATIC\n",
       2700,
       read_error("FFLEFT  "),
       {rows[0], rows[1], {0, 0, 0, 0.0, 0, 0, 0, 0}},
       0},
      // A negative number of layers reads no line; the loop passes over it.
      {ffctrl(-1, 0) + header("FFLEFT", 0) + three + "TYPE    STATIC\n", 0, "", {}, 1},
      // No layers and no file name: the file of no name does not open.
      {ffctrl(0, 0) + header("FFLEFT", 0) + "TYPE    STATIC\n", 2001, blank_name_open, {}, 0},
      {ffctrl(0, 0) + header("FFLEFT", 0, "", 1) + "TYPE    STATIC\n",
       2024,
       message("  **** ERROR NO.UNKNOWN", "*** Can't Open (  ) at Card[FFLEFT  ] ***"),
       {},
       0},
      // A flag field that does not read: no record is read.
      {ffctrl(3, 0) + "FFLEFT" + std::string(82, ' ') + "     abc\n" + three,
       2700,
       read_error("FFLEFT  "),
       {},
       0},
      {ffctrl(3, 0) + header("FFLEFT", 0) + three + header("FFLEFT", 0) + three, 2710,
       message("  **** ERROR NO.UNKNOWN", "*** CARD REPETITION ERROR!!!  CARD[FFLEFT  ] ***"), rows,
       0},
  };
  for (const Case& c : cases) {
    std::int32_t ierr;
    EXPECT_EQ(read("deck.txt", kMode + c.body, ierr), c.console) << c.body;
    EXPECT_EQ(ierr, c.ierr) << c.body;
    EXPECT_EQ(layers(model().ffleft_table), c.rows) << c.body;
    EXPECT_EQ(model().type.type_static, c.type_static) << c.body;
  }
}

TEST_F(FreeFieldCards, LayerCardsFromExternalCardFiles) {
  const std::vector<Layer> two = {{1, 0, 5, 2.5, 3, 4, 0, 0}, {2, -100, 5, 0.0, 0, 0, 0, 0}};
  // The first line needs the keyword alone; a number after it is not read.
  put("layers.txt", "# layers of the left column\nTYPE    STATIC\nffleft         9\n" +
                        layer(1, 0, 5, "2.5", 3, 4) + layer(2, -100, 5, "0", 0, 0));
  put("layers.bin", record("TYPE    STATIC  " + f64(9.8)) + record("FFLEFT  ") +
                        layer_record(two[0]) + layer_record(two[1]));
  put("lower.bin", record("ffleft  ") + layer_record(two[0]));
  put("nokey.txt", "TYPE    STATIC\n");
  struct Case {
    std::string body;
    std::int32_t ierr;
    std::string console;
    std::vector<Layer> rows;
  } cases[] = {
      // A file name is followed whatever the number of layers.
      {ffctrl(2, 0) + header("FFLEFT", 0, "layers.txt"), 0, "", two},
      // No layers: the keyword line is found, no record is read, and the
      // lines below the header are passed over by the card loop.
      {ffctrl(0, 0) + header("FFLEFT", 0, "layers.txt") + layer(7, 0, 5, "1.", 0, 0), 0, "", {}},
      {ffctrl(2, 0) + header("FFLEFT", 0, "layers.bin", 1), 0, "", two},
      // The file holds fewer records than layers.
      {ffctrl(3, 0) + header("FFLEFT", 0, "layers.txt"),
       2700,
       read_error("FFLEFT  "),
       {two[0], two[1], {0, 0, 0, 0.0, 0, 0, 0, 0}}},
      {ffctrl(1, 0) + header("FFLEFT", 0, "lower.bin", 1),
       2025,
       message("  **** ERROR NO.UNKNOWN",
               "*** The Card[ FFLEFT ] is Not Found in ( lower.bin ) ***"),
       {}},
      {ffctrl(1, 0) + header("FFLEFT", 0, "nokey.txt"),
       2025,
       message("  **** ERROR NO.UNKNOWN",
               "*** The Card[ FFLEFT ] is Not Found in ( nokey.txt ) ***"),
       {}},
      {ffctrl(0, 1) + header("FFRIGHT", 0, "missing.bin", 1),
       2024,
       message("  **** ERROR NO.UNKNOWN", "*** Can't Open ( missing.bin ) at Card[FFRIGHT ] ***"),
       {}},
  };
  for (const Case& c : cases) {
    std::int32_t ierr;
    EXPECT_EQ(read("deck.txt", kMode + c.body, ierr), c.console) << c.body;
    EXPECT_EQ(ierr, c.ierr) << c.body;
    EXPECT_EQ(layers(model().ffleft_table), c.rows) << c.body;
    if (ierr == 0) {
      EXPECT_FALSE(io::is_connected(kUnitExternalCards)) << c.body;
      EXPECT_EQ(model().reader.external_card_file_binary, c.body.ends_with("       1\n") ? 1 : 0);
    }
  }
  EXPECT_TRUE(fs::exists("layers.bin"));  // the user's binary card file stays
}

TEST_F(FreeFieldCards, BinaryCardStreams) {
  const Layer a{1, 0, 9, 1.5, 1, 2, 3, 4}, b{2, -100, 9, 0.0, 0, 0, 0, 0};
  // The '+' values come from the record: zeros stay zeros.
  const Material soil{9, 0.3, 1.8, 100.0, 200.0, 0.05, 1, 0.0, 0.0, 0.0};
  std::int32_t ierr;
  // No left layers: the keyword record alone, and the next record is a card.
  EXPECT_EQ(read("deck.bin",
                 kModeRecord + ffctrl_record(0, 2) + record("FFLEFT  ") +
                     record("TYPE    STATIC  " + f64(9.8)) + record("FFRIGHT ") + layer_record(a) +
                     layer_record(b) + record("FFRMS   " + le32(1)) + material_record(soil),
                 ierr),
            "");
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(model().type.type_static, 1);
  EXPECT_EQ(layers(model().ffleft_table), std::vector<Layer>{});
  EXPECT_EQ(layers(model().ffright_table), (std::vector<Layer>{a, b}));
  EXPECT_EQ(materials(model().ffrms_table), std::vector<Material>{soil});

  // A record short of its fields, and a stream that ends before the last layer.
  EXPECT_EQ(read("deck.bin",
                 kModeRecord + ffctrl_record(0, 2) + record("FFRIGHT ") +
                     record(le32(1) + le32(0) + le32(9) + f64(1.5)),
                 ierr),
            read_error("FFRIGHT "));
  EXPECT_EQ(ierr, 2700);
}

// The pieces of one free-field model, and its tables as the text gives them.
const std::string kLeftMaterials =
    header("FFLMS", 2) + material(11, "0.33", "1.75", "2.5E4", "3.0E4", "0.03", 1) +
    plus("2.0E4", "2.4E4", "0.04") + material(12, "0.4", "1.9", "6.E4", "6.5E4", "0.02", 0);
const std::string kRightMaterials =
    header("FFRMS", 1) + material(21, "0.35", "1.8", "4.E4", "4.5E4", "0.05", 2) + plus("-1.5");
const std::string kLeftLayerLines = layer(1, 0, 11, "2.5", 3, 4, 5, 6) +
                                    layer(2, 0, 12, "1.25", 0, 0) + layer(3, -100, 12, "0.", 0, 0);
const std::string kRightLayerLines = layer(1, 0, 21, "1.", 7, 8) + layer(2, 0, 21, "3.0E0", 0, 0) +
                                     layer(3, -100, 21, "0", 0, 0, 0, 1);
const std::vector<Material> kLeftRows = {
    {11, 0.33, 1.75, 2.5E4, 3.0E4, 0.03, 1, 2.0E4, 2.4E4, 0.04},
    {12, 0.4, 1.9, 6.0E4, 6.5E4, 0.02, 0, 6.0E4, 6.5E4, 0.02}};
const std::vector<Material> kRightRows = {{21, 0.35, 1.8, 4.0E4, 4.5E4, 0.05, 2, -1.5, 0.0, 0.0}};
const std::vector<Layer> kLeftLayers = {
    {1, 0, 11, 2.5, 3, 4, 5, 6}, {2, 0, 12, 1.25, 0, 0, 0, 0}, {3, -100, 12, 0.0, 0, 0, 0, 0}};
const std::vector<Layer> kRightLayers = {
    {1, 0, 21, 1.0, 7, 8, 0, 0}, {2, 0, 21, 3.0, 0, 0, 0, 0}, {3, -100, 21, 0.0, 0, 0, 0, 1}};

TEST_F(FreeFieldCards, MirroringBuildsAMissingSideAfterTheDeck) {
  const std::string left_layers = header("FFLEFT", 0) + kLeftLayerLines;
  const std::string right_layers = header("FFRIGHT", 0) + kRightLayerLines;
  const std::vector<Material> none_m;
  const std::vector<Layer> none_l;
  struct Case {
    std::string body;
    std::int32_t ierr;
    std::string console;
    std::int32_t mfflmt, mffrmt;
    std::vector<Material> left_m, right_m;
    std::vector<Layer> left_l, right_l;
  } cases[] = {
      {ffctrl(3, 3) + kLeftMaterials + left_layers, 0, "", 2, 2, kLeftRows, kLeftRows, kLeftLayers,
       kLeftLayers},
      {ffctrl(3, 3) + right_layers + kRightMaterials, 0, "", 1, 1, kRightRows, kRightRows,
       kRightLayers, kRightLayers},
      // Both sides given: nothing is copied, however they differ.
      {ffctrl(3, 3) + kLeftMaterials + kRightMaterials + left_layers + right_layers, 0, "", 2, 1,
       kLeftRows, kRightRows, kLeftLayers, kRightLayers},
      // No material card: the layer pair is settled on its own.
      {ffctrl(3, 3) + right_layers, 0, "", 0, 0, none_m, none_m, kRightLayers, kRightLayers},
      // Sides of different depth are not copied; the right side has layers
      // and no card (noted for the road, which refuses it).
      {ffctrl(3, 4) + kLeftMaterials + left_layers, 0, "", 2, 0, kLeftRows, none_m, kLeftLayers,
       none_l},
      // A deck that ends with a card error is not mirrored.
      {ffctrl(3, 3) + kLeftMaterials + left_layers + "NODE           1\n       1             abc\n",
       2700, read_error("NODE    "), 2, 0, kLeftRows, none_m, kLeftLayers, none_l},
  };
  for (const Case& c : cases) {
    std::int32_t ierr;
    EXPECT_EQ(read("deck.txt", kMode + c.body, ierr), c.console) << c.body;
    EXPECT_EQ(ierr, c.ierr) << c.body;
    const DeckModel& m = model();
    EXPECT_EQ(m.mfflmt, c.mfflmt) << c.body;
    EXPECT_EQ(m.mffrmt, c.mffrmt) << c.body;
    EXPECT_EQ(materials(model().fflms_table), c.left_m) << c.body;
    EXPECT_EQ(materials(model().ffrms_table), c.right_m) << c.body;
    EXPECT_EQ(layers(model().ffleft_table), c.left_l) << c.body;
    EXPECT_EQ(layers(model().ffright_table), c.right_l) << c.body;
  }
}

// A side whose FFCTRL layer count is beyond the records of its layer card is
// noted with that card, for the road to refuse when it exports the side. A
// side built as a copy of the other has the other card's records, and names
// that card.
TEST_F(FreeFieldCards, LayerCountBeyondItsTableIsNotedWithItsCard) {
  put("layers.txt", "FFLEFT\n" + kLeftLayerLines);
  using Cards = std::array<std::string, 2>;
  struct Case {
    std::string name, deck;
    Cards short_cards;
    std::int32_t left_rows, right_rows;
  } cases[] = {
      // FFCTRL after the layer card: the card was read with no layers. The
      // right side, mirrored from the empty left table, has its two rows.
      {"deck.txt",
       kMode + header("FFLEFT", 0, "layers.txt") + ffctrl(2, 2),
       {"FFLEFT  ", "FFLEFT  "},
       0,
       2},
      {"deck.txt",
       kMode + ffctrl(2, 3) + header("FFLEFT", 0) + layer(1, 0, 1, "1.", 0, 0) +
           layer(2, -100, 1, "0.", 0, 0),
       {"", "FFRIGHT "},
       2,
       0},
      {"deck.txt",
       kMode + header("FFLEFT", 0, "layers.txt") + ffctrl(2, 0),
       {"FFLEFT  ", ""},
       0,
       0},
      // Layers and no layer card at all: each side names its own card.
      {"deck.txt", kMode + ffctrl(1, 1), {"FFLEFT  ", "FFRIGHT "}, 0, 0},
      {"deck.bin", kModeRecord + record("FFRIGHT ") + ffctrl_record(0, 1), {"", "FFRIGHT "}, 0, 0},
      // Records for every layer: nothing is noted.
      {"deck.txt", kMode + ffctrl(2, 2) + header("FFLEFT", 0, "layers.txt"), {"", ""}, 2, 2},
  };
  for (const Case& c : cases) {
    std::int32_t ierr;
    EXPECT_EQ(read(c.name, c.deck, ierr), "") << c.deck;
    EXPECT_EQ(ierr, 0) << c.deck;
    EXPECT_EQ(model().reader.short_layer_card, c.short_cards) << c.deck;
    EXPECT_EQ(model().ffleft_table.ffleft_no.size(), c.left_rows) << c.deck;
    EXPECT_EQ(model().ffright_table.ffright_no.size(), c.right_rows) << c.deck;
  }
}

TEST_F(FreeFieldCards, CompleteFreeFieldReadsTheSameInlineFromFilesAndAsAStream) {
  const std::string control = "TYPE    STATIC           9.8\n" + ffctrl(3, 3);
  put("inline.txt", kMode + control + kLeftMaterials + kRightMaterials + header("FFLEFT", 3) +
                        kLeftLayerLines + header("FFRIGHT", 0) + kRightLayerLines);
  // One text card file holds both left cards; the right cards stand in a
  // binary card file.
  put("left.txt", kLeftMaterials + "FFLEFT\n" + kLeftLayerLines);
  std::string right_bin =
      record("FFRMS   " + le32(1)) + material_record(kRightRows[0]) + record("FFRIGHT ");
  for (const Layer& l : kRightLayers) right_bin += layer_record(l);
  put("right.bin", right_bin);
  put("files.txt", kMode + control + header("FFLMS", 0, "left.txt") +
                       header("FFRMS", 0, "right.bin", 1) + header("FFLEFT", 0, "left.txt") +
                       header("FFRIGHT", 0, "right.bin", 1));
  std::string stream = kModeRecord + record("TYPE    STATIC  " + f64(9.8)) + ffctrl_record(3, 3) +
                       record("FFLMS   " + le32(2));
  for (const Material& r : kLeftRows) stream += material_record(r);
  stream += record("FFLEFT  ");
  for (const Layer& l : kLeftLayers) stream += layer_record(l);
  put("stream.bin", stream + right_bin);

  for (const char* deck : {"inline.txt", "files.txt", "stream.bin"}) {
    io::close_all_units();
    static const DeckModel kFresh;
    model() = kFresh;
    std::int32_t ierr = -1;
    EXPECT_EQ(read_deck(deck, ierr), "") << deck;
    EXPECT_EQ(ierr, 0) << deck;
    const DeckModel& m = model();
    EXPECT_EQ(m.ffctrl.layer1, 3) << deck;
    EXPECT_EQ(m.ffctrl.layer2, 3) << deck;
    EXPECT_EQ(m.mfflmt, 2) << deck;
    EXPECT_EQ(m.mffrmt, 1) << deck;
    EXPECT_EQ(materials(model().fflms_table), kLeftRows) << deck;
    EXPECT_EQ(materials(model().ffrms_table), kRightRows) << deck;
    EXPECT_EQ(layers(model().ffleft_table), kLeftLayers) << deck;
    EXPECT_EQ(layers(model().ffright_table), kRightLayers) << deck;
    EXPECT_EQ(m.type.type_static, 1) << deck;
  }
}

}  // namespace
}  // namespace rada
