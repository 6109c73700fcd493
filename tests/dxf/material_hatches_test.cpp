// The solid fills of the material zones: which elements form a zone, the
// loops of each zone, and the HATCH records byte for byte.
#include "dxf/material_hatches.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing_fixture.hpp"

namespace rada::dxf {
namespace {

using Ring = std::vector<std::int32_t>;
using test::card;
using test::join;

// Quadrilaterals on a grid of nodes: node (c, r) is 1 + c + 4 r, at
// x = 10 c, z = -10 r (r = 0 on top); cell (c, r) has the corners
// (c, r + 1), (c + 1, r + 1), (c + 1, r), (c, r), counter-clockwise.
std::int32_t node(int c, int r) { return 1 + c + 4 * r; }
ElementEdges cell(int c, int r) {
  return element_edges(node(c, r + 1), node(c + 1, r + 1), node(c + 1, r), node(c, r));
}

std::vector<HatchPaths> paths_of(const std::vector<ElementEdges>& elements) {
  std::vector<std::int32_t> members;
  for (std::size_t k = 0; k < elements.size(); ++k) members.push_back(std::int32_t(k));
  return group_hatch_paths(members, elements);
}

TEST(HatchPaths, ARectangleOfFourQuadrilateralsIsOneRing) {
  // Cells (0,0), (1,0), (0,1), (1,1): the outline of 8 edges, followed from
  // the first edge left, 2 -> 1, in the direction the edges run.
  const auto h = paths_of({cell(0, 0), cell(1, 0), cell(0, 1), cell(1, 1)});
  ASSERT_EQ(h.size(), 1u);
  EXPECT_EQ(h[0], (HatchPaths{Ring{2, 1, 5, 9, 10, 11, 7, 3}}));
}

TEST(HatchPaths, ARingAroundAHoleHasTwoPaths) {
  // Eight cells around the middle one: the outer ring of 12 nodes, closed
  // early at node 2, then the hole from the first free edge 6 -> 7.
  std::vector<ElementEdges> cells;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      if (c != 1 || r != 1) cells.push_back(cell(c, r));
  const auto h = paths_of(cells);
  ASSERT_EQ(h.size(), 1u);
  EXPECT_EQ(h[0], (HatchPaths{Ring{2, 1, 5, 9, 13, 14, 15, 16, 12, 8, 4, 3}, Ring{6, 7, 11, 10}}));
}

TEST(HatchPaths, TwoHolesGiveThreePaths) {
  // A strip of 5 x 3 cells without cells (1, 1) and (3, 1): nodes are
  // 1 + c + 6 r here.
  auto n = [](int c, int r) { return 1 + c + 6 * r; };
  std::vector<ElementEdges> cells;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 5; ++c)
      if (r != 1 || (c != 1 && c != 3))
        cells.push_back(element_edges(n(c, r + 1), n(c + 1, r + 1), n(c + 1, r), n(c, r)));
  const auto h = paths_of(cells);
  ASSERT_EQ(h.size(), 1u);
  ASSERT_EQ(h[0].size(), 3u);
  EXPECT_EQ(h[0][0].size(), 16u);  // the outline of a 5 x 3 block
  EXPECT_EQ(h[0][1], (Ring{8, 9, 15, 14}));
  EXPECT_EQ(h[0][2], (Ring{10, 11, 17, 16}));
}

TEST(HatchPaths, SeparatePatchesAndLoneElements) {
  // Two patches of two cells each, a lone triangle, a lone quadrilateral
  // and a lone two-node element: two zones first, then the lone ones in
  // member order, each the first ends of its edges.
  const std::vector<ElementEdges> e{
      cell(0, 0), element_edges(40, 41, 42, 0), cell(1, 0), element_edges(50, 51, 52, 53),
      cell(0, 2), element_edges(60, 61, 0, 0),  cell(1, 2)};
  const auto h = paths_of(e);
  ASSERT_EQ(h.size(), 5u);
  // Each zone starts at the first end of its first member's first edge
  // left: 5 -> 6 and 13 -> 14 (nothing lies under these cells).
  EXPECT_EQ(h[0], (HatchPaths{Ring{5, 6, 7, 3, 2, 1}}));
  EXPECT_EQ(h[1], (HatchPaths{Ring{13, 14, 15, 11, 10, 9}}));
  EXPECT_EQ(h[2], (HatchPaths{Ring{40, 41, 42}}));
  EXPECT_EQ(h[3], (HatchPaths{Ring{50, 51, 52, 53}}));
  EXPECT_EQ(h[4], (HatchPaths{Ring{60, 61}}));
}

TEST(HatchPaths, ZonesThatMeetBecomeOne) {
  // A row of four cells A B D C (nodes 1 + c + 10 r), listed A, C, B, D:
  // A-B and C-D start two zones, B-D joins them; the emptied zone gives no
  // hatch.
  auto row_cell = [](int c) { return element_edges(11 + c, 12 + c, 2 + c, 1 + c); };
  const auto h = paths_of({row_cell(0), row_cell(3), row_cell(1), row_cell(2)});
  ASSERT_EQ(h.size(), 1u);
  EXPECT_EQ(h[0], (HatchPaths{Ring{11, 12, 13, 14, 15, 5, 4, 3, 2, 1}}));
}

// The HATCH records of a drawing: nine cells of the grid, the middle one of
// material 2 and the others of material 1 (a ring around a hole).
class Hatches : public test::DrawingRunTest {
 protected:
  void SetUp() override {
    DrawingRunTest::SetUp();
    // The scale and rulers of the tables and blocks tests, on nodes
    // numbered apart from the drawn ones.
    DeckModel& m = model();
    m = test::level_bottom_deck(101);
    m.msolid = 2;
    std::string input;
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c)
        input += card({"GRID", std::to_string(node(c, r)), "", std::to_string(10 * c) + ".0", "0.0",
                       std::to_string(-10 * r) + ".0"});
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        input += card({"CQUAD4", std::to_string(11 + 3 * r + c), c == 1 && r == 1 ? "2" : "1",
                       std::to_string(node(c, r + 1)), std::to_string(node(c + 1, r + 1)),
                       std::to_string(node(c + 1, r)), std::to_string(node(c, r))});
    put("m_acad.nas", input);
  }
};

