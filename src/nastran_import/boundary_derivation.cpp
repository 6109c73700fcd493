#include "nastran_import/boundary_derivation.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

#include "io/blanks.hpp"
#include "io/number_format.hpp"
#include "nastran_import/column_groups.hpp"
#include "nastran_import/import_warnings.hpp"
#include "nastran_import/nastran_import.hpp"
#include "nastran_import/table_rows.hpp"
#include "services/dialogue_state.hpp"
#include "services/helpers.hpp"

namespace rada {

namespace {

constexpr double kTolerance = kPositionTolerance;

std::array<std::int32_t, 4> corners(const SolidTable& s, std::int32_t i) {
  return {s.solid_n1(i), s.solid_n2(i), s.solid_n3(i), s.solid_n4(i)};
}

bool holds(const std::array<std::int32_t, 4>& c, std::int32_t node) {
  return std::find(c.begin(), c.end(), node) != c.end();
}

std::int32_t solid_rows(const DeckModel& m) {
  const SolidTable& s = m.solid_table;
  return table_rows(m.nsolel, s.solid_n1, s.solid_n2, s.solid_n3, s.solid_n4, s.solid_mat);
}

// The SOLID elements at each node of the side columns, in table order, so
// that each layer's element is found without a scan of every element.
class SolidsAtNodes {
 public:
  explicit SolidsAtNodes(std::vector<std::int32_t> nodes) : nodes_(std::move(nodes)) {
    std::sort(nodes_.begin(), nodes_.end());
    nodes_.erase(std::unique(nodes_.begin(), nodes_.end()), nodes_.end());
    at_.resize(nodes_.size());
    const DeckModel& m = model();
    const std::int32_t n = solid_rows(m);
    for (std::int32_t i = 1; i <= n; ++i)
      for (std::int32_t node : corners(m.solid_table, i))
        if (const std::int64_t k = position(node); k >= 0) {
          std::vector<std::int32_t>& list = at_[std::size_t(k)];
          if (list.empty() || list.back() != i) list.push_back(i);
        }
  }

  SolidEdge find(std::int32_t a, std::int32_t b) const {
    const std::int64_t k = position(a);
    if (k < 0) return find_solid_element_with_edge(a, b);
    const SolidTable& s = model().solid_table;
    for (std::int32_t i : at_[std::size_t(k)])
      if (holds(corners(s, i), b)) return {i, s.solid_mat(i)};
    return {};
  }

 private:
  std::int64_t position(std::int32_t node) const {
    const auto it = std::lower_bound(nodes_.begin(), nodes_.end(), node);
    return it != nodes_.end() && *it == node ? it - nodes_.begin() : -1;
  }
  std::vector<std::int32_t> nodes_;
  std::vector<std::vector<std::int32_t>> at_;
};

// Step 2: columns numbered in x order. Columns of one x (possible only where
// the tolerance is finer than the spacing of the numbers) keep the order in
// which they were opened.
void order_columns(ColumnGroupTable& t, std::int32_t ndpt) {
  const std::int32_t c = t.ncolumn;
  std::vector<std::int32_t> order(static_cast<std::size_t>(c));
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::int32_t a, std::int32_t b) { return t.xordn(a) < t.xordn(b); });
  std::vector<std::int32_t> renumber(std::size_t(c) + 1);
  std::vector<double> x(static_cast<std::size_t>(c));
  for (std::int32_t p = 1; p <= c; ++p) {
    renumber[std::size_t(order[std::size_t(p - 1)])] = p;
    x[std::size_t(p - 1)] = t.xordn(order[std::size_t(p - 1)]);
  }
  for (std::int32_t p = 1; p <= c; ++p) t.xordn(p) = x[std::size_t(p - 1)];
  for (std::int32_t i = 1; i <= ndpt; ++i) t.ngroup(i) = renumber[std::size_t(t.ngroup(i))];
}

