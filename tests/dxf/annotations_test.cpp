// The entities the 2010 drawing writes after its outlines, byte for byte on
// a small model: node and element numbers, boundary symbols with their
// border lines, the two dimensions, the legend; and the list file's
// elements without a number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing_fixture.hpp"
#include "nastran_export/export_tables.hpp"

namespace rada {
namespace {

using test::card;
using test::crlf;
using test::DrawingOptions;
using test::join;
using Lines = std::vector<std::string>;

// The slice of the drawing from the first record of `first` (its "  0"
// included) to the "  0" of the first record of `next`.
std::string entities_between(const std::string& d, const std::string& first,
                             const std::string& next) {
  const std::size_t a = d.find("  0\r\n" + first + "\r\n");
  const std::size_t b = d.find("  0\r\n" + next + "\r\n", a);
  if (a == std::string::npos || b == std::string::npos) return "(entities missing)";
  return d.substr(a, b - a);
}

// The model: nodes 1 (0, -40), 2 (36, -40), 3 (72, -40) on the bottom and
// 4 (0, 0), 5 (36, 0), 6 (72, 0) on top. Soil quadrilaterals 7 (material 3)
// and 8 (material 1), a beam 9 of material 2 along the top of 7 and a beam
// 10 of material 4 along the top of 8. Left list 4, 1 of kind 2, right
// list 6, 3 of kind 1, bottom list 1, 2, 3 of kind 1.
//
// Scale: the bottom has 2 segments of 36 (ratio 0.5), so the raw unit and
// the unit are 2 x 36 / 7200 = 0.01, the width 72, the height 40, the
// number height 72 / 2 x 0.1 = 3.6, both rises 40, right_x 72.
class Annotations : public test::DrawingRunTest {
 protected:
  void SetUp() override {
    DrawingRunTest::SetUp();
    DeckModel& m = model();
    m = test::deck_with(
        {{1, 0, -40}, {2, 36, -40}, {3, 72, -40}, {4, 0, 0}, {5, 36, 0}, {6, 72, 0}}, {4, 1},
        {6, 3}, {1, 2, 3});
    m.bound.bound_type = {0, 2, 1, 1};
    // MSOLID 1 and 3, MBEAM 1 and a joint material: property identifiers
    // 1 and 3, 2 (MBEAM 1 renumbered, MSOLID 1 having taken 1) and 4.
    m.msolid = 2;
    m.mbeam = 1;
    m.mjontb = 1;
    m.type.type_gravity = 9.8;
    MsolidTable& s = m.msolid_table;
    for (auto* c : {&s.msolid_no, &s.msolid_col89}) c->allocate(2);
    for (auto* c : {&s.msolid_nu, &s.msolid_dens, &s.msolid_g1, &s.msolid_g2, &s.msolid_damp})
      c->allocate(2);
    s.msolid_no(1) = 1, s.msolid_nu(1) = 0.3, s.msolid_dens(1) = 18.0, s.msolid_g2(1) = 5.0e4,
    s.msolid_damp(1) = 0.02;
    s.msolid_no(2) = 3, s.msolid_nu(2) = 0.35, s.msolid_dens(2) = 19.6, s.msolid_g2(2) = 8.0e4,
    s.msolid_damp(2) = 0.03;
    MbeamTable& b = m.mbeam_table;
    b.mbeam_no.allocate(1);
    for (auto* c : {&b.mbeam_nu, &b.mbeam_dens, &b.mbeam_g, &b.mbeam_damp}) c->allocate(1);
    b.mbeam_no(1) = 1, b.mbeam_nu(1) = 0.2, b.mbeam_dens(1) = 24.5, b.mbeam_g(1) = 1.0e7,
    b.mbeam_damp(1) = 0.05;
    m.mjontb_table.mjontb_no.allocate(1);
    m.mjontb_table.mjontb_no(1) = 7;
    RenumberTable& t = renumber_table();
    t = RenumberTable{};
    for (auto [f, ids] :
         {std::pair{&t.solid, std::vector<std::int32_t>{1, 3}}, {&t.beam, {2}}, {&t.jointb, {4}}}) {
      f->created = true;
      f->mat.allocate(std::int32_t(ids.size()));
      for (std::size_t k = 0; k < ids.size(); ++k) f->mat(std::int32_t(k + 1)) = ids[k];
    }
    std::string input;
    for (const test::DeckNode& n : std::vector<test::DeckNode>{
             {1, 0, -40}, {2, 36, -40}, {3, 72, -40}, {4, 0, 0}, {5, 36, 0}, {6, 72, 0}})
      input += card({"GRID", std::to_string(n.no), "", std::to_string(int(n.x)) + ".0", "0.0",
                     std::to_string(int(n.z)) + ".0"});
    input += card({"CQUAD4", "7", "3", "1", "2", "5", "4"}) +
             card({"CQUAD4", "8", "1", "2", "3", "6", "5"}) + card({"CBEAM", "9", "2", "4", "5"}) +
             card({"CBEAM", "10", "4", "5", "6"});
    put("m_acad.nas", input);
  }
  void TearDown() override {
    renumber_table() = RenumberTable{};
    DrawingRunTest::TearDown();
  }
  std::string drawn(DrawingOptions options = {1, "N", 0, 1}) {
    EXPECT_EQ(draw("m_acad.nas", options), "***NORMAL END***\r\n");
    EXPECT_EZDXF_CLEAN("m_acad.dxf");
    return slurp("m_acad.dxf");
  }
};

const std::string kZero = " 0.0000000E+00";

Lines text(const std::string& h, const std::string& layer, const std::string& x1,
           const std::string& y1, const std::string& x2, const std::string& y2,
           const std::string& value, char horizontal, char vertical) {
  return {"  0", "TEXT",
          "  5", h,
          "100", "AcDbEntity",
          "  8", layer,
          "  6", "Continuous",
          "100", "AcDbText",
          " 10", x1,
          " 20", y1,
          " 30", kZero,
          " 40", "  3.60000    ",
          "  1", value,
          " 72", std::string("     ") + horizontal,
          " 11", x2,
          " 21", y2,
          " 31", kZero,
          "100", "AcDbText",
          " 73", std::string("     ") + vertical};
}

// A node number: its text starts 0.35 (single precision) left of the node.
Lines node_text(const std::string& h, const std::string& x_left, const std::string& x,
                const std::string& y, const std::string& number) {
  return text(h, "NODE", x_left, y, x, y, "ND:" + number, '2', '1');
}

TEST_F(Annotations, NodeAndElementNumbers) {
  // Layers to 77, block records 78 .. 81, blocks 82 .. D4 (the width ruler
  // has seven ticks, the elevation ruler four), then eight outline lines
  // of the quadrilaterals and the beams' four: the numbers start at E1.
  const std::string d = drawn();
  const std::string x0 = "-3.4999999E-01", x36 = " 3.5650000E+01", x72 = " 7.1650000E+01";
  const std::string n0 = kZero, n36 = " 3.6000000E+01", n72 = " 7.2000000E+01";
  const std::string bottom = "-4.0000000E+01";
  const std::string expected = join({
      // Quadrilateral 7 (nodes 1, 2, 5, 4), its number at the centroid
      // (18, -20), the text starting 0.15 left and 0.05 below.
      node_text("E1", x0, n0, bottom, "1"),
      node_text("E2", x36, n36, bottom, "2"),
      node_text("E3", x36, n36, kZero, "5"),
      node_text("E4", x0, n0, kZero, "4"),
      text("E5", "ELEM", " 1.7850000E+01", "-2.0050000E+01", " 1.8000000E+01", "-2.0000000E+01",
           "EL:7", '4', '0'),
      node_text("E6", x36, n36, bottom, "2"),
      node_text("E7", x72, n72, bottom, "3"),
      node_text("E8", x72, n72, kZero, "6"),
      node_text("E9", x36, n36, kZero, "5"),
      text("EA", "ELEM", " 5.3850000E+01", "-2.0050000E+01", " 5.4000000E+01", "-2.0000000E+01",
           "EL:8", '4', '0'),
      // The beams: two node numbers and the element's at the middle.
      node_text("EB", x0, n0, kZero, "4"),
      node_text("EC", x36, n36, kZero, "5"),
      text("ED", "ELEM", " 1.7850000E+01", "-5.0000001E-02", " 1.8000000E+01", kZero, "EL:9", '4',
           '0'),
      node_text("EE", x36, n36, kZero, "5"),
      node_text("EF", x72, n72, kZero, "6"),
      // Two digits: 0.05 further left.
      text("F0", "ELEM", " 5.3800000E+01", "-5.0000001E-02", " 5.4000000E+01", kZero, "EL:10", '4',
           '0'),
  });
  EXPECT_EQ(entities_between(d, "TEXT", "INSERT"), expected);
  EXPECT_EQ(slurp("m_acad.lst"),
            crlf({"VER:2.1 UPDATE:2020.02.20", "   NODE NUMBER:     6", "ELEMENT NUMBER:     4"}));
}

Lines insert(const std::string& h, const std::string& block, const std::string& x,
             const std::string& z) {
  const std::string scale = "    0.1000000000E-01";  // 0.01 in G20.10
  return {"  0", "INSERT",
          "  5", h,
          "100", "AcDbEntity",
          "  6", "Continuous",
          "100", "AcDbBlockReference",
          "  2", block,
          " 10", x,
          " 20", z,
          " 30", "0.0",
          " 41", scale,
          " 42", scale,
          " 43", scale};
}

Lines border(const std::string& h, const std::string& x1, const std::string& y1,
             const std::string& x2, const std::string& y2) {
  return {"  0", "LINE",     "  5", h,  "100", "AcDbEntity", "  8", "BORDER",
          "100", "AcDbLine", " 10", x1, " 20", y1,           " 30", "0.0",
          " 11", x2,         " 21", y2, " 31", "0.0"};
}

Lines dimension(const std::string& h, const std::string& block, const std::string& tx,
                const std::string& ty) {
  return {"  0", "DIMENSION",
          "  5", h,
          "100", "AcDbEntity",
          "  8", "MEASURE",
          "100", "AcDbDimension",
          "280", "     0",
          "  2", block,
          " 10", "     0.000000000    ",
          " 20", "    -40.00000000    ",
          " 30", "0.0",
          " 11", tx,
          " 21", ty,
          " 31", "0.0",
          " 70", "    32",
          " 71", "     5",
          " 42", "-1.0",
          " 73", "     0",
          " 74", "     0",
          " 75", "     0",
          "  3", "Standard",
          "100", "AcDbAlignedDimension",
          " 13", "1.0",
          " 23", "0.0",
          " 33", "0.0",
          " 14", "1.0",
          " 24", "0.0",
          " 34", "0.0",
          "100", "AcDbRotatedDimension"};
}

TEST_F(Annotations, BoundarySymbolsBorderLinesAndDimensions) {
  const std::string d = drawn();
  // G13.6 of the places: "  0.00000    ", " -40.0000    " and so on.
  const std::string x0 = "  0.00000    ", z0 = "  0.00000    ", z40 = " -40.0000    ";
  const std::string expected = join({
      // Left kind 2: transmitting boundary symbols at nodes 4 and 1; the
      // border 16000 x 0.01 = 160 left of node 4, down by the left rise 40,
      // then out to 40000 x 0.01 = 400.
      insert("F1", "ETB_L", x0, z0),
      insert("F2", "ETB_L", x0, z40),
      border("F3", " -160.000    ", z0, " -160.000    ", z40),
      border("F4", " -160.000    ", z40, " -400.000    ", z40),
      // Right kind 1: dashpots at nodes 6 and 3.
      insert("F5", "DP_R", "  72.0000    ", z0),
      insert("F6", "DP_R", "  72.0000    ", z40),
      border("F7", "  232.000    ", z0, "  232.000    ", z40),
      border("F8", "  232.000    ", z40, "  472.000    ", z40),
      // Bottom kind 1: dashpots at nodes 1, 2, 3 and one more 280 beyond
      // each end, the sides having lists.
      insert("F9", "DP_B", x0, z40),
      insert("FA", "DP_B", "  36.0000    ", z40),
      insert("FB", "DP_B", "  72.0000    ", z40),
      insert("FC", "DP_B", " -280.000    ", z40),
      insert("FD", "DP_B", "  352.000    ", z40),
      // Width from node 1 to node 3; height 40 above node 1.
      dimension("FE", "*D1", "     72.00000000    ", "    -40.00000000    "),
      dimension("FF", "*D2", "     0.000000000    ", "     0.000000000    "),
  });
  EXPECT_EQ(entities_between(d, "INSERT", "ACAD_TABLE"), expected);
}

// One cell of the legend.
Lines cell(const std::string& value, bool title_or_header, bool merged, const Lines& colour = {}) {
  Lines c{"171", "     1",
          "172", "     0",
          "173", merged ? "     1" : "     0",
          "174", "     0",
          "175", "     1",
          "176", "     1",
          " 91", title_or_header ? "         262176" : "         262183",
          "170", "     5",
          "178", "     0",
          "145", "0.0"};
  c.insert(c.end(), colour.begin(), colour.end());
  c.insert(c.end(),
           {"140",       ".80000    ", " 92",       "        0", "301", "CELL_VALUE", " 93",
            "        6", " 90",        "        4", "  1",       value, " 94",        "        0",
            "300",       "",           "302",       value,       "304", "ACVALUE_END"});
  return c;
}

std::vector<Lines> legend_rows(const std::vector<std::array<std::string, 6>>& rows,
                               const std::vector<Lines>& colours) {
  std::vector<Lines> parts{{"  0", "ACAD_TABLE",
                            "  5", "100",
                            "100", "AcDbEntity",
                            "  8", "LEGEND",
                            "  6", "Continuous",
                            "100", "AcDbBlockReference",
                            "  2", "*T1",
                            " 10", "     672.0000000    ",
                            " 20", "     0.000000000    ",
                            " 30", "0.0",
                            "100", "AcDbTable",
                            "280", "     0",
                            " 11", "1.0",
                            " 21", "0.0",
                            " 31", "0.0",
                            " 90", "       22",
                            " 91", "        5",
                            " 92", "        6",
                            " 93", "        0",
                            " 94", "        0",
                            " 95", "        0",
                            " 96", "        0"}};
  // Five rows of 0.5 x 40 / 5 = 4, six columns of 12, text height 0.8.
  for (int k = 0; k < 5; ++k) parts.push_back({"141", "     4.000000000    "});
  for (int k = 0; k < 6; ++k) parts.push_back({"142", "     12.00000000    "});
  parts.push_back(cell("LEGEND", true, true));
  for (int k = 0; k < 5; ++k) parts.push_back(cell("", true, true));
  for (const char* h : {"MAT No.", "DENSM", "G", "Vs", "POM", "h"})
    parts.push_back(cell(h, true, false));
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t k = 0; k < 6; ++k)
      parts.push_back(cell(rows[r][k], false, false, k == 0 ? colours[r] : Lines{}));
  parts.push_back({"  0", "ENDSEC"});
  return parts;
}

TEST_F(Annotations, LegendOfTheDrawnMaterialsInAscendingOrder) {
  // Groups of materials 3, 1, 2, 4 give the rows 1, 2, 3; material 4 is a
  // joint's, which the legend does not show. Identifier 2 is MBEAM 1.
  // DENSM 18 / 9.8 = 1.837, Vs = sqrt(50000 / 1.8367) = 164.992; 24.5 / 9.8
  // = 2.5 and sqrt(1.0E7 / 2.5) = 2000; 19.6 / 9.8 = 2 and sqrt(40000) = 200.
  const std::vector<std::array<std::string, 6>> rows{
      {"1(SOLID)", "1.837", "50000.000", "164.992", "0.300", "0.020"},
      {"1(BEAM)", "2.500", "10000000.000", "2000.000", "0.200", "0.050"},
      {"3(SOLID)", "2.000", "80000.000", "200.000", "0.350", "0.030"},
  };
  const std::string d = drawn();
  EXPECT_EQ(d.substr(d.find("  0\r\nACAD_TABLE\r\n"),
                     d.find("  0\r\nSECTION\r\n  2\r\nOBJECTS") - d.find("  0\r\nACAD_TABLE\r\n")),
            join(legend_rows(rows, {{}, {}, {}})));
  // No extension dictionary that the drawing does not hold: the objects
  // take the handles right after the table's.
  EXPECT_EQ(d.find("{ACAD_XDICTIONARY"), std::string::npos);
  EXPECT_NE(d.find(crlf({"  3", "ACAD_GROUP", "350", "101"})), std::string::npos);

  // A colour table of components colours the first cells of the materials
  // it lists (1 and 3, by their identifiers); identifier 2 has no entry.
  put("colours.txt", "1\n2\n1,255,0,16\n3 1 2 3\n");
  const std::string coloured = drawn({1, "colours.txt", 0, 1});
  EXPECT_EQ(
      coloured.substr(coloured.find("  0\r\nACAD_TABLE\r\n"),
                      coloured.find("  0\r\nSECTION\r\n  2\r\nOBJECTS") -
                          coloured.find("  0\r\nACAD_TABLE\r\n")),
      join(legend_rows(rows, {{"170", "     5", " 63", "         255", "421", "    16711696"},
                              {},
                              {"170", "     5", " 63", "           1", "421", "       66051"}})));
}

TEST_F(Annotations, WithoutGravityThereIsNoDensityAndNoVelocity) {
  model().type.type_gravity = 0.0;
  const std::string d = drawn();
  EXPECT_NE(d.find(crlf({"  1", "1(SOLID)", " 94", "        0", "300", "", "302", "1(SOLID)"})),
            std::string::npos);
  EXPECT_NE(d.find(crlf({"  1", "50000.000"})), std::string::npos);
  EXPECT_EQ(d.find(crlf({"  1", "1.837"})), std::string::npos);
  EXPECT_EQ(d.find("inf"), std::string::npos);
  EXPECT_EQ(d.find("NaN"), std::string::npos);
}

TEST_F(Annotations, ElementsWithoutANumberAreListed) {
  // Three quadrilaterals whose corners 1 to 3 lie on one point give no
  // label point; they are more than the model's groups.
  std::string input;
  for (int k = 1; k <= 3; ++k) input += card({"GRID", std::to_string(k), "", "0.0", "0.0", "0.0"});
  input += card({"GRID", "4", "", "1.0", "0.0", "0.0"});
  for (int k = 0; k < 3; ++k)
    input += card({"CQUAD4", std::to_string(21 + k), "1", "1", "2", "3", "4"});
  input += card({"CQUAD4", "30", "1", "4", "1", "1", "1"});
  put("m_acad.nas", input);
  drawn();
  EXPECT_EQ(slurp("m_acad.lst"),
            crlf({"VER:2.1 UPDATE:2020.02.20", "   NODE NUMBER:     4", "ELEMENT NUMBER:     4",
                  " NOT DISPLAYED ELEMENT NUMBER", " ELEMENT NUMBER:          21",
                  " ELEMENT NUMBER:          22", " ELEMENT NUMBER:          23"}));
}

TEST_F(Annotations, BoundaryKindsThatDrawNothing) {
  // Left kind 0 and a bottom of kind 2: no left symbols or border lines and
  // no bottom symbols; the right side still draws.
  model().bound.bound_type = {0, 0, 1, 2};
  const std::string d = drawn();
  EXPECT_EQ(d.find("ETB_L\r\n 10"), std::string::npos);
  EXPECT_EQ(d.find("DP_B\r\n 10"), std::string::npos);
  EXPECT_EQ(test::count(d, "  2\r\nDP_R\r\n 10"), 2u);
  EXPECT_EQ(test::count(d, "  8\r\nBORDER\r\n100\r\nAcDbLine\r\n 10\r\n  "), 2u);
}

}  // namespace
}  // namespace rada
