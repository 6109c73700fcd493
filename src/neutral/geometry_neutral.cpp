#include "neutral/geometry_neutral.hpp"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "deck/deck_model.hpp"
#include "nastran_export/export_tables.hpp"
#include "services/helpers.hpp"

namespace rada::neutral {

namespace {

struct LayerRow {
  std::int32_t id;
  std::string_view name;
};
constexpr LayerRow kLayers[] = {{1, "Default Layer"},
                                {kLayerMain, "Main"},
                                {kLayerFreeField, "Free Field"},
                                {kLayerBoundary, "Boundary"},
                                {9999, "Construction Layer"}};

// The points of one boundary group: a run of points, then a second run, the
// i-th point of the first run linked to the i-th of the second.
struct Group {
  bool written = false;
  std::int32_t first_id = 0;  // id of the group's first point
  std::int32_t first_run = 0;
  std::int32_t second_run = 0;
  std::int32_t colour = 0;
  std::int32_t points() const { return written ? first_run + second_run : 0; }
};

class NodeLookup {
 public:
  explicit NodeLookup(const GeometryInput& in)
      : in_(in), index_(std::int32_t(in.node_no.size()), in.node_no) {}

  // The coordinates of the first deck node numbered `number`; none when no
  // node has that number.
  std::optional<PointXZ> at(std::int32_t number) const {
    const std::int32_t i = index_.find(number);
    if (i < 1 || std::size_t(i) > in_.node_x.size() || std::size_t(i) > in_.node_z.size())
      return std::nullopt;
    return PointXZ{in_.node_x[std::size_t(i - 1)], in_.node_z[std::size_t(i - 1)]};
  }

