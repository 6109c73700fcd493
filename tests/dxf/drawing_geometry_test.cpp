// The orientation check of the plane elements and the point where an
// element's number goes.
#include "dxf/drawing_geometry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace rada::dxf {
namespace {

struct FanCase {
  const char* what;
  std::vector<double> x, y;
  double area, cx, cy;  // area -1: clockwise, cx and cy untouched
};

TEST(FanCentroid, AreaCentroidAndClockwiseTriangles) {
  const FanCase cases[] = {
      {"unit square counter-clockwise", {0, 1, 1, 0}, {0, 0, 1, 1}, 1.0, 0.5, 0.5},
      {"unit square clockwise", {0, 0, 1, 1}, {0, 1, 1, 0}, -1.0, 7.0, 8.0},
      // Concave at corner 2: triangle (1, 2, 3) runs clockwise.
      {"concave at corner 2", {2, 0.5, 0, 0}, {0, 0.5, 2, 0}, -1.0, 7.0, 8.0},
      // The same corners listed from the concave one: both fan triangles
      // (area 0.5 each, centroids (1/6, 5/6) and (5/6, 1/6)) are
      // counter-clockwise.
      {"listed from the concave corner", {0.5, 0, 0, 2}, {0.5, 2, 0, 0}, 1.0, 0.5, 0.5},
      // Corners 3 and 4 coincide: the second fan triangle has no area and
      // the first one's centroid stands.
      {"quadrilateral with corners 3 = 4", {0, 3, 0, 0}, {0, 0, 3, 3}, 4.5, 1.0, 1.0},
  };
  for (const FanCase& c : cases) {
    const Centroid r = fan_centroid(c.x, c.y, Centroid{7.0, 8.0, 0.0});
    EXPECT_DOUBLE_EQ(r.area, c.area) << c.what;
    EXPECT_DOUBLE_EQ(r.cx, c.cx) << c.what;
    EXPECT_DOUBLE_EQ(r.cy, c.cy) << c.what;
  }
}

TEST(PolygonCentroid, ShoelaceAndDegenerateShapes) {
  const std::vector<double> x{0, 4, 4, 0}, y{0, 0, 2, 2};
  const Centroid r = polygon_centroid(x, y);
  EXPECT_DOUBLE_EQ(r.area, 8.0);
  EXPECT_DOUBLE_EQ(r.cx, 2.0);
  EXPECT_DOUBLE_EQ(r.cy, 1.0);
  // A polygon with no area has no centroid.
  const std::vector<double> lx{0, 1, 2}, ly{0, 1, 2};
  EXPECT_TRUE(std::isnan(polygon_centroid(lx, ly).cx));
}

// Nodes 1 (0,0), 2 (4,0), 3 (4,3), 4 (0,3) in the drawing plane (second
// coordinate already the vertical one), and element cards by corner lists.
class Clockwise : public ::testing::Test {
 protected:
  void SetUp() override {
    nodes.drawing_node_id = {1, 2, 3, 4};
    nodes.drawing_node_x1 = {0, 4, 4, 0};
    nodes.drawing_node_x2 = {0, 0, 3, 3};
    nodes.drawing_node_x3 = {0, 0, 0, 0};
  }
  void add(std::int32_t id, std::int32_t g1, std::int32_t g2, std::int32_t g3, std::int32_t g4) {
    elements.drawing_elem_id.push_back(id);
    elements.drawing_elem_material.push_back(1);
    elements.drawing_elem_g1.push_back(g1);
    elements.drawing_elem_g2.push_back(g2);
    elements.drawing_elem_g3.push_back(g3);
    elements.drawing_elem_g4.push_back(g4);
  }
  std::vector<std::int32_t> check() {
    const NodeIndex index(nodes);
    return check_clockwise_elements(nodes, index, elements);
  }
  DrawingNodeTable nodes;
  DrawingElementTable elements;
};

TEST_F(Clockwise, ReportsClockwiseTrianglesAndQuadrilateralsOnly) {
  add(10, 1, 2, 3, 4);  // counter-clockwise quadrilateral
  add(11, 1, 4, 3, 2);  // clockwise quadrilateral
  add(12, 1, 3, 2, 0);  // clockwise triangle (a CTRIA3)
  add(13, 1, 2, 3, 0);  // counter-clockwise triangle
  add(14, 2, 1, 0, 0);  // two-node element: never judged
  add(15, 1, 3, 2, 2);  // clockwise triangle given with G3 = G4
  add(16, 1, 2, 3, 3);  // counter-clockwise triangle given with G3 = G4
  add(17, 1, 2, 9, 4);  // node 9 has no GRID: not judged
  EXPECT_EQ(check(), (std::vector<std::int32_t>{1, 2, 5}));
}

TEST_F(Clockwise, CoincidentCornersLeaveTheTriangleThatRemains) {
  // Node 5 lies where node 1 lies: corners 1 and 2 coincide.
  nodes.drawing_node_id.push_back(5);
  nodes.drawing_node_x1.push_back(0);
  nodes.drawing_node_x2.push_back(0);
  nodes.drawing_node_x3.push_back(0);
  add(20, 1, 5, 2, 3);  // remaining triangle 1, 2, 3 counter-clockwise
  add(21, 1, 5, 3, 2);  // remaining triangle 1, 3, 2 clockwise
  EXPECT_EQ(check(), (std::vector<std::int32_t>{1}));
}

TEST_F(Clockwise, ANodeGivenTwiceCountsByItsFirstGrid) {
  // A second GRID 3 far to the left would make the element clockwise.
  nodes.drawing_node_id.push_back(3);
  nodes.drawing_node_x1.push_back(-100);
  nodes.drawing_node_x2.push_back(3);
  nodes.drawing_node_x3.push_back(0);
  add(30, 1, 2, 3, 0);
  EXPECT_TRUE(check().empty());
}

struct LabelCase {
  const char* what;
  std::vector<Corner> corners;
  int digits;
  bool labelled;
  double px, py, pz;
};

TEST(ElementLabelPoint, PointByCornerCountAndCoincidence) {
  const double nan = std::nan("");
  const LabelCase cases[] = {
      {"two nodes: the middle", {{0, 0, 1}, {4, 2, 3}}, 1, true, 2, 1, 2},
      {"three corners: their mean", {{0, 0, 0}, {3, 0, 0}, {0, 6, 3}}, 1, true, 1, 2, 1},
      {"unit square", {{0, 0, 5}, {1, 0, 5}, {1, 1, 5}, {0, 1, 5}}, 1, true, 0.5, 0.5, 0},
      {"corners 1 = 2: the remaining triangle",
       {{0, 0, 0}, {0, 0, 0}, {3, 0, 0}, {0, 3, 0}},
       1,
       true,
       1,
       1,
       0},
      {"corners 1 = 2 and 3 = 4: middle of 1 and 3",
       {{0, 0, 0}, {0, 0, 0}, {4, 2, 0}, {4, 2, 0}},
       1,
       true,
       2,
       1,
       0},
      {"corners 1 = 3 and 2 = 4: middle of 1 and 2",
       {{0, 0, 0}, {6, 0, 0}, {0, 0, 0}, {6, 0, 0}},
       1,
       true,
       3,
       0,
       0},
      {"three coincident corners: no label",
       {{1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {5, 1, 0}},
       1,
       false,
       nan,
       nan,
       0},
      {"clockwise quadrilateral: centroid of its outline",
       {{0, 0, 0}, {0, 2, 0}, {4, 2, 0}, {4, 0, 0}},
       1,
       true,
       2,
       1,
       0},
      {"one corner: no label", {{1, 1, 0}}, 1, false, 0, 0, 0},
  };
  for (const LabelCase& c : cases) {
    const LabelPoint p = element_label_point(c.corners, c.digits);
    EXPECT_EQ(p.labelled, c.labelled) << c.what;
    if (!c.labelled) continue;
    EXPECT_DOUBLE_EQ(p.px, c.px) << c.what;
    EXPECT_DOUBLE_EQ(p.py, c.py) << c.what;
    EXPECT_DOUBLE_EQ(p.pz, c.pz) << c.what;
  }
}

TEST(ElementLabelPoint, AnchorShiftsLeftBySinglePrecisionSteps) {
  const Corner square[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  // 0.15 and 0.05 as single-precision values: 0.150000005960464477539 and
  // 0.0500000007450580596923828125; for five digits 4 x 0.05 is formed in
  // single precision (0.20000000298023223876953125) first.
  const LabelPoint one = element_label_point(square, 1);
  EXPECT_EQ(one.anchor_x, 0.5 - 0.150000005960464477539);
  EXPECT_EQ(one.anchor_y, 0.5 - 0.0500000007450580596923828125);
  const LabelPoint five = element_label_point(square, 5);
  EXPECT_EQ(five.anchor_x, 0.5 - 0.150000005960464477539 - 0.20000000298023223876953125);
  EXPECT_EQ(five.anchor_y, one.anchor_y);
}

}  // namespace
}  // namespace rada::dxf
