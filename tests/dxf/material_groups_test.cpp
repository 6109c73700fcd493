// Grouping the drawn elements by material, their edges, and the edges that
// two elements of one group share.
#include "dxf/material_groups.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace rada::dxf {
namespace {

using Ids = std::vector<std::int32_t>;

struct Card {
  std::int32_t id, material, g1, g2, g3, g4;
};

DrawingElementTable table(const std::vector<Card>& cards) {
  DrawingElementTable t;
  for (const Card& c : cards) {
    t.drawing_elem_id.push_back(c.id);
    t.drawing_elem_material.push_back(c.material);
    t.drawing_elem_g1.push_back(c.g1);
    t.drawing_elem_g2.push_back(c.g2);
    t.drawing_elem_g3.push_back(c.g3);
    t.drawing_elem_g4.push_back(c.g4);
  }
  return t;
}

TEST(MaterialGroups, GroupsInOrderOfFirstAppearance) {
  DrawingElementTable t =
      table({{1, 7, 1, 2, 3, 4}, {2, 3, 2, 5, 6, 3}, {3, 7, 5, 8, 9, 6}, {4, 3, 8, 9, 0, 0}});
  MaterialGroupTable g;
  g.group_capacity = 2;
  group_elements_by_material(t, g);
  EXPECT_FALSE(g.overflowed);
  EXPECT_EQ(g.group_material, (Ids{7, 3}));
  ASSERT_EQ(g.group_count(), 2);
  EXPECT_EQ(g.group_members[0], (Ids{0, 2}));
  EXPECT_EQ(g.group_members[1], (Ids{1, 3}));
  EXPECT_EQ(t.drawing_elem_material[0], 7);
  // A drawing input without elements gives no group.
  t = table({});
  group_elements_by_material(t, g);
  EXPECT_EQ(g.group_count(), 0);
}

TEST(MaterialGroups, MoreMaterialsThanTheCapacityFallBackToOneGroup) {
  DrawingElementTable t = table({{1, 7, 1, 2, 3, 4}, {2, 3, 2, 5, 6, 3}, {3, 5, 5, 8, 9, 6}});
  MaterialGroupTable g;
  g.group_capacity = 2;
  group_elements_by_material(t, g);
  EXPECT_TRUE(g.overflowed);
  EXPECT_EQ(g.group_material, (Ids{0}));
  ASSERT_EQ(g.group_count(), 1);
  EXPECT_EQ(g.group_members[0], (Ids{0, 1, 2}));
  EXPECT_EQ(t.drawing_elem_material, (Ids{7, 3, 5}));
  ASSERT_EQ(g.group_edges.size(), 3u);
}

struct EdgeCase {
  const char* what;
  Card card;
  std::array<std::int32_t, 4> first, second;
};

TEST(ElementEdges, EdgesByElementShape) {
  const EdgeCase cases[] = {
      {"two nodes: there and back", {1, 1, 4, 9, 0, 0}, {4, 9, 0, 0}, {9, 4, 0, 0}},
      {"triangle", {1, 1, 4, 9, 6, 0}, {4, 9, 6, 0}, {9, 6, 4, 0}},
      {"quadrilateral", {1, 1, 4, 9, 6, 2}, {4, 9, 6, 2}, {9, 6, 2, 4}},
      // A triangle written as a quadrilateral: the side from node 6 to
      // itself has no length and is no edge.
      {"quadrilateral with G3 = G4", {1, 1, 4, 9, 6, 6}, {4, 9, 0, 6}, {9, 6, 0, 4}},
      {"two nodes that are one", {1, 1, 4, 4, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const EdgeCase& c : cases) {
    const ElementEdges e = element_edges(c.card.g1, c.card.g2, c.card.g3, c.card.g4);
    EXPECT_EQ(e.first, c.first) << c.what;
    EXPECT_EQ(e.second, c.second) << c.what;
  }
}

// The edges that stand after the cancellation, element by element.
std::vector<ElementEdges> cancelled(const std::vector<Card>& cards) {
  DrawingElementTable t = table(cards);
  MaterialGroupTable g;
  g.group_capacity = 10;
  group_elements_by_material(t, g);
  for (const Ids& members : g.group_members) cancel_shared_edges(members, g.group_edges);
  return g.group_edges;
}

TEST(CancelSharedEdges, SharedEdgesGoInEitherDirection) {
  // 1-2-3 over 4-5-6: two quadrilaterals sharing 2-5 in opposite
  // directions, and a third of another material on the same nodes.
  const std::vector<ElementEdges> e =
      cancelled({{1, 1, 4, 5, 2, 1}, {2, 1, 5, 6, 3, 2}, {3, 2, 4, 5, 2, 1}});
  EXPECT_EQ(e[0].first, (std::array<std::int32_t, 4>{4, 0, 2, 1}));
  EXPECT_EQ(e[1].first, (std::array<std::int32_t, 4>{5, 6, 3, 0}));
  EXPECT_EQ(e[2].first, (std::array<std::int32_t, 4>{4, 5, 2, 1}));  // other group: untouched

  // The same edge in the same direction goes as well.
  const std::vector<ElementEdges> same = cancelled({{1, 1, 1, 2, 3, 0}, {2, 1, 1, 2, 4, 0}});
  EXPECT_EQ(same[0].first, (std::array<std::int32_t, 4>{0, 2, 3, 0}));
  EXPECT_EQ(same[1].first, (std::array<std::int32_t, 4>{0, 2, 4, 0}));
}

TEST(CancelSharedEdges, PairsInMemberOrderAndNeverWithinOneElement) {
  // A two-node element keeps both of its edges.
  const std::vector<ElementEdges> lone = cancelled({{1, 1, 7, 8, 0, 0}});
  EXPECT_EQ(lone[0].first, (std::array<std::int32_t, 4>{7, 8, 0, 0}));
  // Three elements on one edge 1-2: the first pairs with the second, the
  // third keeps it.
  const std::vector<ElementEdges> three =
      cancelled({{1, 1, 1, 2, 3, 0}, {2, 1, 2, 1, 4, 0}, {3, 1, 1, 2, 5, 0}});
  EXPECT_EQ(three[0].first[0], 0);
  EXPECT_EQ(three[1].first[0], 0);
  EXPECT_EQ(three[2].first[0], 1);
  EXPECT_EQ(three[2].second[0], 2);
  // Two two-node elements on one pair of nodes: the first element's edges
  // each pair with one of the second's, so nothing is left.
  const std::vector<ElementEdges> twice = cancelled({{1, 1, 7, 8, 0, 0}, {2, 1, 8, 7, 0, 0}});
  EXPECT_EQ(twice[0].first, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(twice[1].first, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace rada::dxf
