// The boundary and free-field data derived from the node columns: doubled
// nodes in a side column and the two sides' ways of reordering them, the
// base at the lowest level, the free-field materials, a model without nodes
// or of one column, and the split of a three-dimensional model at its plane.
#include "nastran_import/boundary_derivation.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "import_fixture.hpp"

namespace rada {
namespace {

using Ints = std::vector<std::int32_t>;
using Reals = std::vector<double>;

struct Node {
  std::int32_t no;
  double x, z;
};
struct Solid {
  std::int32_t no, n1, n2, n3, n4, mat;
};

void set_model(const std::vector<Node>& nodes, const std::vector<Solid>& solids) {
  DeckModel& m = model();
  m.ndpt = std::int32_t(nodes.size());
  NodeTable& n = m.node_table;
  for (auto* c : {&n.node_no, &n.node_fix}) c->allocate(m.ndpt);
  for (auto* c : {&n.node_x, &n.node_z}) c->allocate(m.ndpt);
  for (std::int32_t i = 1; i <= m.ndpt; ++i) {
    n.node_no(i) = nodes[std::size_t(i - 1)].no;
    n.node_x(i) = nodes[std::size_t(i - 1)].x;
    n.node_z(i) = nodes[std::size_t(i - 1)].z;
  }
  m.nsolel = std::int32_t(solids.size());
  SolidTable& s = m.solid_table;
  for (auto* c : {&s.solid_no, &s.solid_n1, &s.solid_n2, &s.solid_n3, &s.solid_n4, &s.solid_mat})
    c->allocate(m.nsolel);
  for (std::int32_t i = 1; i <= m.nsolel; ++i) {
    const Solid& e = solids[std::size_t(i - 1)];
    s.solid_no(i) = e.no;
    s.solid_n1(i) = e.n1;
    s.solid_n2(i) = e.n2;
    s.solid_n3(i) = e.n3;
    s.solid_n4(i) = e.n4;
    s.solid_mat(i) = e.mat;
  }
}

Ints row(PairList& list, int r) {
  const std::span<std::int32_t> s = list.row(r);
  return Ints(s.begin(), s.end());
}

class BoundaryDerivation : public test::ImportTest {};

struct DoubledCase {
  const char* what;
  std::vector<Solid> solids;
  Ints left, left_mat, right, right_mat;
};

TEST_F(BoundaryDerivation, ReordersDoubledNodesOfEachSideByItsOwnRule) {
  // Two columns of four nodes, the middle two of each at one height (the
  // doubled nodes of a joint).
  const std::vector<Node> nodes = {{1, 0.0, 0.0},   {2, 0.0, -5.0},  {3, 0.0, -5.0},
                                   {4, 0.0, -10.0}, {5, 10.0, 0.0},  {6, 10.0, -5.0},
                                   {7, 10.0, -5.0}, {8, 10.0, -10.0}};
  const DoubledCase kCases[] = {
      // The element above holds the second node of each pair: the exchanged
      // pair finds it, and on the left the pair changes places. The
      // zero-thickness layer finds no element; on the right that failed
      // search exchanges the pair back.
      {"above holds the second node",
       {{100, 1, 5, 7, 3, 1}, {200, 2, 7, 8, 4, 2}},
       {1, 3, 2, 4},
       {1, 0, 2, 2},
       {5, 6, 7, 8},
       {1, 0, 2, 2}},
      // A thin element joins each pair and nothing lies below: the last
      // layer's failed search exchanges the pair on the right side only.
      {"nothing below",
       {{100, 1, 5, 6, 2, 1}, {200, 2, 6, 7, 3, 2}},
       {1, 2, 3, 4},
       {1, 2, 0, 0},
       {5, 7, 6, 8},
       {1, 2, 0, 0}},
  };
  for (const DoubledCase& c : kCases) {
    fresh();
    set_model(nodes, c.solids);
    std::int32_t ierr = -1;
    build_free_field_boundary(0, ierr);
    ASSERT_EQ(ierr, 0) << c.what;
    DeckModel& m = model();
    EXPECT_EQ(m.ffctrl.layer1, 4) << c.what;
    EXPECT_EQ(m.ffctrl.layer2, 4) << c.what;
    EXPECT_EQ(row(m.bound.bound_left_nodes, 1), c.left) << c.what;
    EXPECT_EQ(row(m.bound.bound_left_nodes, 2), (Ints{1, 2, 3, 4})) << c.what;
    EXPECT_EQ(m.ffleft_table.ffleft_mat.storage(), c.left_mat) << c.what;
    EXPECT_EQ(row(m.bound.bound_right_nodes, 1), c.right) << c.what;
    EXPECT_EQ(row(m.bound.bound_right_nodes, 2), (Ints{1, 2, 3, 4})) << c.what;
    EXPECT_EQ(m.ffright_table.ffright_mat.storage(), c.right_mat) << c.what;
    EXPECT_EQ(m.ffleft_table.ffleft_thick.storage(), (Reals{5.0, 0.0, 5.0, 0.0})) << c.what;
    EXPECT_EQ(m.ffleft_table.ffleft_type.storage(), (Ints{0, 0, 0, -100})) << c.what;
    EXPECT_EQ(m.ffright_table.ffright_type.storage(), (Ints{0, 0, 0, -100})) << c.what;
    EXPECT_EQ(m.ffleft_table.ffleft_no.storage(), (Ints{1, 2, 3, 4})) << c.what;
    EXPECT_EQ(m.bound.bound_base_nodes.storage(), (Ints{4, 8})) << c.what;
    EXPECT_EQ(m.bound.bound_type, (std::array<std::int32_t, 4>{0, 3, 3, 1})) << c.what;
    EXPECT_EQ(m.bound.bound_node_count, (std::array<std::int32_t, 4>{0, 4, 4, 2})) << c.what;
  }
  // Material 0 of a layer without an element is a material like others.
  EXPECT_EQ(model().fflms_table.fflms_no.storage(), (Ints{0, 1, 2}));
}

TEST_F(BoundaryDerivation, TakesTheBaseFromTheBottomsAtTheLowestLevelLeftToRight) {
  // The column at x = 20 comes first in the table; x orders the columns.
  set_model({{31, 20.0, 0.0},
             {32, 20.0, -10.0 + 5.0e-6},
             {11, 0.0, 0.0},
             {12, 0.0, -10.0},
             {21, 10.0, 0.0},
             {22, 10.0, -10.0 + 2.0e-5}},
            {});
  std::int32_t ierr = -1;
  build_free_field_boundary(0, ierr);
  ASSERT_EQ(ierr, 0);
  const DeckModel& m = model();
  EXPECT_EQ(m.bound.bound_node_count[3], 2);
  EXPECT_EQ(m.bound.bound_base_nodes.storage(), (Ints{12, 32}));
  EXPECT_EQ(row(model().bound.bound_left_nodes, 1), (Ints{11, 12}));
  EXPECT_EQ(row(model().bound.bound_right_nodes, 1), (Ints{31, 32}));
  EXPECT_EQ(column_groups().ncolumn, 3);
  EXPECT_EQ(std::vector<double>(column_groups().xordn.storage().begin(),
                                column_groups().xordn.storage().begin() + 3),
            (Reals{0.0, 10.0, 20.0}));
  EXPECT_EQ(column_groups().ngroup.storage(), (Ints{3, 3, 1, 1, 2, 2}));
}

TEST_F(BoundaryDerivation, GivesEachSideTheDistinctMaterialsOfItsLayers) {
  // Left layers of materials 5, 3, 5 (MSOLID 3 and 5 exist, 3 twice: the
  // first record counts); the right column borders no SOLID element.
  set_model({{1, 0.0, 0.0},
             {2, 0.0, -1.0},
             {3, 0.0, -2.0},
             {4, 0.0, -3.0},
             {5, 1.0, 0.0},
             {6, 1.0, -1.0},
             {7, 1.0, -2.0},
             {8, 1.0, -3.0},
             {9, 2.0, 0.0},
             {10, 2.0, -3.0}},
            {{1, 1, 5, 6, 2, 5}, {2, 2, 6, 7, 3, 3}, {3, 3, 7, 8, 4, 5}});
  DeckModel& m = model();
  m.msolid = 3;
  MsolidTable& ms = m.msolid_table;
  for (auto* c : {&ms.msolid_nu, &ms.msolid_dens, &ms.msolid_g1, &ms.msolid_damp}) c->allocate(3);
  ms.msolid_no.allocate(3);
  const Ints no{5, 3, 3};
  const Reals nu{0.3, 0.25, 0.49}, dens{1.8, 1.9, 9.9}, g1{8.0e4, 6.0e4, 9.9},
      damp{0.05, 0.02, 9.9};
  for (std::int32_t i = 1; i <= 3; ++i) {
    ms.msolid_no(i) = no[std::size_t(i - 1)];
    ms.msolid_nu(i) = nu[std::size_t(i - 1)];
    ms.msolid_dens(i) = dens[std::size_t(i - 1)];
    ms.msolid_g1(i) = g1[std::size_t(i - 1)];
    ms.msolid_damp(i) = damp[std::size_t(i - 1)];
  }
  std::int32_t ierr = -1;
  build_free_field_boundary(0, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(m.ffleft_table.ffleft_mat.storage(), (Ints{5, 3, 5, 5}));
  ASSERT_EQ(m.mfflmt, 2);
  const FflmsTable& l = m.fflms_table;
  EXPECT_EQ(l.fflms_no.storage(), (Ints{3, 5}));
  EXPECT_EQ(l.fflms_nu.storage(), (Reals{0.25, 0.3}));
  EXPECT_EQ(l.fflms_dens.storage(), (Reals{1.9, 1.8}));
  EXPECT_EQ(l.fflms_g1.storage(), (Reals{6.0e4, 8.0e4}));
  EXPECT_EQ(l.fflms_g2.storage(), (Reals{6.0e4, 8.0e4}));
  EXPECT_EQ(l.fflms_damp.storage(), (Reals{0.02, 0.05}));
  EXPECT_EQ(l.fflms_col89.storage(), (Ints{0, 0}));
  EXPECT_EQ(l.fflms_plus41.storage(), (Reals{0.0, 0.0}));
  // The right column's one layer has no element: material 0, no properties.
  EXPECT_EQ(m.ffright_table.ffright_mat.storage(), (Ints{0, 0}));
  ASSERT_EQ(m.mffrmt, 1);
  EXPECT_EQ(m.ffrms_table.ffrms_no.storage(), (Ints{0}));
  EXPECT_EQ(m.ffrms_table.ffrms_g1.storage(), (Reals{0.0}));
}

struct Fallback {
  const char* what;
  std::vector<Node> nodes;
  std::int32_t layers;  // on each side
  Ints side;            // the side list, top to bottom
  Ints base;
};

TEST_F(BoundaryDerivation, DerivesAModelWithoutNodesOrOfOneColumn) {
  const Fallback kCases[] = {
      {"no node", {}, 0, {}, {}},
      // One column is the leftmost and the rightmost: both sides are it.
      {"one column", {{7, 2.0, -5.0}, {8, 2.0, 0.0}, {9, 2.0, -10.0}}, 3, {8, 7, 9}, {9}},
  };
  for (const Fallback& c : kCases) {
    fresh();
    set_model(c.nodes, {});
    std::int32_t ierr = -1;
    build_free_field_boundary(0, ierr);
    ASSERT_EQ(ierr, 0) << c.what;
    DeckModel& m = model();
    EXPECT_EQ(m.ffctrl.layer1, c.layers) << c.what;
    EXPECT_EQ(m.ffctrl.layer2, c.layers) << c.what;
    EXPECT_EQ(row(m.bound.bound_left_nodes, 1), c.side) << c.what;
    EXPECT_EQ(row(m.bound.bound_right_nodes, 1), c.side) << c.what;
    EXPECT_EQ(m.bound.bound_base_nodes.storage(), c.base) << c.what;
    const std::int32_t kind = c.layers > 0 ? 3 : 0;
    EXPECT_EQ(m.bound.bound_type, (std::array<std::int32_t, 4>{0, kind, kind, 1})) << c.what;
    EXPECT_EQ(m.ffctrl.ffctrl_col25, c.layers + 1) << c.what;
    EXPECT_EQ(m.ffctrl.ffctrl_col33, 1) << c.what;
    EXPECT_EQ(m.ffctrl.ffctrl_col41, 5.0) << c.what;
    EXPECT_EQ(m.ffctrl.ffctrl_col57, 50) << c.what;
    // Every layer of a column without elements has material 0.
    EXPECT_EQ(m.mfflmt, c.layers > 0 ? 1 : 0) << c.what;
    EXPECT_EQ(m.mffrmt, c.layers > 0 ? 1 : 0) << c.what;
    if (c.layers > 0) {
      EXPECT_EQ(m.ffright_table.ffright_type(c.layers), -100) << c.what;
      EXPECT_EQ(m.ffright_table.ffright_thick.storage(), (Reals{5.0, 5.0, 0.0})) << c.what;
    }
  }
}

TEST_F(BoundaryDerivation, SplitsAThreeDimensionalModelAtItsPlane) {
  // Twelve GRIDs of which the 3rd, 7th and 8th lie off the plane y = 2.5;
  // the 9th repeats the number of the 3rd in the plane.
  dialogue().opt_3d_mode = 2;
  dialogue().opt_plane_y = 2.5;
  std::string bulk = "  SPC = 1\n";
  const int numbers[] = {1, 2, 3, 4, 5, 6, 7, 8, 3, 10, 11, 12};
  const char* y[] = {"2.5",      "2.5", "3.5", "2.5", "2.5", "2.5",
                     "2.500001", "0.0", "2.5", "2.5", "2.5", "2.5"};
  for (int i = 0; i < 12; ++i)
    bulk += test::small("GRID", {std::to_string(numbers[i]), "0", std::to_string(i % 3) + ".0",
                                 y[i], std::to_string(-(i / 3)) + ".0"});
  bulk += test::small("SPC1", {"1", "123", "1"}) + test::small("SPC1", {"1", "456", "7", "8"}) +
          test::small("SPC1", {"1", "12", "12"});
  std::int32_t ierr = -1;
  EXPECT_EQ(read_bulk(bulk, 1, ierr), "");
  ASSERT_EQ(ierr, 0);
  ASSERT_EQ(model().ndpt3, 3);
  build_free_field_boundary_3d(0, ierr);
  ASSERT_EQ(ierr, 0);
  const DeckModel& m = model();
  EXPECT_EQ(m.ndpt, 9);
  EXPECT_EQ(column_groups().grid_count, 12);
  EXPECT_EQ(m.node_table.node_no.storage(), (Ints{1, 2, 4, 5, 6, 3, 10, 11, 12}));
  EXPECT_EQ(m.node_table.node_x.storage(), (Reals{0.0, 1.0, 0.0, 1.0, 2.0, 2.0, 0.0, 1.0, 2.0}));
  EXPECT_EQ(m.node_table.node_z.storage(),
            (Reals{0.0, 0.0, -1.0, -1.0, -1.0, -2.0, -3.0, -3.0, -3.0}));
  // Every GRID keeps its own code where it went: the number that stands in
  // and off the plane shifts no later code (12 stays with node 12).
  EXPECT_EQ(m.node_table.node_fix.storage(), (Ints{123, 0, 0, 0, 0, 0, 0, 0, 12}));
  EXPECT_EQ(column_groups().grid_y.storage(), (Reals(9, 2.5)));
  EXPECT_EQ(m.node3d_table.node3d_no.storage(), (Ints{3, 7, 8}));
  EXPECT_EQ(m.node3d_table.node3d_y.storage(), (Reals{3.5, 2.500001, 0.0}));
  EXPECT_EQ(m.node3d_table.node3d_fix.storage(), (Ints{0, 456, 456}));
  // The derivation runs on the plane nodes: three columns of three rows.
  EXPECT_EQ(row(model().bound.bound_left_nodes, 1), (Ints{1, 4, 10}));
  EXPECT_EQ(row(model().bound.bound_right_nodes, 1), (Ints{6, 3, 12}));
  EXPECT_EQ(m.bound.bound_base_nodes.storage(), (Ints{10, 11, 12}));
}

}  // namespace
}  // namespace rada
