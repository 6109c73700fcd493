// The node columns of conversion 1: every node of the plane model gets the
// number of the vertical column it stands in, a column being the nodes
// whose x lies within a fixed tolerance of the x of the column's first
// node. The boundary and free-field derivation takes the side boundaries,
// the base nodes and the free-field layers from these columns.
#pragma once

#include <cstdint>

#include "deck/deck_model.hpp"

namespace rada {

// The tolerance of positions in conversion 1: 1.0E-5 as a 4-byte real,
// compared in 8-byte arithmetic.
constexpr double kPositionTolerance = static_cast<double>(1.0e-5f);

struct ColumnGroupTable {
  Column<double> xordn;         // 1..ncolumn used: the x of each column's first node
  Column<std::int32_t> ngroup;  // per node row: its column, 1..ncolumn
  std::int32_t ncolumn = 0;
  Column<double> grid_y;        // per GRID: its y in the three-dimensional mode, else 0
  std::int32_t grid_count = 0;  // the number of GRIDs, set by the plane split
};

// The one table of the run.
ColumnGroupTable& column_groups();

// Groups the `ndpt` node rows of the model into columns: in row order, a
// node that no column holds yet opens the next column, which then takes
// every node from it on (also one an earlier column took) whose x lies in
// [x - t, x + t) of the opening node's x. Columns are numbered in the order
// of their first node. Clears `ierr`; when a table cannot be created it
// reports message 3001 naming it and sets `ierr`.
void group_nodes_into_columns(std::int32_t& ierr);

}  // namespace rada
