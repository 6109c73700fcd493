// The node section: GRID cards of the plane nodes, of the three-dimensional
// nodes and of the free-field columns generated beside the model, with the
// tables the neutral-file conversion reads afterwards.
#include "nastran_export/model_sections.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <vector>

#include "deck/deck_model.hpp"
#include "nastran_export/export_tables.hpp"
#include "nastran_export/export_warnings.hpp"
#include "nastran_export/outline_edges.hpp"
#include "services/helpers.hpp"

namespace rada {

namespace {

// How many rows of a table can be read: its count, but never more than
// every column it needs holds (0 for a negative count).
template <class... Columns>
std::int32_t rows(std::int32_t count, const Columns&... columns) {
  std::int32_t n = std::max<std::int32_t>(count, 0);
  ((n = std::min(n, columns.size())), ...);
  return n;
}

const CardShape kGridShape{{4, 4}, {8}};

void write_grid(BulkWriter& out, std::int64_t number, double x, double z) {
  const Field b = Field::blank();
  out.card(CardName::Grid, kGridShape,
           {Field::integer(number), b, Field::coordinate(x), Field::real(0.0), Field::coordinate(z),
            b, b, b});
}

void write_grid_3d(BulkWriter& out, std::int32_t number, double x, double y, double z) {
  const Field b = Field::blank();
  out.card(CardName::Grid, kGridShape,
           {Field::integer(number), b, Field::coordinate(x), Field::coordinate(y),
            Field::coordinate(z), b, b, b});
}

// One side's layer records as a column: the records 1..layers that are
// layers (a record of type -100 stands for the base of the column and is
// left out), and their thickness added up in table order.
struct SideLayers {
  std::vector<std::int32_t> kept;  // record positions
  double depth = 0.0;
};

SideLayers side_layers(std::int32_t layers, const Column<std::int32_t>& no,
                       const Column<std::int32_t>& type, const Column<std::int32_t>& mat,
                       const Column<double>& thick) {
  SideLayers s;
  const std::int32_t n = rows(layers, no, type, mat, thick);
  for (std::int32_t i = 1; i <= n; ++i) {
    if (type(i) == -100) continue;
    s.kept.push_back(i);
    s.depth += thick(i);
  }
  return s;
}

// Places the generated nodes one after the other: node k (from 1) gets the
// number base + k, its entry in the export's node list and its GRID card.
class NodeGenerator {
 public:
  NodeGenerator(BulkWriter& out, ExportNodeTable& nodes, std::int32_t plane_count,
                std::int64_t base)
      : out_(out), nodes_(nodes), plane_count_(plane_count), base_(base) {}

  void place(double x, double z) {
    ++k_;
    const std::int64_t number = base_ + k_;
    // A number beyond 32 bits is refused by the GRID card, which ends the
    // export; the list keeps the low 32 bits meanwhile.
    nodes_.allnode_no(plane_count_ + k_) = static_cast<std::int32_t>(number);
    nodes_.gennode_x(k_) = x;
    nodes_.gennode_z(k_) = z;
    write_grid(out_, number, x, z);
  }

  // One column at x, from the top at zmin + depth down to zmin: a node at
  // the top of each layer, each layer's top lying the thickness of the
  // layer above it below that layer's top, then the bottom node at zmin.
  // Returns the z of every node, top first.
  std::vector<double> column(double x, double zmin, const SideLayers& side,
                             const Column<double>& thick) {
    std::vector<double> levels;
    levels.reserve(side.kept.size() + 1);
    double level = zmin + side.depth;
    for (std::size_t i = 0; i < side.kept.size(); ++i) {
      if (i >= 1) level -= thick(side.kept[i - 1]);
      place(x, level);
      levels.push_back(level);
    }
    place(x, zmin);
    levels.push_back(zmin);
    return levels;
  }