// The node rows of every column, in row order.
class ColumnRows {
 public:
  ColumnRows(const ColumnGroupTable& t, std::int32_t ndpt) : start_(std::size_t(t.ncolumn) + 2) {
    for (std::int32_t i = 1; i <= ndpt; ++i) ++start_[std::size_t(t.ngroup(i)) + 1];
    std::partial_sum(start_.begin(), start_.end(), start_.begin());
    rows_.resize(std::size_t(ndpt));
    std::vector<std::int32_t> next(start_.begin(), start_.end() - 1);
    for (std::int32_t i = 1; i <= ndpt; ++i)
      rows_[std::size_t(next[std::size_t(t.ngroup(i))]++)] = i;
  }
  std::span<const std::int32_t> of(std::int32_t column) const {
    return std::span<const std::int32_t>(rows_).subspan(
        std::size_t(start_[std::size_t(column)]),
        std::size_t(start_[std::size_t(column) + 1] - start_[std::size_t(column)]));
  }

 private:
  std::vector<std::int32_t> start_;  // by column number; entry 0 unused
  std::vector<std::int32_t> rows_;
};

// A column's rows from the top down: highest first, nodes of one height in
// the order the exchange sort (i < j, exchanged when z(i) < z(j)) leaves
// them. Without two nodes of one height that order is the plain sort's.
std::vector<std::int32_t> top_to_bottom(std::span<const std::int32_t> column,
                                        const Column<double>& z) {
  std::vector<std::int32_t> v(column.begin(), column.end());
  std::vector<double> heights;
  heights.reserve(v.size());
  for (std::int32_t r : v) heights.push_back(z(r));
  std::sort(heights.begin(), heights.end());
  if (std::adjacent_find(heights.begin(), heights.end()) == heights.end()) {
    std::sort(v.begin(), v.end(), [&](std::int32_t a, std::int32_t b) { return z(a) > z(b); });
    return v;
  }
  for (std::size_t i = 0; i + 1 < v.size(); ++i)
    for (std::size_t j = i + 1; j < v.size(); ++j)
      if (z(v[i]) < z(v[j])) std::swap(v[i], v[j]);
  return v;
}

// One side's boundary list and layers. The right side rearranges its list
// after every second search, the left side only after one that found an
// element.
struct Side {
  PairList& bound;
  FreeFieldLayers layers;
  bool right;
};

void allocate_side(const Side& s, std::int32_t n) {
  s.bound.allocate(n);
  const FreeFieldLayers& l = s.layers;
  for (Column<std::int32_t>* c :
       {&l.no, &l.type, &l.mat, &l.eqmat_sv, &l.eqmat_sh, &l.col57, &l.col65})
    c->allocate(n);
  l.thick.allocate(n);
  for (std::int32_t k = 1; k <= n; ++k) l.no(k) = k;
}

// Step 5.4: the boundary list, thicknesses and layer materials of a side
// column listed top to bottom.
void derive_side(const Side& s, const std::vector<std::int32_t>& order,
                 const SolidsAtNodes& solids) {
  const DeckModel& m = model();
  const std::int32_t n = std::int32_t(order.size());
  auto L = [&](std::int32_t k) -> std::int32_t& { return s.bound(1, k); };
  for (std::int32_t k = 1; k <= n; ++k) L(k) = m.node_table.node_no(order[std::size_t(k - 1)]);
  std::vector<std::int32_t> p(std::size_t(n) + 1);
  std::iota(p.begin(), p.end(), 0);
  if (n >= 2) {
    for (std::int32_t k = 1; k <= n - 1; ++k)
      s.layers.thick(k) = m.node_table.node_z(order[std::size_t(k - 1)]) -
                          m.node_table.node_z(order[std::size_t(k)]);
    // Two nodes at one height may stand in either order: the layer's
    // element is looked for with them exchanged as well.
    for (std::int32_t k = 1; k <= n - 1; ++k)
      if (std::fabs(s.layers.thick(k)) < kTolerance) {
        p[std::size_t(k)] = k + 1;
        p[std::size_t(k) + 1] = k;
      }
    for (std::int32_t k = 1; k <= n - 1; ++k) {
      if (const SolidEdge e = solids.find(L(k), L(k + 1)); e.element > 0) {
        s.layers.mat(k) = e.material;
        continue;
      }
      const std::int32_t pk = p[std::size_t(k)], pk1 = p[std::size_t(k) + 1];
      const SolidEdge e = solids.find(L(pk), L(pk1));
      if (e.element > 0) s.layers.mat(k) = e.material;
      if (e.element > 0 || s.right) {
        const std::int32_t e1 = L(k), e2 = L(pk), e3 = L(k + 1), e4 = L(pk1);
        L(pk) = e1;
        L(k) = e2;
        L(pk1) = e3;
        L(k + 1) = e4;
      }
    }
  }
  if (n >= 1) {
    s.layers.type(n) = -100;
    if (n >= 2) s.layers.mat(n) = s.layers.mat(n - 1);
  }
}

