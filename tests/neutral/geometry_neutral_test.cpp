// The geometry file's layers, points and curves: boundary groups by side,
// boundary kind and list length, the base line, the model's outline nodes
// and edges, and the files drawn from the model and the export's tables.
#include "neutral/geometry_neutral.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../support/scratch_dir.hpp"
#include "deck/deck_model.hpp"
#include "io/file_control.hpp"
#include "nastran_export/export_tables.hpp"
#include "neutral_file_fixture.hpp"
#include "neutral_text.hpp"

namespace rada::neutral {
namespace {

using test::bare_point;
using test::curve;
using test::point;
const std::string& kLayers = test::kLayerBlock;
const std::string& kPointsBegin = test::kPointsBegin;
const std::string& kCurvesBegin = test::kCurvesBegin;
const std::string& kEnd = test::kBlockEnd;

// Number texts of the coordinates used below.
const std::string Z0 = "0.000000000000000E+000";
const std::string M5 = "-5.00000000000000";
const std::string M10 = "-10.0000000000000";
const std::string M15 = "-15.0000000000000";
const std::string M20 = "-20.0000000000000";
const std::string M30 = "-30.0000000000000";
const std::string M35 = "-35.0000000000000";
const std::string P1 = "1.00000000000000";
const std::string P2 = "2.00000000000000";
const std::string P3 = "3.00000000000000";
const std::string P4 = "4.00000000000000";
const std::string M1 = "-1.00000000000000";
const std::string P10 = "10.0000000000000";
const std::string P105 = "105.000000000000";

// Four deck nodes down the model's left edge: 1 to 4 at x = 0, z = 0 to -30.
const std::vector<std::int32_t> kNodeNo = {1, 2, 3, 4};
const std::vector<double> kNodeX = {0, 0, 0, 0};
const std::vector<double> kNodeZ = {0, -10, -20, -30};
const std::vector<double> kLevels3 = {0, -10, -20, -30};
const std::vector<double> kLevels1 = {0, -30};

class GeometryBlocks : public test::NeutralFileTest {
 protected:
  std::string written(const GeometryInput& in) {
    return NeutralFileTest::written([&](NeutralFile& f) { write_geometry_blocks(f, in); },
                                    "geometry.neu");
  }
  using NeutralFileTest::written;
  static GeometryInput with_nodes() {
    GeometryInput in;
    in.node_no = kNodeNo;
    in.node_x = kNodeX;
    in.node_z = kNodeZ;
    return in;
  }
};

TEST_F(GeometryBlocks, NothingToDrawLeavesTheLayersAndTwoEmptyBlocks) {
  EXPECT_EQ(written(GeometryInput{}), kLayers + kPointsBegin + kEnd + kCurvesBegin + kEnd);
}

TEST(BoundaryColours, BySideAndKind) {
  struct Case {
    int side;
    std::int32_t kind, colour;
  } cases[] = {{0, 1, 24}, {0, 2, 120}, {0, 3, 120}, {0, 7, 0}, {1, 1, 24}, {1, 3, 120},
               {1, -1, 0}, {2, 1, 24},  {2, 2, 35},  {2, 3, 0}, {2, 0, 0},  {2, 9, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(boundary_colour(c.side, c.kind), c.colour) << c.side << " " << c.kind;
}

TEST_F(GeometryBlocks, ALeftColumnLinkedLevelByLevelToItsBoundaryNodes) {
  GeometryInput in = with_nodes();
  in.layer1 = 3;
  in.bound_type = {2, 0, 0};
  in.left_column = {3, -5.0, kLevels3};
  in.left_nodes = kNodeNo;
  const std::string points = point(1, 4, 120, M5, Z0) + point(2, 4, 120, M5, M10) +
                             point(3, 4, 120, M5, M20) + point(4, 4, 120, M5, M30) +
                             point(5, 4, 120, Z0, Z0) + point(6, 4, 120, Z0, M10) +
                             point(7, 4, 120, Z0, M20) + point(8, 4, 120, Z0, M30);
  const std::string links = curve(1, 120, 4, 1, 5) + curve(2, 120, 4, 2, 6) +
                            curve(3, 120, 4, 3, 7) + curve(4, 120, 4, 4, 8);
  EXPECT_EQ(written(in), kLayers + kPointsBegin + points + kEnd + kCurvesBegin + links + kEnd);

  // Without layers on the side, or with boundary kind 0, the side is left
  // out whole, whatever its boundary list holds.
  for (auto [layers, kind] : {std::pair{0, 2}, {3, 0}}) {
    in.layer1 = layers;
    in.bound_type = {kind, 0, 0};
    EXPECT_EQ(written(in), kLayers + kPointsBegin + kEnd + kCurvesBegin + kEnd);
  }
}

TEST_F(GeometryBlocks, ASideWithoutAColumnHasNoGroup) {
  // Left: layers, a boundary kind and a boundary list, but the side's only
  // record closes the column, so no column was made. The right side is
  // numbered from 1.
  GeometryInput in = with_nodes();
  in.layer1 = 1;
  in.layer2 = 1;
  in.bound_type = {1, 3, 0};
  in.left_column = {0, 0.0, {}};
  in.left_nodes = std::span(kNodeNo).first(1);
  in.right_column = {1, 105.0, kLevels1};
  in.right_nodes = std::span(kNodeNo).first(2);
  const std::string expected = kLayers + kPointsBegin + point(1, 4, 120, P105, Z0) +
                               point(2, 4, 120, P105, M30) + point(3, 4, 120, Z0, Z0) +
                               point(4, 4, 120, Z0, M10) + kEnd + kCurvesBegin +
                               curve(1, 120, 4, 1, 3) + curve(2, 120, 4, 2, 4) + kEnd;
  EXPECT_EQ(written(in), expected);

  // A column whose level heights were not kept counts as no column either.
  in.left_column = {2, -5.0, {}};
  EXPECT_EQ(written(in), expected);
}

TEST_F(GeometryBlocks, ShortBoundaryListsLinkOnlyTheirOwnPairs) {
  // Left: 4 levels, 2 boundary nodes; right: 2 levels, a node that the model
  // does not have and one that it has.
  GeometryInput in = with_nodes();
  in.layer1 = 3;
  in.layer2 = 1;
  in.bound_type = {2, 1, 0};
  in.left_column = {3, -5.0, kLevels3};
  in.left_nodes = std::span(kNodeNo).first(2);
  const std::vector<std::int32_t> right_nodes = {99, 4};
  in.right_column = {1, 105.0, kLevels1};
  in.right_nodes = right_nodes;
  EXPECT_EQ(written(in),
            kLayers + kPointsBegin + point(1, 4, 120, M5, Z0) + point(2, 4, 120, M5, M10) +
                point(3, 4, 120, M5, M20) + point(4, 4, 120, M5, M30) + point(5, 4, 120, Z0, Z0) +
                point(6, 4, 120, Z0, M10) + point(7, 4, 24, P105, Z0) + point(8, 4, 24, P105, M30) +
                bare_point(9, 4, 24) + point(10, 4, 24, Z0, M30) + kEnd + kCurvesBegin +
                curve(1, 120, 4, 1, 5) + curve(2, 120, 4, 2, 6) + curve(7, 24, 4, 7, 9) +
                curve(8, 24, 4, 8, 10) + kEnd);
}

TEST_F(GeometryBlocks, LongListsBaseLineAndOutlines) {
  // Left: 2 levels, 3 boundary nodes (the third is not linked). Base: nodes 3
  // and 4 under a line at z = -35. Outline: two plane edges, an inner edge,
  // two edges of three-dimensional elements and a free-field column edge.
  GeometryInput in = with_nodes();
  in.layer1 = 1;
  in.bound_type = {1, 0, 2};
  in.left_column = {1, -5.0, kLevels1};
  in.left_nodes = std::span(kNodeNo).first(3);
  const std::vector<std::int32_t> base_nodes = {3, 4};
  const std::vector<double> baseline_x = {0.0, 10.0};
  in.base_nodes = base_nodes;
  in.baseline_x = baseline_x;
  in.baseline_z = -35.0;
  const std::vector<std::int32_t> allnode = {1, -2, 3, 4, 501, 502, -503};
  const std::vector<double> gen_x = {-15, -15, -5}, gen_z = {0, -30, 0};
  in.allnode_no = allnode;
  in.gennode_x = gen_x;
  in.gennode_z = gen_z;
  const std::vector<std::int32_t> seq = {1, 2, -3, 4, 5, 6}, n1 = {1, 3, 4, 1001, 1002, 501},
                                  n2 = {3, 4, 1, 1002, 1003, 502};
  in.outline_seq = seq;
  in.outline_main_count = 3;
  in.outline_n1 = n1;
  in.outline_n2 = n2;
  // P = 5 + 4 = 9 points before the model's; the running number before the
  // outline edges is 5 + 2 = 7.
  EXPECT_EQ(written(in),
            kLayers + kPointsBegin + point(1, 4, 24, M5, Z0) + point(2, 4, 24, M5, M30) +
                point(3, 4, 24, Z0, Z0) + point(4, 4, 24, Z0, M10) + point(5, 4, 24, Z0, M20) +
                point(6, 4, 35, Z0, M35) + point(7, 4, 35, P10, M35) + point(8, 4, 35, Z0, M20) +
                point(9, 4, 35, Z0, M30) + point(11, 2, 32, Z0, Z0) + point(13, 2, 32, Z0, M20) +
                point(14, 2, 32, Z0, M30) + point(511, 3, 32, M15, Z0) +
                point(512, 3, 32, M15, M30) + kEnd + kCurvesBegin + curve(1, 24, 4, 1, 3) +
                curve(2, 24, 4, 2, 4) + curve(6, 35, 4, 6, 8) + curve(7, 35, 4, 7, 9) +
                curve(8, 32, 2, 11, 13) + curve(9, 32, 2, 13, 14) + curve(13, 32, 3, 511, 512) +
                kEnd);
}

TEST_F(GeometryBlocks, PointIdsPastTheTopOfTheNodeNumbersAreNotWrapped) {
  // Node 2147483647 is point 2147483647 + 1 (no boundary points before).
  const std::vector<std::int32_t> nodes = {1, 2147483647}, allnode = nodes, seq = {1},
                                  n1 = {1}, n2 = {2147483647};
  const std::vector<double> x = {0, 0}, z = {0, -10};
  GeometryInput in;
  in.node_no = nodes;
  in.node_x = x;
  in.node_z = z;
  in.allnode_no = allnode;
  in.outline_seq = seq;
  in.outline_main_count = 1;
  in.outline_n1 = n1;
  in.outline_n2 = n2;
  EXPECT_EQ(written(in), kLayers + kPointsBegin + point(2, 2, 32, Z0, Z0) +
                             point(2147483648, 2, 32, Z0, M10) + kEnd + kCurvesBegin +
                             curve(1, 32, 2, 2, 2147483648) + kEnd);
}

TEST_F(GeometryBlocks, ABaseOfKindZeroIsStillDrawn) {
  // Five base nodes at x = 0..4, z = 0; the base line at z = -1, its last
  // position missing; the fourth node is not a deck node.
  const std::vector<std::int32_t> no = {11, 12, 13, 15}, base = {11, 12, 13, 14, 15};
  const std::vector<double> x = {0, 1, 2, 4}, z = {0, 0, 0, 0}, line_x = {0, 1, 2, 3};
  GeometryInput in;
  in.node_no = no;
  in.node_x = x;
  in.node_z = z;
  in.bound_type = {0, 0, 0};
  in.base_nodes = base;
  in.baseline_x = line_x;
  in.baseline_z = -1.0;
  EXPECT_EQ(written(in), kLayers + kPointsBegin + point(1, 4, 0, Z0, M1) + point(2, 4, 0, P1, M1) +
                             point(3, 4, 0, P2, M1) + point(4, 4, 0, P3, M1) + bare_point(5, 4, 0) +
                             point(6, 4, 0, Z0, Z0) + point(7, 4, 0, P1, Z0) +
                             point(8, 4, 0, P2, Z0) + bare_point(9, 4, 0) +
                             point(10, 4, 0, P4, Z0) + kEnd + kCurvesBegin + curve(1, 0, 4, 1, 6) +
                             curve(2, 0, 4, 2, 7) + curve(3, 0, 4, 3, 8) + curve(4, 0, 4, 4, 9) +
                             curve(5, 0, 4, 5, 10) + kEnd);
}

// The same drawing from the model store and the export's tables.
TEST_F(GeometryBlocks, DrawnFromTheModelAndTheExportTables) {
  static const DeckModel kFresh;
  DeckModel& m = model();
  m = kFresh;
  m.ndpt = 4;
  m.node_table.node_no.storage() = kNodeNo;
  m.node_table.node_x.storage() = kNodeX;
  m.node_table.node_z.storage() = kNodeZ;
  m.ffctrl.layer1 = 2;  // the second record closes the column
  m.bound.bound_type = {0, 1, 0, 2};
  m.bound.bound_node_count = {0, 2, 0, 1};
  m.bound.bound_left_nodes.allocate(2);
  m.bound.bound_left_nodes(1, 1) = 1;
  m.bound.bound_left_nodes(1, 2) = 4;
  m.bound.bound_left_nodes(2, 1) = 77;  // row 2 is not drawn
  m.bound.bound_base_nodes.storage() = {4};

  FreeFieldColumn& ff = free_field_column();
  ff = FreeFieldColumn{};
  ff.ffcol_left_count = 1;
  ff.ffcol_left_x = -5.0;
  ff.ffcol_left_zlev.storage() = kLevels1;
  base_line_table() = BaseLineTable{};
  base_line_table().baseline_x.storage() = {0.0};
  base_line_table().baseline_z = -35.0;
  ExportNodeTable& nodes = export_node_table();
  nodes = ExportNodeTable{};
  nodes.allnode_count = 4;
  nodes.allnode_no.storage() = {1, -2, -3, 4, 99};  // beyond the count: not read
  OutlineEdgeTable& edges = outline_edge_table();
  edges = OutlineEdgeTable{};
  edges.outline_count = 1;
  edges.outline_main_count = 1;
  edges.outline_seq.storage() = {1, 0, 0, 0};
  edges.outline_nodes.resize(4);
  edges.outline_nodes(1, 1) = 1;
  edges.outline_nodes(2, 1) = 4;

  // Points: column 1-2, boundary 3-4, base line 5, base node 6; P = 6.
  EXPECT_EQ(written([](NeutralFile& f) { write_geometry_blocks(f); }),
            kLayers + kPointsBegin + point(1, 4, 24, M5, Z0) + point(2, 4, 24, M5, M30) +
                point(3, 4, 24, Z0, Z0) + point(4, 4, 24, Z0, M30) + point(5, 4, 35, Z0, M35) +
                point(6, 4, 35, Z0, M30) + point(8, 2, 32, Z0, Z0) + point(11, 2, 32, Z0, M30) +
                kEnd + kCurvesBegin + curve(1, 24, 4, 1, 3) + curve(2, 24, 4, 2, 4) +
                curve(5, 35, 4, 5, 6) + curve(6, 32, 2, 8, 11) + kEnd);
}

}  // namespace
}  // namespace rada::neutral
