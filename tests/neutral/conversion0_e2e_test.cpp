// Conversion 0 run as a user runs it: "geometry.neu" and the result neutral
// file byte for byte, for a model of beams only and for a model of solids and
// joints with a free field on both sides under each free-field answer; and
// conversion 2 when there are no result files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../support/scratch_dir.hpp"
#include "neutral_decks.hpp"
#include "neutral_text.hpp"

namespace rada {
namespace {

namespace fs = std::filesystem;
using test::bare_point;
using test::curve;
using test::kBeamDeck;
using test::kBlockEnd;
using test::kCurvesBegin;
using test::kHeaderBlock;
using test::kLayerBlock;
using test::kLeftLayers;
using test::kPointsBegin;
using test::kVectorEnd;
using test::layer;
using test::material_vector_header;
using test::point;
using test::soil_deck;

// ---- expected texts -------------------------------------------------------------

const std::string Z0 = "0.000000000000000E+000";
const std::string X10 = "10.0000000000000";
const std::string X20 = "20.0000000000000";
const std::string M1 = "-1.00000000000000";
const std::string M3 = "-3.00000000000000";
const std::string M4 = "-4.00000000000000";
const std::string M10 = "-10.0000000000000";
const std::string M10_5 = "-10.5000000000000";
const std::string M11 = "-11.0000000000000";
const std::string X21 = "21.0000000000000";
const std::string X23 = "23.0000000000000";

constexpr int kMain = 2, kFreeField = 3, kBoundary = 4, kModel = 32;

const std::string kSets =
    "   -1\r\n   450\r\n1,\r\nC: 1 Maxmum Value\r\n1,3,\r\n0.00000000E+00,\r\n   1,\r\n\r\n"
    "   -1\r\n";

// The model's outline points: deck nodes 1 to 6 (node 7 lies on no outline)
// and the generated column nodes given, each at id p + number + 1.
struct Node {
  int number;
  std::string x, z;
};
const std::vector<Node> kDeckOutlineNodes = {{1, Z0, Z0},  {2, X10, Z0},  {3, X20, Z0},
                                             {4, Z0, M10}, {5, X10, M10}, {6, X20, M10}};
std::string outline_points(int p, const std::vector<Node>& generated) {
  std::string s;
  for (const Node& n : kDeckOutlineNodes) s += point(p + n.number + 1, kMain, kModel, n.x, n.z);
  for (const Node& n : generated) s += point(p + n.number + 1, kFreeField, kModel, n.x, n.z);
  return s;
}

// The plane outline edges in the order the element families give them:
// solid 1 (4 5 2 1), solid 2 (5 6 3 2), joint A (1 2 5 4), joint B (2 3 6 5).
const std::vector<std::pair<int, int>> kPlaneEdges = {
    {4, 5}, {5, 2}, {2, 1}, {1, 4}, {5, 6}, {6, 3}, {3, 2}, {2, 5},
    {1, 2}, {2, 5}, {5, 4}, {4, 1}, {2, 3}, {3, 6}, {6, 5}, {5, 2}};
// Edge s (from 1) of the drawn edges becomes curve n + s from point p + a + 1
// to point p + b + 1.
struct Edge {
  int s, a, b;
};
std::string outline_curves(int n, int p, const std::vector<Edge>& column_edges) {
  std::string s;
  for (std::size_t k = 0; k < kPlaneEdges.size(); ++k)
    s += curve(n + int(k) + 1, kModel, kMain, p + kPlaneEdges[k].first + 1,
               p + kPlaneEdges[k].second + 1);
  for (const Edge& e : column_edges)
    s += curve(n + e.s, kModel, kFreeField, p + e.a + 1, p + e.b + 1);
  return s;
}

// Left column: outer line x = -3 (nodes 8 9 10), inner x = -1 (11 12 13),
// at z 0, -4, -10; elements (8 9 12 11) and (9 10 13 12), whose shared edge
// is no outline. Right column after it: x = 21 (14 15), x = 23 (16 17).
const std::vector<Node> kLeftColumn = {{8, M3, Z0},  {9, M3, M4},  {10, M3, M10},
                                       {11, M1, Z0}, {12, M1, M4}, {13, M1, M10}};
const std::vector<Edge> kLeftColumnEdges = {{17, 8, 9},  {19, 12, 11}, {20, 11, 8},
                                            {21, 9, 10}, {22, 10, 13}, {23, 13, 12}};

const std::vector<Node> kBothColumns = {{8, M3, Z0},   {9, M3, M4},   {10, M3, M10}, {11, M1, Z0},
                                        {12, M1, M4},  {13, M1, M10}, {14, X21, Z0}, {15, X21, M10},
                                        {16, X23, Z0}, {17, X23, M10}};
const std::vector<Edge> kBothColumnEdges = {{17, 8, 9},   {19, 12, 11}, {20, 11, 8},  {21, 9, 10},
                                            {22, 10, 13}, {23, 13, 12}, {25, 14, 15}, {26, 15, 17},
                                            {27, 17, 16}, {28, 16, 14}};
// With the right side alone its nodes are numbered from 8.
const std::vector<Node> kRightColumn = {{8, X21, Z0}, {9, X21, M10}, {10, X23, Z0}, {11, X23, M10}};
const std::vector<Edge> kRightColumnEdges = {{17, 8, 9}, {18, 9, 11}, {19, 11, 10}, {20, 10, 8}};

std::string left_group(int colour) {
  return point(1, kBoundary, colour, M1, Z0) + point(2, kBoundary, colour, M1, M4) +
         point(3, kBoundary, colour, M1, M10) + point(4, kBoundary, colour, Z0, Z0) +
         point(5, kBoundary, colour, Z0, M4) + point(6, kBoundary, colour, Z0, M10);
}
std::string right_group(int first, int colour) {
  return point(first, kBoundary, colour, X21, Z0) + point(first + 1, kBoundary, colour, X21, M10) +
         point(first + 2, kBoundary, colour, X20, Z0) +
         point(first + 3, kBoundary, colour, X20, M10);
}
std::string base_group(int first, const std::string& line_z) {
  return point(first, kBoundary, 24, Z0, line_z) + point(first + 1, kBoundary, 24, X10, line_z) +
         point(first + 2, kBoundary, 24, X20, line_z) + point(first + 3, kBoundary, 24, Z0, M10) +
         point(first + 4, kBoundary, 24, X10, M10) + point(first + 5, kBoundary, 24, X20, M10);
}
std::string links(int first, int count, int colour) {
  std::string s;
  for (int i = 0; i < count; ++i)
    s += curve(first + i, colour, kBoundary, first + i, first + i + count);
  return s;
}

std::string geometry(const std::string& points, const std::string& curves) {
  return kHeaderBlock + kLayerBlock + kPointsBegin + points + kBlockEnd + kCurvesBegin + curves +
         kBlockEnd + kBlockEnd;
}

// The whole result neutral file of conversion 0: the maximum set and the
// material vectors.
std::string result_file(const std::string& sv_columns, const std::string& sh_columns) {
  return kHeaderBlock + kSets + "   -1\r\n   451\r\n" +
         test::soil_material_vectors(sv_columns, sh_columns) + kBlockEnd;
}

class Conversion0Neutral : public test::ScratchDirTest {};

TEST_F(Conversion0Neutral, AModelOfBeamsOnly) {
  put("beams.txt", kBeamDeck);
  put("dxf.txt", "1\nCOLOR\n0\n");
  // Three nodes on one beam outline, points 2 to 4; two curves.
  const std::string expected_geometry =
      geometry(point(2, kMain, kModel, Z0, Z0) + point(3, kMain, kModel, X10, Z0) +
                   point(4, kMain, kModel, X20, Z0),
               curve(1, kModel, kMain, 2, 3) + curve(2, kModel, kMain, 3, 4));
  const std::string expected_result = kHeaderBlock + kSets + "   -1\r\n   451\r\n   -1\r\n";

  test::RunResult r = test::run_program(RADA_EXE, "0\nbeams.txt\n0\n0\n");
  EXPECT_EQ(r.exit_status, 0) << r.out;
  EXPECT_EQ(slurp("geometry.neu"), expected_geometry);
  EXPECT_EQ(slurp("beams.neu"), expected_result);

  // The drawing answer writes the same two files.
  std::remove("geometry.neu");
  std::remove("beams.neu");
  (void)test::run_program(RADA_EXE, "99\nbeams.txt\n0\n0\ndxf.txt\n");
  EXPECT_EQ(slurp("geometry.neu"), expected_geometry);
  EXPECT_EQ(slurp("beams.neu"), expected_result);
}

TEST_F(Conversion0Neutral, ConversionTwoWithoutResultFilesWritesTheSameFilesWithItsSets) {
  put("beams.txt", kBeamDeck);
  // Data number 3, no factors file.
  test::RunResult r = test::run_program(RADA_EXE, "2\nbeams.txt\n3\n\n");
  EXPECT_EQ(r.exit_status, 0) << r.out;
  EXPECT_TRUE(r.out.ends_with("\r\n***NORMAL END***\r\n")) << r.out;
  EXPECT_EQ(r.out.find("NOT AVAILABLE"), std::string::npos) << r.out;
  EXPECT_EQ(slurp("geometry.neu"),
            geometry(point(2, kMain, kModel, Z0, Z0) + point(3, kMain, kModel, X10, Z0) +
                         point(4, kMain, kModel, X20, Z0),
                     curve(1, kModel, kMain, 2, 3) + curve(2, kModel, kMain, 3, 4)));
  EXPECT_EQ(slurp("beams.neu"),
            kHeaderBlock +
                "   -1\r\n   450\r\n3,\r\nC: 3 Maxmum Value\r\n1,3,\r\n0.00000000E+00,\r\n"
                "   1,\r\n\r\n   -1\r\n   -1\r\n   451\r\n   -1\r\n");
}

TEST_F(Conversion0Neutral, ADeckWhoseResultFileWouldBeTheGeometryFileIsRefused) {
  put("geometry.txt", kBeamDeck);
  put("geometry.neu", "from an earlier run\n");
  test::RunResult r = test::run_program(RADA_EXE, "0\ngeometry.txt\n0\n0\n");
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_TRUE(
      r.out.ends_with("  **** ERROR NO.15002 **** FILE OPEN ERROR ****\r\n"
                      "                    *** FILE NAME = geometry.neu  IOSTAT =    10 ***\r\n"
                      "***NORMAL END***\r\n"))
      << r.out;
  EXPECT_EQ(slurp("geometry.neu"), "from an earlier run\n");
  EXPECT_TRUE(fs::exists("geometry.nas"));
}

TEST_F(Conversion0Neutral, SolidsJointsAndAFreeFieldUnderEachAnswer) {
  struct Case {
    const char* answer;
    std::string deck;
    std::string geometry, result;
  } cases[] = {
      // Both sides: left group 1-6 (kind 1), right 7-10 (kind 2), base 11-16
      // under a line 1/20 of the width below the base; P = 16, n = 13.
      {"0", soil_deck(3, kLeftLayers),
       geometry(left_group(24) + right_group(7, 120) + base_group(11, M11) +
                    outline_points(16, kBothColumns),
                links(1, 3, 24) + links(7, 2, 120) + links(11, 3, 24) +
                    outline_curves(13, 16, kBothColumnEdges)),
       result_file("5,11,\r\n6,13,\r\n7,21,\r\n", "5,12,\r\n6,14,\r\n7,22,\r\n")},
      // Left only: the base follows the left group; P = 12, n = 9.
      {"1", soil_deck(3, kLeftLayers),
       geometry(left_group(24) + base_group(7, M11) + outline_points(12, kLeftColumn),
                links(1, 3, 24) + links(7, 3, 24) + outline_curves(9, 12, kLeftColumnEdges)),
       result_file("5,11,\r\n6,13,\r\n", "5,12,\r\n6,14,\r\n")},
      // Right only: its element is 5; P = 10, n = 7.
      {"2", soil_deck(3, kLeftLayers),
       geometry(right_group(1, 120) + base_group(5, M11) + outline_points(10, kRightColumn),
                links(1, 2, 120) + links(5, 3, 24) + outline_curves(7, 10, kRightColumnEdges)),
       result_file("5,21,\r\n", "5,22,\r\n")},
      // No free field: the base line lies 1/20 of the height below; P = 6,
      // n = 3.
      {"10", soil_deck(3, kLeftLayers),
       geometry(base_group(1, M10_5) + outline_points(6, {}),
                links(1, 3, 24) + outline_curves(3, 6, {})),
       result_file("", "")},
      // A left side whose only record closes the column has no column: no
      // left group and no links, though it has a layer, a boundary kind and
      // a boundary list; the rest is drawn as with the right side alone.
      {"0", soil_deck(1, layer(1, -100, "0.0", 15, 16)),
       geometry(right_group(1, 120) + base_group(5, M11) + outline_points(10, kRightColumn),
                links(1, 2, 120) + links(5, 3, 24) + outline_curves(7, 10, kRightColumnEdges)),
       result_file("5,21,\r\n", "5,22,\r\n")},
  };
  for (const Case& c : cases) {
    put("soil.txt", c.deck);
    std::remove("geometry.neu");
    std::remove("soil.neu");
    test::RunResult r =
        test::run_program(RADA_EXE, std::string("0\nsoil.txt\n") + c.answer + "\n0\n");
    const std::size_t k = std::size_t(&c - cases);
    EXPECT_EQ(r.exit_status, 0) << "case " << k << "\n" << r.out;
    EXPECT_EQ(slurp("geometry.neu"), c.geometry) << "case " << k;
    EXPECT_EQ(slurp("soil.neu"), c.result) << "case " << k;
  }
}

}  // namespace
}  // namespace rada