// Steps 1 to 10 on the node table as it stands.
void derive(std::int32_t ff_answer, std::int32_t& ierr) {
  group_nodes_into_columns(ierr);
  if (ierr != 0) return;
  DeckModel& m = model();
  ColumnGroupTable& t = column_groups();
  const std::int32_t ndpt = table_rows(m.ndpt, m.node_table.node_no, m.node_table.node_z, t.ngroup);
  order_columns(t, ndpt);
  const ColumnRows columns(t, ndpt);
  const std::int32_t last = t.ncolumn;

  // The sides. A model of one column has it as both its leftmost and its
  // rightmost column; a model without nodes has no side.
  std::vector<std::int32_t> left, right;
  if (last >= 1) {
    left = top_to_bottom(columns.of(1), m.node_table.node_z);
    right = last == 1 ? left : top_to_bottom(columns.of(last), m.node_table.node_z);
  }
  FfctrlData& ff = m.ffctrl;
  BoundData& b = m.bound;
  ff.layer1 = b.bound_node_count[1] = std::int32_t(left.size());
  ff.layer2 = b.bound_node_count[2] = std::int32_t(right.size());

  const Side left_side{b.bound_left_nodes, left_layers(m), false};
  const Side right_side{b.bound_right_nodes, right_layers(m), true};
  allocate_side(left_side, ff.layer1);
  allocate_side(right_side, ff.layer2);
  {
    std::vector<std::int32_t> side_nodes;
    for (const std::vector<std::int32_t>* side : {&left, &right})
      for (std::int32_t r : *side) side_nodes.push_back(m.node_table.node_no(r));
    const SolidsAtNodes solids(std::move(side_nodes));
    derive_side(left_side, left, solids);
    derive_side(right_side, right, solids);
  }

  // Step 6: the bottoms at the lowest level, left to right.
  std::vector<std::int32_t> bottoms;
  for (std::int32_t c = 1; c <= last; ++c) {
    if (c == 1 && !left.empty())
      bottoms.push_back(left.back());
    else if (c == last && !right.empty())
      bottoms.push_back(right.back());
    else
      bottoms.push_back(top_to_bottom(columns.of(c), m.node_table.node_z).back());
  }
  std::vector<std::int32_t> base;
  if (!bottoms.empty()) {
    double zmin = m.node_table.node_z(bottoms.front());
    for (std::int32_t r : bottoms) zmin = std::min(zmin, m.node_table.node_z(r));
    for (std::int32_t r : bottoms) {
      const double z = m.node_table.node_z(r);
      if (zmin - kTolerance <= z && z < zmin + kTolerance) base.push_back(m.node_table.node_no(r));
    }
  }
  b.bound_node_count[3] = std::int32_t(base.size());
  b.bound_base_nodes.allocate(b.bound_node_count[3]);
  std::copy(base.begin(), base.end(), b.bound_base_nodes.storage().begin());

  // Step 7: control values and the free-field side of the boundary lists.
  ff.ffctrl_col33 = 1;
  ff.ffctrl_col25 = ff.layer1 + 1;
  ff.ffctrl_col41 = 5.0;
  ff.ffctrl_col49 = 0;
  ff.ffctrl_col57 = 50;
  for (std::int32_t k = 1; k <= b.bound_node_count[1]; ++k) b.bound_left_nodes(2, k) = k;
  for (std::int32_t k = 1; k <= b.bound_node_count[2]; ++k) b.bound_right_nodes(2, k) = k;

  // Step 8: the free-field materials of each side.
  collect_free_field_materials(m.ffleft_table.ffleft_mat.span(), left_materials(m));
  collect_free_field_materials(m.ffright_table.ffright_mat.span(), right_materials(m));

  // Step 9: the sides the dialogue did not ask for.
  switch (ff_answer) {
    case 1:
      ff.layer2 = m.mffrmt = b.bound_node_count[2] = 0;
      break;
    case 2:
      ff.layer1 = m.mfflmt = b.bound_node_count[1] = 0;
      ff.ffctrl_col33 = 2;
      ff.ffctrl_col25 = ff.layer2 + 1;
      break;
    case 10:
      ff.layer1 = ff.layer2 = m.mfflmt = m.mffrmt = 0;
      b.bound_node_count[1] = b.bound_node_count[2] = 0;
      ff.ffctrl_col25 = ff.ffctrl_col33 = 0;
      break;
    default:
      break;
  }
  // Step 10: the boundary kinds.
  b.bound_type[1] = ff.layer1 != 0 ? 3 : 0;
  b.bound_type[2] = ff.layer2 != 0 ? 3 : 0;
  b.bound_type[3] = 1;
}

}  // namespace

