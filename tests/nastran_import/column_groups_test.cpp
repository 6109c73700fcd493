// The node columns of conversion 1: the windows of the tolerance, the order
// in which columns are numbered, and a node that two windows hold.
#include "nastran_import/column_groups.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "deck/deck_model.hpp"

namespace rada {
namespace {

constexpr double t = kPositionTolerance;

void set_nodes(const std::vector<double>& x) {
  model() = DeckModel{};
  column_groups() = ColumnGroupTable{};
  DeckModel& m = model();
  m.ndpt = std::int32_t(x.size());
  m.node_table.node_x.allocate(m.ndpt);
  m.node_table.node_no.allocate(m.ndpt);
  for (std::int32_t i = 1; i <= m.ndpt; ++i) {
    m.node_table.node_x(i) = x[std::size_t(i - 1)];
    m.node_table.node_no(i) = 100 + i;
  }
}

std::vector<double> used_xordn() {
  const ColumnGroupTable& g = column_groups();
  return std::vector<double>(g.xordn.storage().begin(), g.xordn.storage().begin() + g.ncolumn);
}

struct GroupCase {
  const char* what;
  std::vector<double> x;
  std::vector<std::int32_t> ngroup;
  std::vector<double> xordn;
};

TEST(ColumnGroups, NumbersColumnsByTheirFirstNodeWithinTheTolerance) {
  const GroupCase kCases[] = {
      {"no node", {}, {}, {}},
      // 5.0E-6 joins column 1, 1.0E-5 does not; the second column's window
      // takes the third node over.
      {"taken over by a later column", {0.0, 0.00001, 0.000005}, {1, 2, 2}, {0.0, 0.00001}},
      // A column scans only the rows from its own first node on.
      {"not taken back", {0.0, 0.000005, 0.00001}, {1, 1, 2}, {0.0, 0.00001}},
      // 10.0 - t is 9.999990000000253: 9.99999 lies below it, 9.999991 not.
      {"below the window", {10.0, 9.99999}, {1, 2}, {10.0, 9.99999}},
      {"inside the window", {10.0, 9.999991}, {1, 1}, {10.0}},
      {"one x in two forms", {1.0, 1.00000001}, {1, 1}, {1.0}},
      // The window holds x - t and not x + t.
      {"window edges", {1.0, 1.0 - t, 1.0 + t}, {1, 1, 2}, {1.0, 1.0 + t}},
      // A node is compared with the first node of a column only.
      {"no chaining", {0.0, 0.8 * t, 1.6 * t}, {1, 1, 2}, {0.0, 1.6 * t}},
      // A mesh listed row by row: the first row orders the columns.
      {"row by row",
       {5.0, 0.0, 7.5, 2.5, 5.0, 0.0, 7.5, 2.5, 5.000001, 0.0, 7.5, 2.5},
       {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4},
       {5.0, 0.0, 7.5, 2.5}},
  };
  for (const GroupCase& c : kCases) {
    set_nodes(c.x);
    std::int32_t ierr = -1;
    group_nodes_into_columns(ierr);
    EXPECT_EQ(ierr, 0) << c.what;
    const ColumnGroupTable& g = column_groups();
    EXPECT_EQ(g.ncolumn, std::int32_t(c.xordn.size())) << c.what;
    EXPECT_EQ(g.ngroup.storage(), c.ngroup) << c.what;
    EXPECT_EQ(g.xordn.size(), std::int32_t(c.x.size())) << c.what;
    EXPECT_EQ(used_xordn(), c.xordn) << c.what;
  }
}

// The grouping as a scan of every later row for each column, the way its
// result is defined.
std::vector<std::int32_t> scanned_groups(const std::vector<double>& x) {
  std::vector<std::int32_t> ngroup(x.size(), 0);
  std::int32_t c = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (ngroup[i] != 0) continue;
    ngroup[i] = ++c;
    const double lo = x[i] - t, hi = x[i] + t;
    for (std::size_t k = i; k < x.size(); ++k)
      if (lo <= x[k] && x[k] < hi) ngroup[k] = c;
  }
  return ngroup;
}

TEST(ColumnGroups, AgreesWithAScanOfEveryLaterRowOnCrowdedColumns) {
  std::mt19937_64 random(20220204);
  // Columns closer together than the tolerance, at small and large x, so
  // that windows overlap and nodes change columns.
  for (double origin : {0.0, -3.0, 1.0e3, 2.5e7, 1.0e12}) {
    for (int round = 0; round < 20; ++round) {
      std::uniform_int_distribution<int> column(0, 12), jitter(-3, 3);
      std::vector<double> x(300);
      for (double& v : x) v = origin + column(random) * 0.7 * t + jitter(random) * 0.25 * t;
      set_nodes(x);
      std::int32_t ierr = -1;
      group_nodes_into_columns(ierr);
      ASSERT_EQ(ierr, 0);
      const std::vector<std::int32_t> expected = scanned_groups(x);
      ASSERT_EQ(column_groups().ngroup.storage(), expected) << "origin " << origin;
      std::int32_t columns = 0;
      for (std::int32_t g : expected) columns = std::max(columns, g);
      EXPECT_EQ(column_groups().ncolumn, columns);
    }
  }
}

}  // namespace
}  // namespace rada
