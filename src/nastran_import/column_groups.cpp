#include "nastran_import/column_groups.hpp"

#include <cfloat>
#include <cmath>
#include <map>
#include <new>
#include <string>

#include "io/record_io.hpp"
#include "services/messages.hpp"

namespace rada {

namespace {

// The status reported when a table of the grouping cannot be created.
constexpr std::int32_t kAllocationStatus = 41;

void report_allocation_failure(std::string_view layout, std::string_view array) {
  report_message(3001, io::Layout::cached(layout),
                 {std::string("*** ARRAY NAME = ") + std::string(array) + "   STAT = ",
                  kAllocationStatus, " ***"});
}

template <class T>
bool allocate(Column<T>& c, std::int32_t n, std::string_view layout, std::string_view name) {
  try {
    c.allocate(n);
    return true;
  } catch (const std::bad_alloc&) {
    report_allocation_failure(layout, name);
    return false;
  }
}

}  // namespace

ColumnGroupTable& column_groups() {
  static ColumnGroupTable table;
  return table;
}

void group_nodes_into_columns(std::int32_t& ierr) {
  ierr = 0;
  ColumnGroupTable& t = column_groups();
  const DeckModel& m = model();
  const std::int32_t n = std::max<std::int32_t>(0, std::min(m.ndpt, m.node_table.node_x.size()));
  if (!allocate(t.xordn, m.ndpt, "(20X,A32,I5,A4)", "xordn")) {
    ierr = kAllocationStatus;
    return;
  }
  if (!allocate(t.ngroup, m.ndpt, "(20X,A33,I5,A4)", "ngroup")) {
    ierr = kAllocationStatus;
    return;
  }
  const Column<double>& x = m.node_table.node_x;
  const double tol = kPositionTolerance;

  // A node belongs to the latest column, in opening order, whose window
  // holds it; a node that no earlier column's window holds opens one. The
  // windows of the columns opened so far are kept in x order, so that a
  // node is tested against the few whose x lies near its own, never
  // against every column.
  struct Window {
    double lo, hi;
    std::int32_t column;
  };
  std::multimap<double, Window> open;
  std::int32_t c = 0;
  for (std::int32_t k = 1; k <= n; ++k) {
    const double xk = x(k);
    std::int32_t in = 0;
    if (!std::isnan(xk)) {
      // Every window that can hold xk has its opening x within this margin,
      // whatever the rounding of x - t and x + t at the magnitude of xk.
      const double margin = 2.0 * tol + 8.0 * std::fabs(xk) * DBL_EPSILON;
      for (auto it = open.lower_bound(xk - margin), end = open.upper_bound(xk + margin); it != end;
           ++it) {
        const Window& w = it->second;
        if (w.lo <= xk && xk < w.hi && w.column > in) in = w.column;
      }
    }
    if (in == 0) {
      in = ++c;
      t.xordn(c) = xk;
      if (!std::isnan(xk)) open.emplace(xk, Window{xk - tol, xk + tol, c});
    }
    t.ngroup(k) = in;
  }
  t.ncolumn = c;
}

}  // namespace rada