FreeFieldMaterials left_materials(DeckModel& m) {
  FflmsTable& t = m.fflms_table;
  return {m.mfflmt,     t.fflms_no,    t.fflms_nu,     t.fflms_dens,   t.fflms_g1,    t.fflms_g2,
          t.fflms_damp, t.fflms_col89, t.fflms_plus41, t.fflms_plus57, t.fflms_plus73};
}

FreeFieldMaterials right_materials(DeckModel& m) {
  FfrmsTable& t = m.ffrms_table;
  return {m.mffrmt,     t.ffrms_no,    t.ffrms_nu,     t.ffrms_dens,   t.ffrms_g1,    t.ffrms_g2,
          t.ffrms_damp, t.ffrms_col89, t.ffrms_plus41, t.ffrms_plus57, t.ffrms_plus73};
}

FreeFieldLayers left_layers(DeckModel& m) {
  FfleftTable& t = m.ffleft_table;
  return {t.ffleft_no,       t.ffleft_type,     t.ffleft_mat,   t.ffleft_thick,
          t.ffleft_eqmat_sv, t.ffleft_eqmat_sh, t.ffleft_col57, t.ffleft_col65};
}

FreeFieldLayers right_layers(DeckModel& m) {
  FfrightTable& t = m.ffright_table;
  return {t.ffright_no,       t.ffright_type,     t.ffright_mat,   t.ffright_thick,
          t.ffright_eqmat_sv, t.ffright_eqmat_sh, t.ffright_col57, t.ffright_col65};
}

SolidEdge find_solid_element_with_edge(std::int32_t a, std::int32_t b) {
  const DeckModel& m = model();
  const std::int32_t n = solid_rows(m);
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::array<std::int32_t, 4> c = corners(m.solid_table, i);
    if (holds(c, a) && holds(c, b)) return {i, m.solid_table.solid_mat(i)};
  }
  return {};
}