 private:
  BulkWriter& out_;
  ExportNodeTable& nodes_;
  std::int32_t plane_count_;
  std::int64_t base_;
  std::int32_t k_ = 0;
};

Column<std::int32_t> as_column(const std::vector<std::int32_t>& values) {
  Column<std::int32_t> c;
  c.storage() = values;
  return c;
}

Column<double> as_column(const std::vector<double>& values) {
  Column<double> c;
  c.storage() = values;
  return c;
}

double smallest(std::int32_t count, const Column<double>& values, double& largest) {
  std::int32_t pmin = 0, pmax = 0, pmag = 0;
  double vmin = 0.0, vmax = 0.0, vmag = 0.0;
  min_max_scan(count, values.span(), pmin, pmax, pmag, vmin, vmax, vmag);
  largest = vmax;
  return vmin;
}

}  // namespace

std::int32_t write_node_section(BulkWriter& out, const ExportContext& ctx) {
  const DeckModel& m = model();
  const NodeTable& plane = m.node_table;
  const Node3dTable& solid = m.node3d_table;
  ExportNodeTable& nodes = export_node_table();
  FreeFieldColumn& columns = free_field_column();
  BaseLineTable& base_line = base_line_table();
  nodes = ExportNodeTable{};
  columns = FreeFieldColumn{};
  base_line = BaseLineTable{};

  const std::int32_t np = rows(m.ndpt, plane.node_no, plane.node_x, plane.node_z);
  const std::int32_t n3 =
      rows(m.ndpt3, solid.node3d_no, solid.node3d_x, solid.node3d_y, solid.node3d_z);

  // 1. The model's nodes: plane nodes at Y = 0, then the three-dimensional
  // ones, in deck order.
  (void)out.each_item(np, [&plane](BulkWriter& w, std::int32_t i) {
    write_grid(w, plane.node_no(i), plane.node_x(i), plane.node_z(i));
    return 0;
  });
  for (std::int32_t j = 1; j <= n3 && out.ok(); ++j)
    write_grid_3d(out, solid.node3d_no(j), solid.node3d_x(j), solid.node3d_y(j), solid.node3d_z(j));
  if (!out.ok()) return 0;

  // 2. The height of the plane model.
  double zmax = 0.0;
  const double zmin = smallest(np, plane.node_z, zmax);

  // 3. The layers of each side that form its column.
  SideLayers left, right;
  if (ctx.free_field) {
    const FfleftTable& l = m.ffleft_table;
    const FfrightTable& r = m.ffright_table;
    if (m.ffctrl.layer1 > 0)
      left = side_layers(m.ffctrl.layer1, l.ffleft_no, l.ffleft_type, l.ffleft_mat, l.ffleft_thick);
    if (m.ffctrl.layer2 > 0)
      right = side_layers(m.ffctrl.layer2, r.ffright_no, r.ffright_type, r.ffright_mat,
                          r.ffright_thick);
    if (np < 1 && (!left.kept.empty() || !right.kept.empty())) {
      // The columns stand beside the plane model and take its extent: without
      // plane nodes there is nothing to stand beside.
      left.kept.clear();
      right.kept.clear();
      if (int st = warn_export(
              "WARNING ! NO NODE EXISTS IN ZQ2D INPUT DATA. FREE FIELD COLUMNS ARE NOT CREATED.");
          st != 0)
        return st;
    }
  }
  const std::int32_t nl = std::int32_t(left.kept.size());
  const std::int32_t nr = std::int32_t(right.kept.size());
  columns.ffcol_left_count = nl;
  columns.ffcol_right_count = nr;
  columns.ffcol_left_layer = as_column(left.kept);
  columns.ffcol_right_layer = as_column(right.kept);

  // 4. The node list of the export: the plane nodes, then room for two
  // columns of layers + 1 nodes on each side that has layers.
  std::int64_t generated = 0;
  if (ctx.free_field && m.ffctrl.layer1 > 0) generated += 2 * std::int64_t(nl) + 2;
  if (ctx.free_field && m.ffctrl.layer2 > 0) generated += 2 * std::int64_t(nr) + 2;
  nodes.gennode_count = std::int32_t(generated);
  nodes.allnode_count = np + nodes.gennode_count;
  nodes.allnode_no.allocate(nodes.allnode_count);
  std::copy_n(plane.node_no.storage().begin(), np, nodes.allnode_no.storage().begin());
  nodes.gennode_x.allocate(nodes.gennode_count);
  nodes.gennode_z.allocate(nodes.gennode_count);

  // 5. The columns: two node lines per side, the outer one a tenth of the
  // model's width beyond the inner one, the inner one a twentieth of it away
  // from the model. The generated numbers follow every node number of the
  // model, plane and three-dimensional alike, so that none is used twice.
  double width = 0.0;
  if (ctx.free_field && np >= 1) {
    double xmax = 0.0;
    const double xmin = smallest(np, plane.node_x, xmax);
    width = std::fabs(xmax - xmin);
    const double o1 = -(width / 20) - width / 10, o2 = -(width / 20), o3 = width / 20,
                 o4 = width / 20 + width / 10;
    std::int32_t top =
        *std::max_element(plane.node_no.storage().begin(), plane.node_no.storage().begin() + np);
    if (n3 >= 1)
      top = std::max(top, *std::max_element(solid.node3d_no.storage().begin(),
                                            solid.node3d_no.storage().begin() + n3));
    nodes.gennode_base = top;

    NodeGenerator gen(out, nodes, np, top);
    const BoundData& bound = m.bound;
    if (nl > 0) {
      const Column<double>& thick = m.ffleft_table.ffleft_thick;
      gen.column(xmin + o1, zmin, left, thick);
      const std::vector<double> inner = gen.column(xmin + o2, zmin, left, thick);
      if (bound.bound_type[1] != 0) {
        columns.ffcol_left_x = xmin + o2;
        columns.ffcol_left_zlev = as_column(inner);
      }
    }
    if (nr > 0) {
      const Column<double>& thick = m.ffright_table.ffright_thick;
      const std::vector<double> inner = gen.column(xmax + o3, zmin, right, thick);
      gen.column(xmax + o4, zmin, right, thick);
      if (bound.bound_type[2] != 0) {
        columns.ffcol_right_x = xmax + o3;
        columns.ffcol_right_zlev = as_column(inner);
      }
    }
    if (!out.ok()) return 0;
  }

  // 6. The base line: a twentieth of the model's size below the first base
  // node, and the x of every base node.
  const double size = ctx.free_field && width > 0.0 ? width : std::fabs(zmax - zmin);
  const BoundData& bound = m.bound;
  // One x for each entry the base list holds: its length may promise more
  // than the deck could give (BOUND gives the list no more room than that).
  const std::int32_t listed = rows(bound.bound_node_count[3], bound.bound_base_nodes);
  base_line.baseline_x.allocate(listed);
  if (listed >= 1) {
    const FirstIndex node_at(np, plane.node_no.span());
    const std::int32_t first = node_at.find(bound.bound_base_nodes(1));
    if (first > 0) base_line.baseline_z = plane.node_z(first) - size / 20;
    for (std::int32_t j = 1; j <= listed; ++j) {
      const std::int32_t at = node_at.find(bound.bound_base_nodes(j));
      if (at > 0) base_line.baseline_x(j) = plane.node_x(at);
    }
  }

  // 7. The outline table, for the element section.
  prepare_outline_edges();
  return 0;
}

}  // namespace rada