std::vector<std::string> hatch_head(const std::string& h, const std::string& layer, int paths,
                                    int first_vertices) {
  const std::string zero = " 0.0000000E+00";
  char count[32], vertices[32];
  std::snprintf(count, sizeof count, "        %12d", paths);
  std::snprintf(vertices, sizeof vertices, "        %12d", first_vertices);
  return {"  0", "HATCH",      "  5",  h,           "100",  "AcDbEntity", "8",    layer,
          "6",   "Continuous", "100",  "AcDbHatch", " 10",  zero,         " 20",  zero,
          " 30", zero,         " 210", zero,        " 220", zero,         " 230", " 1.0000000E+00",
          "  2", "SOLID",      " 70",  "     1",    " 71",  "     1",     " 91",  count,
          " 92", "        7",  " 72",  "     0",    " 73",  "     1",     " 93",  vertices};
}

std::vector<std::string> vertices(const std::vector<std::pair<const char*, const char*>>& xy) {
  std::vector<std::string> v;
  for (auto [x, y] : xy) v.insert(v.end(), {" 10", x, " 20", y});
  return v;
}

const std::vector<std::string> kHatchTail{" 97",  "        0", " 75",  "     1",
                                          " 76",  "     1",    " 47",  "0.01",
                                          " 98",  "        1", " 10",  "0.0",
                                          " 20",  "0.0",       "1001", "GradientColor1ACI",
                                          "1070", "     5",    "1001", "GradientColor2ACI",
                                          "1070", "     2",    "1001", "ACAD",
                                          "1010", "0.0",       "1020", "0.0",
                                          "1030", "0.0"};

TEST_F(Hatches, ARingWithAHoleAndALoneElement) {
  ASSERT_EQ(draw("m_acad.nas", {1, "N", 1, 0}), "***NORMAL END***\r\n");
  const std::string d = slurp("m_acad.dxf");
  // Two groups with mesh and hatches: layers 6E .. 79, block records
  // 7A .. 83, blocks 84 .. D1; the hatches come first among the entities.
  const char *x0 = " 0.0000000E+00", *x10 = " 1.0000000E+01", *x20 = " 2.0000000E+01",
             *x30 = " 3.0000000E+01";
  const char *y0 = " 0.0000000E+00", *y10 = "-1.0000000E+01", *y20 = "-2.0000000E+01",
             *y30 = "-3.0000000E+01";
  const std::string expected = join({
      hatch_head("D2", "HATCH00001", 2, 12),
      // The outer ring: 2, 1, 5, 9, 13, 14, 15, 16, 12, 8, 4, 3.
      vertices({{x10, y0},
                {x0, y0},
                {x0, y10},
                {x0, y20},
                {x0, y30},
                {x10, y30},
                {x20, y30},
                {x30, y30},
                {x30, y20},
                {x30, y10},
                {x30, y0},
                {x20, y0}}),
      {" 97", "     0", " 92", "     7", " 72", "   0", " 73", "   1", " 93", "                4"},
      // The hole: 6, 7, 11, 10.
      vertices({{x10, y10}, {x20, y10}, {x20, y20}, {x10, y20}}),
      kHatchTail,
      // The middle cell alone: G1 .. G4 = 10, 11, 7, 6.
      hatch_head("D3", "HATCH00002", 1, 4),
      vertices({{x10, y20}, {x20, y20}, {x20, y10}, {x10, y10}}),
      kHatchTail,
  });
  EXPECT_EQ(d.substr(d.find("  0\r\nHATCH\r\n"),
                     d.find("  0\r\nPOLYLINE\r\n") - d.find("  0\r\nHATCH\r\n")),
            expected);
  EXPECT_EZDXF_CLEAN("m_acad.dxf");
}

}  // namespace
}  // namespace rada::dxf