void collect_free_field_materials(std::span<const std::int32_t> layer_materials,
                                  FreeFieldMaterials side) {
  std::vector<std::int32_t> numbers(layer_materials.begin(), layer_materials.end());
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  const std::int32_t n = std::int32_t(numbers.size());
  side.count = n;
  side.no.allocate(n);
  for (Column<double>* c : {&side.nu, &side.dens, &side.g1, &side.g2, &side.damp, &side.plus41,
                            &side.plus57, &side.plus73})
    c->allocate(n);
  side.col89.allocate(n);
  const DeckModel& m = model();
  const MsolidTable& ms = m.msolid_table;
  const std::int32_t records = table_rows(m.msolid, ms.msolid_no, ms.msolid_nu, ms.msolid_dens,
                                          ms.msolid_g1, ms.msolid_damp);
  const FirstIndex first(records, ms.msolid_no.span());
  for (std::int32_t k = 1; k <= n; ++k) {
    side.no(k) = numbers[std::size_t(k - 1)];
    const std::int32_t r = first.find(side.no(k));
    if (r < 1) continue;
    side.nu(k) = ms.msolid_nu(r);
    side.dens(k) = ms.msolid_dens(r);
    side.g1(k) = ms.msolid_g1(r);
    side.g2(k) = ms.msolid_g1(r);
    side.damp(k) = ms.msolid_damp(r);
  }
}

namespace {

// A plane that no GRID lies on is most often a mistyped y: the deck is still
// written as the model stands, but its user is told that it holds no plane
// model before the analysis program refuses it. The y is the one the
// dialogue read, in the form the deck writes its coordinates in (1P,E16.8),
// so that it can be set beside the NODE3D lines.
void warn_of_an_empty_plane(double plane_y) {
  std::string y;
  io::fmt::put_exponent(y, plane_y, 16, 8, 0, 1);
  std::string text = "WARNING ! NO GRID LIES ON THE PLANE Y = ";
  text += io::trimmed_around(y);
  text += ": THE DECK HOLDS NO PLANE MODEL.";
  import_warning(text);
}

}  // namespace

void build_free_field_boundary(std::int32_t opt_free_field, std::int32_t& ierr) {
  ierr = 0;
  derive(opt_free_field, ierr);
}

void build_free_field_boundary_3d(std::int32_t opt_free_field, std::int32_t& ierr) {
  ierr = 0;
  DeckModel& m = model();
  ColumnGroupTable& t = column_groups();
  NodeTable& nodes = m.node_table;
  Node3dTable& n3 = m.node3d_table;
  const double plane_y = dialogue().opt_plane_y;
  const std::int32_t grids =
      table_rows(m.ndpt, nodes.node_no, nodes.node_x, nodes.node_z, nodes.node_fix, t.grid_y);
  const std::int32_t off = std::max<std::int32_t>(0, std::min(m.ndpt3, n3.node3d_no.size()));

  // The GRIDs in the plane stay nodes of the plane model, in file order;
  // those off it are the NODE3D rows the reader made, in the same order,
  // and each takes its own GRID's boundary code.
  const NodeTable all = nodes;
  const Column<double> all_y = t.grid_y;
  m.ndpt = grids - off;
  for (Column<std::int32_t>* c : {&nodes.node_no, &nodes.node_fix}) c->allocate(m.ndpt);
  for (Column<double>* c : {&nodes.node_x, &nodes.node_z, &t.grid_y}) c->allocate(m.ndpt);
  for (Column<double>* c : {&n3.node3d_x, &n3.node3d_y, &n3.node3d_z})
    c->storage().resize(std::size_t(off));
  n3.node3d_no.storage().resize(std::size_t(off));
  n3.node3d_fix.allocate(off);
  t.grid_count = grids;
  std::int32_t k = 0, j = 0;
  for (std::int32_t i = 1; i <= grids; ++i) {
    if (all_y(i) == plane_y && k < m.ndpt) {
      ++k;
      nodes.node_no(k) = all.node_no(i);
      nodes.node_x(k) = all.node_x(i);
      nodes.node_z(k) = all.node_z(i);
      nodes.node_fix(k) = all.node_fix(i);
      t.grid_y(k) = all_y(i);
    } else if (all_y(i) != plane_y && j < off) {
      n3.node3d_fix(++j) = all.node_fix(i);
    }
  }
  if (m.ndpt == 0) warn_of_an_empty_plane(plane_y);
  derive(opt_free_field, ierr);
}

}  // namespace rada
