// The outlines of the material zones: the edges of each zone with those two
// elements share marked, the zones of a family, the order of the table,
// its size, and the flags of the outline nodes in the export's node list.
#include "nastran_export/outline_edges.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "section_fixture.hpp"

namespace rada {
namespace {

using test::set;
using Ints = std::vector<std::int32_t>;
using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

Ints seq() {
  const OutlineEdgeTable& t = outline_edge_table();
  Ints s;
  for (std::int32_t j = 1; j <= t.outline_count; ++j) s.push_back(t.outline_seq(j));
  return s;
}

Pairs ends() {
  const OutlineEdgeTable& t = outline_edge_table();
  Pairs p;
  for (std::int32_t j = 1; j <= t.outline_count; ++j)
    p.emplace_back(t.outline_nodes(1, j), t.outline_nodes(2, j));
  return p;
}

class OutlineEdges : public test::SectionTest {
 protected:
  void SetUp() override {
    test::SectionTest::SetUp();
    start();
  }

  // An empty table with room for ten elements.
  static void start() {
    fresh_model();
    model().nsolel = 10;
    free_field_column() = FreeFieldColumn{};
    prepare_outline_edges();
  }

  static void collect(const Ints& keys, const Ints& n1, const Ints& n2, const Ints& n3,
                      const Ints& n4) {
    collect_zone_outlines(keys, {n1, n2, n3, n4}, 4);
  }
  // A two-node family hands its node lists over twice.
  static void collect_bars(const Ints& keys, const Ints& n1, const Ints& n2) {
    collect_zone_outlines(keys, {n1, n2, n1, n2}, 2);
  }
};

TEST_F(OutlineEdges, EdgesOfTheZonesOfOneFamily) {
  struct Case {
    const char* what;
    Ints keys;
    std::vector<Ints> corners;  // four lists, or two for bars
    Ints seq;
    Pairs ends;
  } cases[] = {
      {"two quadrilaterals of one material share an edge, stored from each side",
       {1, 1},
       {{1, 2}, {2, 3}, {5, 6}, {4, 5}},
       {1, -2, 3, 4, 5, 6, 7, -8},
       {{1, 2}, {2, 5}, {5, 4}, {4, 1}, {2, 3}, {3, 6}, {6, 5}, {5, 2}}},
      {"the same two of different materials: two zones, nothing shared",
       {1, 2},
       {{1, 2}, {2, 3}, {5, 6}, {4, 5}},
       {1, 2, 3, 4, 5, 6, 7, 8},
       {{1, 2}, {2, 5}, {5, 4}, {4, 1}, {2, 3}, {3, 6}, {6, 5}, {5, 2}}},
      {"triangles: node 4 equal to node 3, or 0",
       {1, 1},
       {{1, 4}, {2, 5}, {3, 6}, {3, 0}},
       {1, 2, 3, 4, 5, 6},
       {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}}},
      {"two bars between the same nodes cancel",
       {4, 4},
       {{7, 8}, {8, 7}},
       {-1, -2},
       {{7, 8}, {8, 7}}},
      {"a third copy is an outline edge again",
       {4, 4, 4},
       {{7, 7, 8}, {8, 8, 7}},
       {-1, -2, 3},
       {{7, 8}, {7, 8}, {8, 7}}},
      {"material numbers 5 and -5 form one zone",
       {5, -5, 5},
       {{1, 3, 2}, {2, 4, 1}},
       {-1, 2, -3},
       {{1, 2}, {3, 4}, {2, 1}}},
      {"three elements of material 0 form one zone",
       {0, 0, 0},
       {{1, 3, 2}, {2, 4, 1}},
       {-1, 2, -3},
       {{1, 2}, {3, 4}, {2, 1}}},
      {"zones in the order of their first element, elements in their order",
       {2, 1, 2},
       {{1, 3, 2}, {2, 4, 1}},
       {-1, -2, 3},
       {{1, 2}, {2, 1}, {3, 4}}},
  };
  for (const Case& c : cases) {
    start();
    if (c.corners.size() == 4)
      collect(c.keys, c.corners[0], c.corners[1], c.corners[2], c.corners[3]);
    else
      collect_bars(c.keys, c.corners[0], c.corners[1]);
    EXPECT_EQ(seq(), c.seq) << c.what;
    EXPECT_EQ(ends(), c.ends) << c.what;
  }
}

// Many copies of few edges, read directly off the rule: an edge that comes
// again later in its zone is negative; the last copy is negative when the
// copies are even in number. Node numbers close together and node numbers
// spread over the whole 32-bit range (negative ones too) must give the same
// signs.
TEST_F(OutlineEdges, CopiesOfAnEdgeAreSignedByTheirCount) {
  std::mt19937 random(7);
  for (const std::int64_t spread : {std::int64_t{6}, std::int64_t{4'000'000'000}}) {
    for (int round = 0; round < 40; ++round) {
      const int bars = 1 + int(random() % 60);
      Ints keys(std::size_t(bars), 1), n1, n2;
      std::vector<std::int32_t> pool;
      for (int k = 0; k < 5; ++k)
        pool.push_back(std::int32_t(std::int64_t(random() % std::uint32_t(spread)) -
                                    (spread > 100 ? spread / 2 : 0)));
      for (int b = 0; b < bars; ++b) {
        n1.push_back(pool[random() % pool.size()]);
        n2.push_back(pool[random() % pool.size()]);
      }
      model().nsolel = bars;
      prepare_outline_edges();
      collect_bars(keys, n1, n2);
      // One edge per bar.
      Pairs all = ends();
      // minmax returns references: to the pair in `all`, never to a copy
      // that is gone once the call returns.
      auto key = [](const std::pair<std::int32_t, std::int32_t>& e) {
        return std::minmax(e.first, e.second);
      };
      Ints expected;
      for (std::size_t j = 0; j < all.size(); ++j) {
        std::size_t before = 0, after = 0;
        for (std::size_t k = 0; k < all.size(); ++k)
          if (key(all[k]) == key(all[j])) (k < j ? before : after) += (k == j ? 0 : 1);
        const bool negative = after > 0 || (before + 1) % 2 == 0;
        expected.push_back(negative ? -std::int32_t(j + 1) : std::int32_t(j + 1));
      }
      ASSERT_EQ(seq(), expected) << "spread " << spread << ", round " << round;
    }
  }
}

TEST_F(OutlineEdges, AZoneNeverReachesIntoAnotherFamily) {
  collect_bars({1}, {1}, {2});
  collect_bars({1}, {2}, {1});
  EXPECT_EQ(seq(), (Ints{1, 2}));
}

TEST_F(OutlineEdges, SizedByTheCountsThatAreNotNegative) {
  DeckModel& m = model();
  m.nsolel = 2;
  m.nbeael = -5;
  m.mdlm = -3;
  FreeFieldColumn& f = free_field_column();
  f.ffcol_left_count = 3;
  prepare_outline_edges();
  const OutlineEdgeTable& t = outline_edge_table();
  EXPECT_EQ(t.outline_capacity, 2 + 3 + 2);
  EXPECT_EQ(t.outline_seq.size(), 4 * 7);
  EXPECT_EQ(t.outline_nodes.size(), 4 * 7);
  EXPECT_EQ(t.outline_count, 0);
}

TEST_F(OutlineEdges, GrowsRatherThanWritePastItsEnd) {
  model().nsolel = 0;
  prepare_outline_edges();
  ASSERT_EQ(outline_edge_table().outline_seq.size(), 8);
  collect({1, 2, 3}, {1, 5, 9}, {2, 6, 10}, {3, 7, 11}, {4, 8, 12});
  EXPECT_EQ(seq(), (Ints{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(ends(), (Pairs{{1, 2},
                           {2, 3},
                           {3, 4},
                           {4, 1},
                           {5, 6},
                           {6, 7},
                           {7, 8},
                           {8, 5},
                           {9, 10},
                           {10, 11},
                           {11, 12},
                           {12, 9}}));
  // Past the stored edges the table holds zeros.
  const OutlineEdgeTable& t = outline_edge_table();
  for (std::int32_t j = 13; j <= t.outline_seq.size(); ++j) EXPECT_EQ(t.outline_seq(j), 0);
}

TEST_F(OutlineEdges, FlagsTheFirstEntryOfEachOutlineNode) {
  ExportNodeTable& nodes = export_node_table();
  nodes = ExportNodeTable{};
  set(nodes.allnode_no, {1, 2, 3, 4, 0, 3, 9});
  nodes.allnode_count = 7;
  // Bars (1,2) and (2,1) cancel; (3,99) and (0,4) are outline edges; 99
  // is no node of the list.
  collect_bars({1, 1, 2, 3}, {1, 2, 3, 0}, {2, 1, 99, 4});
  flag_outline_nodes();
  EXPECT_EQ(nodes.allnode_no.storage(), (Ints{-1, -2, 3, 4, 0, -3, -9}));
}

// Through the sections: a 3 x 3 grid of nodes under four quadrilaterals.
class ZoneFlags : public test::SectionTest {
 protected:
  void SetUp() override {
    test::SectionTest::SetUp();
    DeckModel& m = model();
    m.ndpt = 9;
    set(m.node_table.node_no, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    set(m.node_table.node_x, {0.0, 1.0, 2.0, 0.0, 1.0, 2.0, 0.0, 1.0, 2.0});
    set(m.node_table.node_z, {0.0, 0.0, 0.0, -1.0, -1.0, -1.0, -2.0, -2.0, -2.0});
    m.nsolel = 4;
    SolidTable& s = m.solid_table;
    set(s.solid_no, {1, 2, 3, 4});
    set(s.solid_n1, {1, 2, 4, 5});
    set(s.solid_n2, {2, 3, 5, 6});
    set(s.solid_n3, {5, 6, 8, 9});
    set(s.solid_n4, {4, 5, 7, 8});
    m.msolid = 2;
    set(m.msolid_table.msolid_no, {1, 2});
    RenumberTable& t = renumber_table();
    t.solid.created = true;
    set(t.solid.elem, {1, 2, 3, 4});
    set(t.solid.mat, {1, 2});
  }
};

TEST_F(ZoneFlags, NodesInsideAZoneAreNegative) {
  struct Case {
    const char* what;
    Ints materials;
    Ints flags;
  } cases[] = {
      {"one zone: the middle node is inside it", {1, 1, 1, 1}, {1, 2, 3, 4, -5, 6, 7, 8, 9}},
      {"the middle node on the outline of the other zone",
       {1, 1, 1, 2},
       {1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    model().solid_table.solid_mat.storage() = c.materials;
    run(large_field());
    EXPECT_EQ(export_node_table().allnode_no.storage(), c.flags) << c.what;
    EXPECT_EQ(outline_edge_table().outline_count, 16) << c.what;
    EXPECT_EQ(outline_edge_table().outline_main_count, 16) << c.what;
  }
}

TEST_F(ZoneFlags, WithoutElementsEveryNodeIsNegative) {
  model().nsolel = 0;
  run(small_field());
  EXPECT_EQ(export_node_table().allnode_no.storage(), (Ints{-1, -2, -3, -4, -5, -6, -7, -8, -9}));
  EXPECT_EQ(outline_edge_table().outline_count, 0);
  EXPECT_EQ(outline_edge_table().outline_main_count, 0);
}

// The model's own edges first, then the three-dimensional shells, then the
// free-field column; the column's nodes are flagged like the model's.
TEST_F(ZoneFlags, OrderOfTheTable) {
  DeckModel& m = model();
  set(m.solid_table.solid_mat, {1, 1, 1, 1});
  m.nstsel3 = 1;
  set(m.shell3d_table.shell3d_no, {5});
  set(m.shell3d_table.shell3d_n1, {20});
  set(m.shell3d_table.shell3d_n2, {21});
  set(m.shell3d_table.shell3d_n3, {22});
  set(m.shell3d_table.shell3d_n4, {22});
  set(m.shell3d_table.shell3d_mat, {3});
  m.mshell3 = 1;
  set(m.mshell3d_table.mshell3d_no, {3});
  RenumberTable& t = renumber_table();
  t.shell3d.created = true;
  set(t.shell3d.elem, {5});
  set(t.shell3d.mat, {3});
  m.ffctrl.layer1 = 1;
  set(m.ffleft_table.ffleft_no, {1});
  set(m.ffleft_table.ffleft_type, {0});
  set(m.ffleft_table.ffleft_mat, {1});
  set(m.ffleft_table.ffleft_thick, {2.0});
  m.mfflmt = 1;
  set(m.fflms_table.fflms_no, {1});
  t.renum_max_elem = 5;
  t.renum_max_mat = 3;
  run(large_field(), true);
  const OutlineEdgeTable& e = outline_edge_table();
  EXPECT_EQ(e.outline_main_count, 16);
  ASSERT_EQ(e.outline_count, 16 + 3 + 4);
  // The shell's triangle, then the column element on nodes 10, 11 (outer
  // line) and 13, 12 (inner line).
  const Pairs all = ends();
  const Pairs tail(all.begin() + 16, all.end());
  EXPECT_EQ(tail, (Pairs{{20, 21}, {21, 22}, {22, 20}, {10, 11}, {11, 13}, {13, 12}, {12, 10}}));
  EXPECT_EQ(export_node_table().allnode_no.storage(),
            (Ints{1, 2, 3, 4, -5, 6, 7, 8, 9, 10, 11, 12, 13}));
}

}  // namespace
}  // namespace rada
