/*
 * Writes the annotation entities of the DXF drawing into a DxfDocument: node and element number
 * texts, boundary symbols with their border lines, two dimensions and a material legend table.
 * Each entity takes a fresh handle from the document and goes out as group-code and value line
 * pairs, with numbers formatted through io::Layout edit descriptors. write_numbers reads the
 * drawing tables and material groups of a DrawingRun and records in the run the elements that got
 * no label. The boundary symbols, dimensions and legend read the deck model from model(); the
 * legend also reads the export's renumber table and the run's colour state. Sizes and offsets all
 * come from run.scale.
 */
#include "dxf/annotations.hpp"

#include <array>
#include <cmath>
#include <map>

#include "dxf/drawing_geometry.hpp"
#include "dxf/dxf_blocks.hpp"
#include "io/blanks.hpp"
#include "io/number_format.hpp"
#include "nastran_export/export_tables.hpp"

namespace rada::dxf {

namespace {

using io::Layout;

// ---- numbers -----------------------------------------------------------------

void write_text(DxfDocument& doc, std::string_view layer, const Corner& first, const Corner& second,
                double height, const std::string& text, char horizontal, char vertical) {
  // Group 40, the text height, goes on its own line after the code, as G13.6 prints it.
  static const Layout kHeight("(' 40'/G13.6)");
  const std::string h = doc.next_handle();
  // The header every annotation here shares: entity type, handle (group 5), subclass, layer (8)
  // and a continuous linetype (6).
  doc.lines({"  0", "TEXT", "  5", h, "100", "AcDbEntity", "  8", layer, "  6", "Continuous", "100",
             "AcDbText"});
  // Group 10 is the first alignment point; with a justification other than left and baseline, DXF
  // readers place the text by the second point in group 11.
  doc.point(10, first.x, first.y, first.z);
  doc.put(kHeight, {height});
  // Justification codes go out as six-character values: five blanks, then the code character.
  doc.lines({"  1", text, " 72", std::string("     ") + horizontal});
  doc.point(11, second.x, second.y, second.z);
  doc.lines({"100", "AcDbText", " 73", std::string("     ") + vertical});
}

// ---- boundary symbols ------------------------------------------------------

void write_insert(DxfDocument& doc, std::string_view block, double x, double z, double scale) {
  // The insertion point takes x as group 10 and the model's z as group 20, with 0.0 fixed in group
  // 30; the one scale goes to all three axis factors, 41 to 43.
  static const Layout kPlace(
      "(' 10'/G13.6/' 20'/G13.6/' 30'/'0.0'/' 41'/G20.10/' 42'/G20.10/' 43'/G20.10)");
  const std::string h = doc.next_handle();
  doc.lines({"  0", "INSERT", "  5", h, "100", "AcDbEntity", "  6", "Continuous", "100",
             "AcDbBlockReference", "  2", block});
  doc.put(kPlace, {x, z, scale, scale, scale});
}

void write_border_line(DxfDocument& doc, double x1, double y1, double x2, double y2) {
  // Both ends lie in the drawing plane, with both z groups fixed at 0.0.
  static const Layout kEnds(
      "(' 10'/G13.6/' 20'/G13.6/' 30'/'0.0'/' 11'/G13.6/' 21'/G13.6/' 31'/'0.0')");
  const std::string h = doc.next_handle();
  doc.lines({"  0", "LINE", "  5", h, "100", "AcDbEntity", "  8", "BORDER", "100", "AcDbLine"});
  doc.put(kEnds, {x1, y1, x2, y2});
}

// One side of the model: which list, which symbol for which kind, and on
// which side (-1 left, +1 right) its border lines run.
struct Side {
  int list;  // 1 left, 2 right
  std::string_view dashpot, transmitting;
  // Sign of the border lines' offset from the first node: -1 runs them out to the left of the
  // model, +1 to the right.
  double direction;
};

// ---- legend -----------------------------------------------------------------

// The material kinds of the legend, by the export's family that numbered
// the material.
enum class Kind { Solid = 1, Beam, Spring, Water, Waterb, Shell, Matrix, Dashpot };

// Indexed by the Kind value, 1 to 8; entry 0 matches no kind.
constexpr std::string_view kSuffix[] = {"",         "(SOLID)", "(BEAM)",   "(SPRING)", "(WATER)",
                                        "(WATERB)", "(SHELL)", "(MATRIX)", "(DASHPOT)"};

// One legend line: the deck's material number and, when has_values is set, the unit weight, shear
// modulus, Poisson ratio and damping.
struct LegendRow {
  Kind kind;
  std::int32_t deck_number;
  bool has_values = false;
  double density_weight = 0, shear = 0, poisson = 0, damping = 0;
};

// The deck material behind each property identifier of the drawing: the
// export gave the i-th record of a family's material table the identifier
// mat(i), renumbering those that another family took first.
std::map<std::int32_t, LegendRow> legend_rows(const DeckModel& m, const RenumberTable& t) {
  std::map<std::int32_t, LegendRow> rows;
  auto add = [&rows](const RenumberedFamily& f, Kind kind, const Column<std::int32_t>& numbers,
                     auto values) {
    // The columns are 1-based, and the loop stops at the shorter of the identifier column and the
    // deck-number column.
    for (std::int32_t i = 1; i <= f.mat.size() && i <= numbers.size(); ++i) {
      LegendRow row{kind, numbers(i)};
      values(row, i);
      // try_emplace keeps the first row stored under an identifier; the families are added solid,
      // beam, spring, water, waterb, shell, dashpot, so the earlier family wins a shared
      // identifier.
      rows.try_emplace(f.mat(i), row);
    }
  };
  // The filler for families whose legend line carries only the material number.
  auto none = [](LegendRow&, std::int32_t) {};
  add(t.solid, Kind::Solid, m.msolid_table.msolid_no, [&m](LegendRow& r, std::int32_t i) {
    // The filler rebuilds the whole row, restating its kind and deck number, and sets has_values.
    const MsolidTable& s = m.msolid_table;
    r = {Kind::Solid,    r.deck_number,   true, s.msolid_dens(i), s.msolid_g2(i),
         s.msolid_nu(i), s.msolid_damp(i)};
  });
  add(t.beam, Kind::Beam, m.mbeam_table.mbeam_no, [&m](LegendRow& r, std::int32_t i) {
    const MbeamTable& b = m.mbeam_table;
    r = {Kind::Beam,   r.deck_number, true,           b.mbeam_dens(i),
         b.mbeam_g(i), b.mbeam_nu(i), b.mbeam_damp(i)};
  });
  add(t.spring, Kind::Spring, m.msprg_table.msprg_no, none);
  add(t.water, Kind::Water, m.mwter_table.mwter_no, none);
  add(t.waterb, Kind::Waterb, m.mwterb_table.mwterb_no, none);
  add(t.shell, Kind::Shell, m.mshell_table.mshell_no, [&m](LegendRow& r, std::int32_t i) {
    const MshellTable& s = m.mshell_table;
    r = {Kind::Shell,    r.deck_number,   true, s.mshell_dens(i), s.mshell_g(i),
         s.mshell_nu(i), s.mshell_damp(i)};
  });
  add(t.dashp, Kind::Dashpot, m.mdashp_table.mdashp_no, none);
  return rows;
}

// A value cell: fixed point with three decimals, without blanks; nothing
// for a value that is not a number (a density without gravity).
std::string value_text(double v) {
  // A NaN density gives an empty cell, as does an infinite velocity from a zero density; 2.5 gives
  // "2.500" once the blanks of the 20-wide field are trimmed.
  if (!std::isfinite(v)) return "";
  std::string text;
  io::fmt::put_fixed(text, v, 20, 3);
  return std::string(io::trimmed_around(text));
}

struct Cell {
  std::string text;
  int flags;  // the override flags
  bool merged;
  const MaterialColour* colour;
};

void write_cell(DxfDocument& doc, const Cell& c, double text_height, bool true_colour) {
  static const Layout kMerged("('173'/I6)");
  static const Layout kFlags("(' 91'/3X,I12)");
  static const Layout kColour("('170'/'     5'/' 63'/I12)");
  static const Layout kTrueColour("('421'/I12)");
  static const Layout kHeight("('140'/G10.5)");
  // Each cell's groups come in a fixed order: the fixed leading groups, the merge flag (173), the
  // override flags (91), any colour override, the text height (140), then the value.
  doc.lines({"171", "     1", "172", "     0"});
  doc.put(kMerged, {c.merged ? 1 : 0});
  doc.lines({"174", "     0", "175", "     1", "176", "     1"});
  doc.put(kFlags, {c.flags});
  doc.lines({"170", "     5", "178", "     0", "145", "0.0"});
  // Only a cell given a colour gets a colour override; the true colour (421) follows only in
  // true-colour mode.
  if (c.colour != nullptr) {
    doc.put(kColour, {c.colour->number});
    if (true_colour) doc.put(kTrueColour, {c.colour->true_colour});
  }
  doc.put(kHeight, {text_height});
  // The text goes out twice, as the cell's value (group 1) and again in group 302.
  doc.lines({" 92", "        0", "301", "CELL_VALUE", " 93", "        6", " 90", "        4", "  1",
             c.text, " 94", "        0", "300", "", "302", c.text, "304", "ACVALUE_END"});
}

}  // namespace

std::string number_text(std::int32_t value) {
  std::string text;
  // A six-wide integer field with its blanks trimmed, so 42 gives "42".
  io::fmt::put_integer(text, value, 6);
  return std::string(io::trimmed_around(text));
}

void write_numbers(DxfDocument& doc, DrawingRun& run) {
  const DrawingNodeTable& nodes = run.input.nodes;
  const DrawingElementTable& elements = run.input.elements;
  const double height = run.scale.number_height;
  // Listed anew by every pass over the drawing.
  run.unlabelled_elements.clear();
  // Members are element rows; the same row indexes group_edges and the element table.
  for (const std::vector<std::int32_t>& members : run.groups.group_members)
    for (std::int32_t e : members) {
      // Every GRID of every corner gets the corner's number; the first four
      // such points are the element's corners.
      std::array<Corner, 4> corners;
      std::size_t k = 0;
      const ElementEdges& ee = run.groups.group_edges[std::size_t(e)];
      for (std::size_t edge = 0; edge < 4; ++edge) {
        // Each of the four edges names its first node; an edge whose node is 0 is skipped.
        const std::int32_t node = ee.first[edge];
        if (node == 0) continue;
        const std::string text = number_text(node);
        // The label's first point moves left as the digits grow: 0.35 for one digit plus 0.1 for
        // each further one, so "123" starts 0.55 left of the node.
        const float offset = 0.35f + 0.1f * float(text.size() - 1);
        // A node number can stand on several drawing rows; the index chains them from first to
        // next until a negative row ends the chain, and each row gets its own label.
        for (std::int32_t row = run.index->first(node); row >= 0; row = run.index->next(row)) {
          const auto r = std::size_t(row);
          const Corner at{nodes.drawing_node_x1[r], nodes.drawing_node_x2[r],
                          nodes.drawing_node_x3[r]};
          write_text(doc, "NODE", {at.x - double(offset), at.y, at.z}, at, height, "ND:" + text,
                     '2', '1');
          // Corners fill in the order they are met; a fifth point or later is labelled but plays
          // no part in placing the element's label.
          if (k < corners.size()) corners[k++] = at;
        }
      }
      const std::int32_t id = elements.drawing_elem_id[std::size_t(e)];
      const std::string text = number_text(id);
      // The label point works from as many corners as were found, which can be fewer than four.
      const LabelPoint p =
          element_label_point(std::span<const Corner>(corners.data(), k), int(text.size()));
      // An element the label point refuses is recorded in the run and gets no text.
      if (!p.labelled) {
        run.unlabelled_elements.push_back(id);
        continue;
      }
      write_text(doc, "ELEM", {p.anchor_x, p.anchor_y, p.pz}, {p.px, p.py, p.pz}, height,
                 "EL:" + text, '4', '0');
    }
}

void write_boundary_symbols(DxfDocument& doc, const DrawingRun& run) {
  const DeckModel& m = model();
  const BoundData& b = m.bound;
  const DeckNodeLookup lookup(m);
  const double s = run.scale.drawing_unit, s0 = run.scale.drawing_unit_raw;
  // The coordinates of a listed node; a number without a NODE card gets no
  // symbol.
  auto at = [&](std::int32_t number, double& x, double& z) {
    const std::int32_t row = lookup.row(number);
    // Row 0 is the lookup's answer for a number without a NODE card.
    if (row == 0) return false;
    x = m.node_table.node_x(row);
    z = m.node_table.node_z(row);
    return true;
  };
  const Side sides[] = {{1, "DP_L", "ETB_L", -1.0}, {2, "DP_R", "ETB_R", 1.0}};
  for (const Side& side : sides) {
    const PairList& list = side.list == 1 ? b.bound_left_nodes : b.bound_right_nodes;
    // The count is capped at the columns the pair list holds; only row 1 of each column, the node
    // number, is read.
    const std::int32_t n = std::min(b.bound_node_count[std::size_t(side.list)], list.cols());
    const std::int32_t kind = b.bound_type[std::size_t(side.list)];
    // A side with no nodes or a type outside 1 to 3 gets nothing; type 1 draws the dashpot block,
    // types 2 and 3 the transmitting one.
    if (n <= 0 || kind < 1 || kind > 3) continue;
    const std::string_view block = kind == 1 ? side.dashpot : side.transmitting;
    double x = 0, z = 0;
    for (std::int32_t k = 1; k <= n; ++k)
      if (at(list(1, k), x, z)) write_insert(doc, block, x, z, s);
    // The border lines hang from the side's first listed node; when that node has no card, the
    // side keeps its symbols but gets no lines.
    if (!at(list(1, 1), x, z)) continue;
    const double rise = side.list == 1 ? run.scale.left_rise : run.scale.right_rise;
    // Example, left side with x = 10 and scale 0.001: the vertical line stands at 10 - 16 = -6,
    // and the horizontal line runs out to 10 - 40 = -30 at z minus the side's rise.
    const double near = x + side.direction * 16000.0 * s, far = x + side.direction * 40000.0 * s;
    write_border_line(doc, near, z, near, z - rise);
    write_border_line(doc, near, z - rise, far, z - rise);
  }
  const Column<std::int32_t>& base = b.bound_base_nodes;
  const std::int32_t nb = std::min(b.bound_node_count[3], base.size());
  // Base symbols are drawn only for base type 1; they are sized by the raw drawing unit, while
  // their offsets use the scaled one.
  if (nb <= 0 || b.bound_type[3] != 1) return;
  double x = 0, z = 0;
  for (std::int32_t k = 1; k <= nb; ++k)
    if (at(base(k), x, z)) write_insert(doc, "DP_B", x, z, s0);
  // When the left side lists nodes, one more base dashpot stands 28000 units beyond the first base
  // node; likewise beyond the last base node for the right side.
  if (b.bound_node_count[1] != 0 && at(base(1), x, z))
    write_insert(doc, "DP_B", x - 28000.0 * s, z, s0);
  if (b.bound_node_count[2] != 0 && at(base(nb), x, z))
    write_insert(doc, "DP_B", x + 28000.0 * s, z, s0);
}

void write_dimensions(DxfDocument& doc, const DrawingRun& run) {
  static const Layout kPoints("(' 10'/A/' 20'/A/' 30'/'0.0'/' 11'/A/' 21'/A/' 31'/'0.0')");
  const BaseEnds b = base_ends(model());
  // Both dimensions measure from the first base end: *D1 to the last base end, *D2 to a point one
  // model height above the first.
  const struct {
    std::string_view block;
    double tx, ty;
  } dims[] = {{"*D1", b.x_last, b.z_last}, {"*D2", b.x_first, b.z_first + run.scale.model_height}};
  for (const auto& d : dims) {
    const std::string h = doc.next_handle();
    doc.lines({"  0", "DIMENSION", "  5", h, "100", "AcDbEntity", "  8", "MEASURE", "100",
               "AcDbDimension", "280", "     0", "  2", d.block});
    // The coordinates are first turned into text by doc.general, hence the A descriptors.
    doc.put(kPoints,
            {doc.general(b.x_first), doc.general(b.z_first), doc.general(d.tx), doc.general(d.ty)});
    doc.lines({" 70", "    32",
               " 71", "     5",
               " 42", "-1.0",
               " 73", "     0",
               " 74", "     0",
               " 75", "     0",
               "  3", "Standard",
               "100", "AcDbAlignedDimension",
               " 13", "1.0",
               " 23", "0.0",
               " 33", "0.0",
               " 14", "1.0",
               " 24", "0.0",
               " 34", "0.0",
               "100", "AcDbRotatedDimension"});
  }
}

void write_legend(DxfDocument& doc, const DrawingRun& run) {
  const MaterialGroupTable& g = run.groups;
  // No legend is drawn when the group capacity is over 1000.
  if (g.group_capacity > 1000) return;
  const DeckModel& m = model();
  const std::map<std::int32_t, LegendRow> known = legend_rows(m, renumber_table());
  const ColourState& colours = run.colours;

  // Data rows in ascending property identifier, for the materials drawn
  // that stand in one of the legend's tables.
  struct DataRow {
    const LegendRow* row;
    MaterialColour colour;
    bool coloured;
  };
  std::vector<DataRow> data;
  // The drawn property identifiers, sorted and each kept once, set the order of the data rows.
  std::vector<std::int32_t> drawn(g.group_material.begin(), g.group_material.end());
  std::sort(drawn.begin(), drawn.end());
  drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
  for (std::int32_t pid : drawn) {
    auto it = known.find(pid);
    // Identifiers of zero or below, and those no legend family numbered, get no row.
    if (pid <= 0 || it == known.end()) continue;
    DataRow r{&it->second, {}, false};
    const std::int32_t entry = legend_colour_entry(colours, pid);
    // A negative entry means the material is not coloured; mode 0 takes the colour index, other
    // modes take the red component as the number and add the true colour.
    if (entry >= 0) {
      const ColourTable& t = colours.table;
      const auto e = std::size_t(entry);
      r.coloured = true;
      r.colour.number = colours.mode == 0 ? t.colour_index[e] : t.colour_red[e];
      r.colour.true_colour = colours.mode == 0 ? 0 : t.colour_true[e];
    }
    data.push_back(r);
  }

  // The table declares exactly the rows it writes: the title, the headers
  // and the data rows.
  const std::int32_t rows = std::int32_t(data.size()) + 2;
  // Half the model height is shared among the rows; a column is three rows wide and the text a
  // fifteenth of a column. Example: height 100 with 3 data rows gives 5 rows, r = 10, d = 30, t =
  // 2.
  const double r = 0.5 * run.scale.model_height / rows, d = 3.0 * r, t = d / 15.0;
  static const Layout kSizes("(' 91'/I9/' 92'/I9)");
  const std::string h = doc.next_handle();
  // The table stands level with the model's top, 60000 drawing units right of its right edge.
  doc.lines({"  0", "ACAD_TABLE",
             "  5", h,
             "100", "AcDbEntity",
             "  8", "LEGEND",
             "  6", "Continuous",
             "100", "AcDbBlockReference",
             "  2", "*T1",
             " 10", doc.general(run.scale.right_x + 60000.0 * run.scale.drawing_unit),
             " 20", doc.general(run.scale.top_z),
             " 30", "0.0",
             "100", "AcDbTable",
             "280", "     0",
             " 11", "1.0",
             " 21", "0.0",
             " 31", "0.0",
             " 90", "       22"});
  doc.put(kSizes, {rows, 6});
  doc.lines({" 93", "        0", " 94", "        0", " 95", "        0", " 96", "        0"});
  const std::string row_height = doc.general(r), column_width = doc.general(d);
  // One 141 per row and one 142 per column, matching the row and column counts just written in
  // groups 91 and 92.
  for (std::int32_t k = 0; k < rows; ++k) doc.lines({"141", row_height});
  for (int k = 0; k < 6; ++k) doc.lines({"142", column_width});

  const bool true_colour = colours.mode != 0;
  constexpr int kTitleFlags = 262176, kDataFlags = 262183;
  // Cells go row by row, six to a row: the title row is "LEGEND" and five empty cells, all marked
  // merged, then the six headers, then the data rows.
  write_cell(doc, {"LEGEND", kTitleFlags, true, nullptr}, t, true_colour);
  for (int k = 0; k < 5; ++k) write_cell(doc, {"", kTitleFlags, true, nullptr}, t, true_colour);
  for (const char* header : {"MAT No.", "DENSM", "G", "Vs", "POM", "h"})
    write_cell(doc, {header, kTitleFlags, false, nullptr}, t, true_colour);
  for (const DataRow& row : data) {
    const LegendRow& l = *row.row;
    // Only the first cell of a data row carries the colour; the suffix names the family, as in
    // "12(SOLID)".
    write_cell(doc,
               {number_text(l.deck_number) + std::string(kSuffix[int(l.kind)]), kDataFlags, false,
                row.coloured ? &row.colour : nullptr},
               t, true_colour);
    // Rows without values leave their five value cells empty.
    std::array<std::string, 5> values;
    if (l.has_values) {
      // Mass density from the unit weight; without gravity there is none,
      // and no shear-wave velocity either.
      const double density =
          m.type.type_gravity != 0.0 ? l.density_weight / m.type.type_gravity : std::nan("");
      // Vs is the shear-wave velocity sqrt(G / density): G = 20000 and density 2 give 100. A NaN
      // density makes Vs NaN as well, and value_text leaves both cells empty.
      values = {value_text(density), value_text(l.shear), value_text(std::sqrt(l.shear / density)),
                value_text(l.poisson), value_text(l.damping)};
    }
    for (const std::string& v : values)
      write_cell(doc, {v, kDataFlags, false, nullptr}, t, true_colour);
  }
}

}  // namespace rada::dxf
