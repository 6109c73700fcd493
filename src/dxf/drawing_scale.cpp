/*
 * Derives the drawing's extents and length unit from the deck's node table and bottom, left and
 * right boundary lists. DeckNodeLookup turns boundary node numbers into table rows.
 * compute_drawing_scale resolves the bottom list, finds the side tops (listed first nodes, or the
 * highest nodes above the bottom ends through top_at), then sets extents, mean bottom spacing and
 * the units. The usable and finite flags tell callers whether the numbers can be drawn with.
 */
#include "dxf/drawing_scale.hpp"

#include <algorithm>
#include <cmath>

namespace rada::dxf {

DeckNodeLookup::DeckNodeLookup(const DeckModel& m) : m_(m) {
  const NodeTable& t = m.node_table;
  // Rows are capped by ndpt (negative taken as 0) and by the shortest of the three columns, so no
  // row past a column's end is read.
  const std::int32_t n =
      std::min({std::max(m.ndpt, 0), t.node_no.size(), t.node_x.size(), t.node_z.size()});
  rows_.reserve(std::size_t(n));
  // try_emplace keeps the first row of a duplicated node number; later rows with that number are
  // never found.
  for (std::int32_t i = 1; i <= n; ++i) rows_.try_emplace(t.node_no(i), i);
}

std::int32_t DeckNodeLookup::row(std::int32_t number) const {
  auto it = rows_.find(number);
  // Rows count from 1, so 0 can mean "not in the table".
  return it == rows_.end() ? 0 : it->second;
}

namespace {

struct SideTop {
  double z = 0.0;
  bool found = false;
};

// The highest deck node standing exactly at `x`.
SideTop top_at(const DeckModel& m, std::int32_t nodes, double x) {
  SideTop top;
  for (std::int32_t i = 1; i <= nodes; ++i)
    if (m.node_table.node_x(i) == x && (!top.found || m.node_table.node_z(i) > top.z)) {
      top.z = m.node_table.node_z(i);
      top.found = true;
    }
  return top;
}

}  // namespace

DrawingScale compute_drawing_scale(const DeckModel& m) {
  DrawingScale s;
  const BoundData& b = m.bound;
  const NodeTable& t = m.node_table;
  const DeckNodeLookup lookup(m);
  const std::int32_t nodes =
      std::min({std::max(m.ndpt, 0), t.node_no.size(), t.node_x.size(), t.node_z.size()});
  const std::int32_t n3 = std::min(b.bound_node_count[3], b.bound_base_nodes.size());

  // Every bottom node must have coordinates: the spacing sums all of them.
  std::vector<std::int32_t> base_rows;
  for (std::int32_t i = 1; i <= n3; ++i) {
    const std::int32_t r = lookup.row(b.bound_base_nodes(i));
    // One unknown bottom node leaves every field at its default, with usable false.
    if (r == 0) return s;
    base_rows.push_back(r);
  }
  if (base_rows.size() < 2) return s;
  const double xb1 = t.node_x(base_rows.front()), xbn = t.node_x(base_rows.back());
  s.base_z = t.node_z(base_rows.front());

  double side_top = 0.0;
  const std::int32_t left = b.bound_left_nodes.cols() >= 1 && b.bound_node_count[1] != 0
                                ? lookup.row(b.bound_left_nodes(1, 1))
                                : 0;
  const std::int32_t right = b.bound_right_nodes.cols() >= 1 && b.bound_node_count[2] != 0
                                 ? lookup.row(b.bound_right_nodes(1, 1))
                                 : 0;
  if (left != 0 && right != 0) {
    // Both sides listed: their first nodes are their tops.
    s.left_rise = t.node_z(left) - s.base_z;
    s.right_rise = t.node_z(right) - s.base_z;
    // On equal rises the left top is taken.
    side_top = s.right_rise > s.left_rise ? t.node_z(right) : t.node_z(left);
    s.right_x = t.node_x(right);
    s.model_width = std::fabs(xbn - xb1);
  } else {
    // Otherwise the tops are the highest nodes above the two bottom ends.
    const double xmin = std::min(xb1, xbn), xmax = std::max(xb1, xbn);
    s.right_x = xmax;
    const SideTop lt = top_at(m, nodes, xmin), rt = top_at(m, nodes, xmax);
    s.left_rise = lt.z - s.base_z;
    s.right_rise = rt.z - s.base_z;
    side_top = s.right_rise > s.left_rise ? rt.z : lt.z;
    s.model_width = std::fabs(xmax - xmin);
  }
  double zmax = side_top;
  for (std::int32_t i = 1; i <= nodes; ++i) zmax = std::max(zmax, t.node_z(i));
  s.top_z = std::max(side_top, zmax);
  s.model_height = s.top_z - s.base_z;

  double length = 0.0;
  // Either loop telescopes to the end-to-end distance, up to rounding: bottom x 0, 10, 30 give 30,
  // so base_spacing is 15 over two segments.
  if (xbn > xb1)
    for (std::size_t i = 0; i + 1 < base_rows.size(); ++i)
      length += t.node_x(base_rows[i + 1]) - t.node_x(base_rows[i]);
  else
    for (std::size_t i = base_rows.size() - 1; i > 0; --i)
      length += t.node_x(base_rows[i - 1]) - t.node_x(base_rows[i]);
  const double segments = double(base_rows.size() - 1);
  s.base_spacing = length / segments;

  const double ratio = s.base_spacing / s.model_width;
  // double(0.1f) is slightly above 0.1, so a ratio of exactly 0.1 takes this branch. Twenty 5 m
  // segments give ratio 0.05 and a raw unit of 15/7200.
  if (ratio <= double(0.1f))
    s.drawing_unit_raw = s.base_spacing * 3.0 / 7200.0;
  else if (ratio <= 0.5)
    s.drawing_unit_raw = 2.0 * s.base_spacing / 7200.0;
  else
    s.drawing_unit_raw = s.base_spacing / 1.2 / 7200.0;
  // Width 100 gives a floor of 0.000375; the 15/7200 above exceeds it and is kept.
  const double floor = s.model_width * 0.15 / 40000.0;
  s.drawing_unit = s.drawing_unit_raw > floor ? s.drawing_unit_raw : floor;
  s.block_scale = 6000.0 * s.drawing_unit;
  // A tenth of the mean width per segment: 100 over 20 segments gives 0.5.
  s.number_height = s.model_width / segments * 0.1;
  s.usable = s.model_width > 0.0;
  for (double q :
       {s.base_z, s.top_z, s.model_height, s.left_rise, s.right_rise, s.right_x, s.model_width,
        s.base_spacing, s.drawing_unit_raw, s.drawing_unit, s.block_scale, s.number_height})
    s.finite = s.finite && std::isfinite(q);
  return s;
}

}  // namespace rada::dxf
