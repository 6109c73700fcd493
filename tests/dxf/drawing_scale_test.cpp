// The model's extents and the drawing unit, from the deck's nodes and its
// boundary lists.
#include "dxf/drawing_scale.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "drawing_fixture.hpp"

namespace rada::dxf {
namespace {

using test::deck_with;
using Node = test::DeckNode;

// A level bottom of n nodes 101, 102, ... at z = 0, `step` apart from x = 0.
std::vector<Node> bottom(int n, double step) {
  std::vector<Node> v;
  for (int k = 0; k < n; ++k) v.push_back({101 + k, step * k, 0.0});
  return v;
}

std::vector<std::int32_t> numbers(const std::vector<Node>& v) {
  std::vector<std::int32_t> out;
  for (const Node& n : v) out.push_back(n.no);
  return out;
}

TEST(DrawingScale, SideTopsFromTheSideListsAndTheHighestNode) {
  // Left top 12, right top 10, an interior node at 15.
  const DeckModel m = deck_with({{1, 0, 12}, {2, 0, 0}, {3, 20, 10}, {4, 20, 0}, {5, 10, 15}},
                                {1, 2}, {3, 4}, {2, 4});
  const DrawingScale s = compute_drawing_scale(m);
  ASSERT_TRUE(s.usable);
  EXPECT_EQ(s.base_z, 0.0);
  EXPECT_EQ(s.left_rise, 12.0);
  EXPECT_EQ(s.right_rise, 10.0);
  EXPECT_EQ(s.top_z, 15.0);
  EXPECT_EQ(s.model_height, 15.0);
  EXPECT_EQ(s.right_x, 20.0);
  EXPECT_EQ(s.model_width, 20.0);
  // Two bottom nodes: one segment of 20, the third rule.
  EXPECT_EQ(s.base_spacing, 20.0);
  EXPECT_DOUBLE_EQ(s.drawing_unit, 20.0 / 1.2 / 7200.0);
  EXPECT_DOUBLE_EQ(s.number_height, 2.0);
}

TEST(DrawingScale, WithoutSideListsTheTopsStandAboveTheBottomEnds) {
  const DeckModel m =
      deck_with({{1, 0, 0}, {2, 30, 0}, {3, 0, 5}, {4, 30, 8}, {5, 15, 20}}, {}, {}, {1, 2});
  const DrawingScale s = compute_drawing_scale(m);
  ASSERT_TRUE(s.usable);
  EXPECT_EQ(s.left_rise, 5.0);
  EXPECT_EQ(s.right_rise, 8.0);
  EXPECT_EQ(s.right_x, 30.0);
  EXPECT_EQ(s.top_z, 20.0);
  EXPECT_EQ(s.model_width, 30.0);
}

struct UnitCase {
  const char* what;
  int nodes;
  double step;
  bool reversed;
  double spacing, unit, block, number_height;
};

TEST(DrawingScale, UnitByNumberOfBottomSegments) {
  const UnitCase cases[] = {
      // Ten segments: the ratio is exactly 0.1 and takes the first rule;
      // the floor 100 x 0.15 / 40000 is smaller.
      {"11 nodes over 100 m", 11, 10.0, false, 10.0, 30.0 / 7200.0, 25.0, 1.0},
      {"the same listed right to left", 11, 10.0, true, 10.0, 30.0 / 7200.0, 25.0, 1.0},
      {"3 nodes over 40 m (ratio 0.5)", 3, 20.0, false, 20.0, 40.0 / 7200.0, 6000 * 40.0 / 7200.0,
       2.0},
      {"2 nodes over 12 m", 2, 12.0, false, 12.0, 10.0 / 7200.0, 6000 * 10.0 / 7200.0, 1.2},
  };
  for (const UnitCase& c : cases) {
    std::vector<Node> nodes = bottom(c.nodes, c.step);
    std::vector<std::int32_t> base = numbers(nodes);
    if (c.reversed) std::reverse(base.begin(), base.end());
    const DrawingScale s = compute_drawing_scale(deck_with(nodes, {}, {}, base));
    ASSERT_TRUE(s.usable) << c.what;
    EXPECT_DOUBLE_EQ(s.base_spacing, c.spacing) << c.what;
    EXPECT_DOUBLE_EQ(s.drawing_unit_raw, c.unit) << c.what;
    EXPECT_DOUBLE_EQ(s.drawing_unit, c.unit) << c.what;
    EXPECT_DOUBLE_EQ(s.block_scale, c.block) << c.what;
    EXPECT_DOUBLE_EQ(s.number_height, c.number_height) << c.what;
  }
}

TEST(DrawingScale, AFinelyCutBottomTakesTheFloorOfTheWidth) {
  // 4000 segments over 40 m: the raw unit 0.01 x 3 / 7200 is below the
  // floor 40 x 0.15 / 40000.
  const std::vector<Node> nodes = bottom(4001, 0.01);
  const DrawingScale s = compute_drawing_scale(deck_with(nodes, {}, {}, numbers(nodes)));
  ASSERT_TRUE(s.usable);
  EXPECT_DOUBLE_EQ(s.drawing_unit, 40.0 * 0.15 / 40000.0);
  EXPECT_LT(s.drawing_unit_raw, s.drawing_unit);
}

TEST(DrawingScale, BottomListsThatGiveNoScale) {
  const std::vector<Node> nodes{{1, 0, 0}, {2, 10, 0}, {3, 0, 5}};
  EXPECT_FALSE(compute_drawing_scale(deck_with(nodes, {}, {}, {})).usable);
  EXPECT_FALSE(compute_drawing_scale(deck_with(nodes, {}, {}, {1})).usable);
  EXPECT_FALSE(compute_drawing_scale(deck_with(nodes, {}, {}, {1, 9})).usable);  // 9: no NODE card
  EXPECT_FALSE(compute_drawing_scale(deck_with(nodes, {}, {}, {1, 3})).usable);  // both at x = 0
}

}  // namespace
}  // namespace rada::dxf
