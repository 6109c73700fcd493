#include "dxf/outline_entities.hpp"

#include <array>
#include <span>
#include <vector>

#include "dxf/material_hatches.hpp"
#include "io/number_format.hpp"

namespace rada::dxf {

namespace {

// One kind of outline entity. In R12 a record is its name, the layer, the
// R12-only lines, the points, the tail and a closing "  0"; in 2010 it is
// (after a "  0" where the record before did not end with one) its name,
// handle, subclasses, layer, points and tail, ending with "  0" where the
// next record begins without one.
struct OutlineForm {
  std::string_view name;
  bool leading_zero;  // 2010
  std::span<const std::string_view> r12_only;
  std::span<const std::string_view> subclasses;
  int points;
  std::span<const std::string_view> tail;
  bool trailing_zero;  // 2010
};

constexpr std::string_view kPolylineR12[] = {" 66", "     1"};
constexpr std::string_view kLineClass[] = {"AcDbLine"};
constexpr std::string_view kPolylineClass[] = {"AcDb3dPolyline"};
constexpr std::string_view kVertexClasses[] = {"AcDbVertex", "AcDb3dPolylineVertex"};
constexpr std::string_view kPolylineTail[] = {" 10", "0.0", " 20", "0.0", " 30", "0.0", " 70", "8"};
constexpr std::string_view kVertexTail[] = {" 70", "32"};

constexpr std::span<const std::string_view> kEmpty{};

const OutlineForm kLine{"LINE", true, kEmpty, kLineClass, 2, kEmpty, false};
const OutlineForm kPolyline{"POLYLINE", true, kPolylineR12, kPolylineClass, 0, kPolylineTail, true};
const OutlineForm kVertex{"VERTEX", false, kEmpty, kVertexClasses, 1, kVertexTail, true};
const OutlineForm kSeqend{"SEQEND", false, kEmpty, kEmpty, 0, kEmpty, false};

struct Point {
  double x = 0.0, y = 0.0, z = 0.0;
};

void write_record(DxfDocument& doc, const OutlineForm& f, std::string_view layer,
                  std::span<const Point> points) {
  static std::vector<std::string_view> head;
  head.clear();
  std::string handle;
  if (doc.r12()) {
    head.insert(head.end(), {f.name, "  8", layer});
    head.insert(head.end(), f.r12_only.begin(), f.r12_only.end());
  } else {
    handle = doc.next_handle();
    if (f.leading_zero) head.push_back("  0");
    head.insert(head.end(), {f.name, "  5", handle, "100", "AcDbEntity", "  8", layer});
    for (std::string_view s : f.subclasses) head.insert(head.end(), {"100", s});
  }
  doc.lines(head);
  for (std::size_t k = 0; k < points.size(); ++k)
    doc.point(10 + int(k), points[k].x, points[k].y, points[k].z);
  head.assign(f.tail.begin(), f.tail.end());
  if (doc.r12() || f.trailing_zero) head.push_back("  0");
  if (!head.empty()) doc.lines(head);
}

Point node_point(const DrawingNodeTable& nodes, std::int32_t row) {
  const auto r = std::size_t(row);
  return {nodes.drawing_node_x1[r], nodes.drawing_node_x2[r], nodes.drawing_node_x3[r]};
}

void write_mesh_polylines(DxfDocument& doc, const DrawingRun& run) {
  const DrawingNodeTable& nodes = run.input.nodes;
  const MaterialGroupTable& g = run.groups;
  for (std::int32_t group = 0; group < g.group_count(); ++group) {
    const std::string layer = material_layer("MESH", g.group_material[std::size_t(group)]);
    for (std::int32_t e : g.group_members[std::size_t(group)]) {
      // The first ends of the element's edges in edge order, each at its
      // first GRID; a node without one gives no vertex.
      std::array<Point, 5> vertex;
      std::size_t count = 0;
      const ElementEdges& ee = run.groups.group_edges[std::size_t(e)];
      for (std::size_t k = 0; k < 4; ++k) {
        if (ee.first[k] == 0) continue;
        const std::int32_t row = run.index->first(ee.first[k]);
        if (row >= 0) vertex[count++] = node_point(nodes, row);
      }
      if (count == 0) continue;  // nothing of the element can be drawn
      vertex[count++] = vertex[0];
      write_record(doc, kPolyline, layer, {});
      for (std::size_t k = 0; k < count; ++k)
        write_record(doc, kVertex, layer, std::span<const Point>(&vertex[k], 1));
      write_record(doc, kSeqend, layer, {});
    }
  }
}

// The LINE of one outline edge: the first two GRID rows holding either end,
// in table order. False when there are fewer than two.
bool write_outline_line(DxfDocument& doc, const DrawingRun& run, std::int32_t a, std::int32_t b,
                        std::string_view layer) {
  const NodeIndex& index = *run.index;
  std::int32_t ra = index.first(a), rb = index.first(b);
  std::array<Point, 2> ends;
  for (Point& p : ends) {
    if (ra < 0 && rb < 0) return false;
    const bool take_a = rb < 0 || (ra >= 0 && ra < rb);
    p = node_point(run.input.nodes, take_a ? ra : rb);
    if (take_a)
      ra = index.next(ra);
    else
      rb = index.next(rb);
  }
  write_record(doc, kLine, layer, ends);
  return true;
}

}  // namespace

std::string material_layer(std::string_view prefix, std::int32_t material) {
  std::string name(prefix);
  io::fmt::put_integer(name, material, 5, 5);
  return name;
}

void find_outline_edges(DrawingRun& run) {
  run.outline_edges = run.groups.group_edges;
  for (const std::vector<std::int32_t>& members : run.groups.group_members)
    cancel_shared_edges(members, run.outline_edges);
}

bool write_outline_entities(DxfDocument& doc, const DrawingRun& run, MissingEdge& missing) {
  const MaterialGroupTable& g = run.groups;
  if (run.sw.mesh == 1) {
    // The fills lie under everything else.
    if (run.sw.hatch == 0 && !doc.r12()) write_material_hatches(doc, run);
    write_mesh_polylines(doc, run);
  }

  // In 2010 the elements of line materials are drawn after all others.
  // Every element is drawn on its group's layer: the layer of its own
  // material, or after an overflow of materials the one layer declared.
  const std::vector<std::int32_t>& material = run.input.elements.drawing_elem_material;
  for (const bool line_pass : {false, true}) {
    if (line_pass && doc.r12()) break;
    for (std::int32_t group = 0; group < g.group_count(); ++group) {
      const std::string layer = material_layer("LINE", g.group_material[std::size_t(group)]);
      for (std::int32_t e : g.group_members[std::size_t(group)]) {
        if (!doc.r12() && run.input.line_material(material[std::size_t(e)]) != line_pass) continue;
        const ElementEdges& ee = run.outline_edges[std::size_t(e)];
        for (std::size_t k = 0; k < 4; ++k) {
          if (ee.first[k] == 0) continue;
          if (!write_outline_line(doc, run, ee.first[k], ee.second[k], layer)) {
            missing = {ee.first[k], ee.second[k]};
            return false;
          }
        }
      }
    }
  }
  return true;
}

}  // namespace rada::dxf