 private:
  const GeometryInput& in_;
  FirstIndex index_;
};

// A side group: the column's levels, then the side's boundary nodes.
Group side_group(std::int32_t layers, std::int32_t kind, const ColumnSide& column,
                 std::span<const std::int32_t> nodes, int side, std::int32_t first_id) {
  Group g;
  // A side whose layer records are all closing records has no column: there
  // is nothing to draw or to link.
  g.written = layers > 0 && kind != 0 && column.exists();
  g.first_id = first_id;
  if (!g.written) return g;
  g.first_run = column.count + 1;
  g.second_run = std::int32_t(nodes.size());
  g.colour = boundary_colour(side, kind);
  return g;
}

void write_side_points(NeutralFile& out, const Group& g, const ColumnSide& column,
                       std::span<const std::int32_t> nodes, const NodeLookup& lookup) {
  if (!g.written) return;
  std::int32_t id = g.first_id;
  for (std::int32_t i = 0; i < g.first_run; ++i)
    write_point(out, id++, kLayerBoundary, g.colour,
                PointXZ{column.x, column.zlev[std::size_t(i)]});
  for (std::int32_t node : nodes) write_point(out, id++, kLayerBoundary, g.colour, lookup.at(node));
}

// Links point i of the first run to point i of the second, for the pairs
// that exist; a curve takes the id of its first point. The ids follow the
// points each group really has: a side whose boundary list does not hold
// one node per column level is not numbered as if it did, which would join
// levels to the points of another group (or to no point) and shift every
// later link.
void write_links(NeutralFile& out, const Group& g) {
  if (!g.written) return;
  const std::int32_t pairs = std::min(g.first_run, g.second_run);
  for (std::int32_t i = 0; i < pairs; ++i) {
    const std::int32_t from = g.first_id + i;
    write_curve(out, from, g.colour, kLayerBoundary, from, from + g.first_run);
  }
}

}  // namespace

std::int32_t boundary_colour(int side, std::int32_t kind) {
  if (side == 2) {
    if (kind == 1) return 24;
    if (kind == 2) return 35;
    return 0;
  }
  if (kind == 1) return 24;
  if (kind == 2 || kind == 3) return 120;
  return 0;  // a kind only a binary card stream can carry
}

void write_geometry_blocks(NeutralFile& out, const GeometryInput& in) {
  out.begin_block(413);
  for (const LayerRow& l : kLayers) write_layer(out, l.id, kLayerColour, l.name);
  out.end_block();

  const NodeLookup lookup(in);
  const Group left = side_group(in.layer1, in.bound_type[0], in.left_column, in.left_nodes, 0, 1);
  const Group right = side_group(in.layer2, in.bound_type[1], in.right_column, in.right_nodes, 1,
                                 1 + left.points());
  Group base;
  base.written = !in.base_nodes.empty();
  base.first_id = 1 + left.points() + right.points();
  base.first_run = base.second_run = std::int32_t(in.base_nodes.size());
  base.colour = boundary_colour(2, in.bound_type[2]);
  const std::int32_t p = left.points() + right.points() + base.points();

  out.begin_block(570);
  write_side_points(out, left, in.left_column, in.left_nodes, lookup);
  write_side_points(out, right, in.right_column, in.right_nodes, lookup);
  if (base.written) {
    std::int32_t id = base.first_id;
    for (std::size_t j = 0; j < in.base_nodes.size(); ++j) {
      std::optional<PointXZ> at;
      if (j < in.baseline_x.size()) at = PointXZ{in.baseline_x[j], in.baseline_z};
      write_point(out, id++, kLayerBoundary, base.colour, at);
    }
    for (std::int32_t node : in.base_nodes)
      write_point(out, id++, kLayerBoundary, base.colour, lookup.at(node));
  }
  const std::size_t deck_nodes = in.node_no.size();
  for (std::size_t i = 0; i < in.allnode_no.size(); ++i) {
    const std::int32_t number = in.allnode_no[i];
    if (number <= 0) continue;
    const std::int64_t id = std::int64_t{p} + number + 1;
    if (i < deck_nodes) {
      std::optional<PointXZ> at;
      if (i < in.node_x.size() && i < in.node_z.size()) at = PointXZ{in.node_x[i], in.node_z[i]};
      write_point(out, id, kLayerMain, kModelColour, at);
    } else {
      const std::size_t g = i - deck_nodes;
      std::optional<PointXZ> at;
      if (g < in.gennode_x.size() && g < in.gennode_z.size())
        at = PointXZ{in.gennode_x[g], in.gennode_z[g]};
      write_point(out, id, kLayerFreeField, kModelColour, at);
    }
  }
  out.end_block();

  out.begin_block(571);
  write_links(out, left);
  write_links(out, right);
  write_links(out, base);
  // The outline curves are numbered after the links: edge s is curve n + s,
  // n counting the points the side groups really have.
  const std::int32_t n = left.points() + right.points() + base.first_run;
  // After the plane model's own edges come those of the three-dimensional
  // shells and beams, whose nodes are no points of this file, and then those
  // of the free-field columns, which join generated nodes only.
  std::unordered_set<std::int32_t> generated;
  for (std::size_t i = deck_nodes; i < in.allnode_no.size(); ++i)
    if (in.allnode_no[i] != 0)
      generated.insert(in.allnode_no[i] < 0 ? -in.allnode_no[i] : in.allnode_no[i]);
  const std::size_t edges =
      std::min({in.outline_seq.size(), in.outline_n1.size(), in.outline_n2.size()});
  for (std::size_t k = 0; k < edges; ++k) {
    const std::int32_t s = in.outline_seq[k];
    if (s <= 0) continue;
    const bool main = s <= in.outline_main_count;
    // A three-dimensional edge is left out; its id stays unused.
    if (!main && !(generated.contains(in.outline_n1[k]) && generated.contains(in.outline_n2[k])))
      continue;
    write_curve(out, n + s, kModelColour, main ? kLayerMain : kLayerFreeField,
                std::int64_t{p} + in.outline_n1[k] + 1, std::int64_t{p} + in.outline_n2[k] + 1);
  }
  out.end_block();
}

namespace {

// The first `count` elements of a table column (fewer when it is shorter).
template <class T>
std::span<const T> first(const Column<T>& column, std::int32_t count) {
  return column.span().first(std::size_t(std::clamp(count, 0, column.size())));
}

}  // namespace

void write_geometry_blocks(NeutralFile& out) {
  DeckModel& m = model();
  BoundData& b = m.bound;
  const FreeFieldColumn& ff = free_field_column();
  const ExportNodeTable& nodes = export_node_table();
  const BaseLineTable& base = base_line_table();
  const OutlineEdgeTable& edges = outline_edge_table();

  auto boundary_list = [](PairList& list, std::int32_t count) {
    return std::span<const std::int32_t>(list.row(1))
        .first(std::size_t(std::clamp(count, 0, list.cols())));
  };

  GeometryInput in;
  in.layer1 = m.ffctrl.layer1;
  in.layer2 = m.ffctrl.layer2;
  in.bound_type = {b.bound_type[1], b.bound_type[2], b.bound_type[3]};
  in.left_nodes = boundary_list(b.bound_left_nodes, b.bound_node_count[1]);
  in.right_nodes = boundary_list(b.bound_right_nodes, b.bound_node_count[2]);
  in.base_nodes = first(b.bound_base_nodes, b.bound_node_count[3]);
  in.node_no = first(m.node_table.node_no, m.ndpt);
  in.node_x = first(m.node_table.node_x, m.ndpt);
  in.node_z = first(m.node_table.node_z, m.ndpt);
  in.left_column = {ff.ffcol_left_count, ff.ffcol_left_x, ff.ffcol_left_zlev.span()};
  in.right_column = {ff.ffcol_right_count, ff.ffcol_right_x, ff.ffcol_right_zlev.span()};
  in.baseline_x = base.baseline_x.span();
  in.baseline_z = base.baseline_z;
  in.allnode_no = first(nodes.allnode_no, nodes.allnode_count);
  in.gennode_x = nodes.gennode_x.span();
  in.gennode_z = nodes.gennode_z.span();
  const std::int32_t edge_count =
      std::min({edges.outline_count, edges.outline_seq.size(), edges.outline_nodes.size()});
  in.outline_seq = first(edges.outline_seq, edge_count);
  in.outline_main_count = edges.outline_main_count;
  in.outline_n1 = edges.outline_nodes.ends(1).first(std::size_t(std::max(edge_count, 0)));
  in.outline_n2 = edges.outline_nodes.ends(2).first(std::size_t(std::max(edge_count, 0)));
  write_geometry_blocks(out, in);
}

}  // namespace rada::neutral
