// The drawn elements grouped by material, the edges of every element, and
// the cancellation of the edges two elements of one group share: what
// remains of a group's edges is the outline of its material zone.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "dxf/drawing_input.hpp"

namespace rada::dxf {

// The edges 1 to 4 of one element as node pairs; an edge whose first end is
// 0 is absent or cancelled.
struct ElementEdges {
  std::array<std::int32_t, 4> first{}, second{};
};

struct MaterialGroupTable {
  // How many groups may be opened before every element falls back into one
  // group (the model's count of material identifiers).
  std::int32_t group_capacity = 0;
  std::vector<std::int32_t> group_material;  // in the order of first appearance
  // Each group's elements: positions (from 0) in the element table, in
  // table order.
  std::vector<std::vector<std::int32_t>> group_members;
  // Every element's edges, by element position.
  std::vector<ElementEdges> group_edges;
  // More distinct materials than `group_capacity`: one group of material 0
  // holds every element.
  bool overflowed = false;

  std::int32_t group_count() const { return std::int32_t(group_material.size()); }
};

// The edges of an element with corner nodes g (G3 = 0: two nodes, G4 = 0:
// a triangle). A side whose two ends are one node (a triangle written as a
// quadrilateral with G3 = G4) has no length and is left out.
ElementEdges element_edges(std::int32_t g1, std::int32_t g2, std::int32_t g3, std::int32_t g4);

// Groups the elements by material and fills every element's edges. On
// overflow every element lies in one group of material 0, whose layers all
// of them are drawn on.
void group_elements_by_material(const DrawingElementTable& elements, MaterialGroupTable& groups);

// Two edges of one group with the same ends: edge `edge` of member slot
// `slot` and edge `other_edge` of the later slot `other_slot`.
struct SharedEdge {
  std::int32_t slot, edge, other_slot, other_edge;
};

// The edges that members of one group share (in either direction), paired
// as a scan in member and edge order pairs them: each standing edge with
// the first standing edge of a later member that has the same ends. Edges
// of one element are never paired with each other. In the order of the
// scan (slot, then edge).
std::vector<SharedEdge> shared_edges(std::span<const std::int32_t> members,
                                     const std::vector<ElementEdges>& edges);

// Cancels the shared edges of one group: what remains is its outline.
void cancel_shared_edges(std::span<const std::int32_t> members, std::vector<ElementEdges>& edges);

}  // namespace rada::dxf
