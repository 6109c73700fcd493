/*
 * Groups elements by material through a hash map from material to group index, opening groups in
 * order of first appearance until `group_capacity`; once that is exceeded, every element goes into
 * one group of material 0. Each element's sides are stored as node pairs, with zero-length sides
 * left at 0. `shared_edges` sorts every standing edge of one group by its ends so that coinciding
 * edges form runs, then pairs them across members. `cancel_shared_edges` zeroes both edges of each
 * pair, so `group_elements_by_material` must fill `group_edges` first.
 */
#include "dxf/material_groups.hpp"

#include <algorithm>
#include <unordered_map>

namespace rada::dxf {

ElementEdges element_edges(std::int32_t g1, std::int32_t g2, std::int32_t g3, std::int32_t g4) {
  ElementEdges e;
  std::array<std::int32_t, 4> a{}, b{};
  // A two-node element gets edge 1 as g1→g2 and edge 2 as g2→g1: the same ends, but one slot, so
  // `shared_edges` never pairs them.
  if (g3 == 0) {
    a = {g1, g2, 0, 0};
    b = {g2, g1, 0, 0};
  } else if (g4 == 0) {
    a = {g1, g2, g3, 0};
    b = {g2, g3, g1, 0};
  } else {
    a = {g1, g2, g3, g4};
    b = {g2, g3, g4, g1};
  }
  for (std::size_t k = 0; k < 4; ++k) {
    // Example: g = (5,6,7,7) gives a = {5,6,7,7} and b = {6,7,7,5}; at k = 2 both ends are 7, so
    // edge 3 stays 0.
    if (a[k] == b[k]) continue;
    e.first[k] = a[k];
    e.second[k] = b[k];
  }
  return e;
}

void group_elements_by_material(const DrawingElementTable& elements, MaterialGroupTable& groups) {
  groups.group_material.clear();
  groups.group_members.clear();
  groups.overflowed = false;
  const std::int32_t n = elements.count();
  std::unordered_map<std::int32_t, std::int32_t> group_of;
  // The scan stops at the first material that finds no room; the groups built so far are then
  // replaced below.
  for (std::int32_t e = 0; e < n && !groups.overflowed; ++e) {
    const std::int32_t m = elements.drawing_elem_material[std::size_t(e)];
    auto it = group_of.find(m);
    if (it != group_of.end()) {
      groups.group_members[std::size_t(it->second)].push_back(e);
    } else if (groups.group_count() < groups.group_capacity) {
      group_of.emplace(m, groups.group_count());
      groups.group_material.push_back(m);
      groups.group_members.push_back({e});
    } else {
      groups.overflowed = true;
    }
  }
  if (groups.overflowed) {
    // The one fallback group holds every element in table order, not just those scanned before the
    // overflow.
    groups.group_material.assign(1, 0);
    groups.group_members.assign(1, {});
    for (std::int32_t e = 0; e < n; ++e) groups.group_members[0].push_back(e);
  }
  // Edges are filled for every element whether or not the groups overflowed.
  groups.group_edges.resize(std::size_t(n));
  for (std::int32_t e = 0; e < n; ++e)
    groups.group_edges[std::size_t(e)] = element_edges(
        elements.drawing_elem_g1[std::size_t(e)], elements.drawing_elem_g2[std::size_t(e)],
        elements.drawing_elem_g3[std::size_t(e)], elements.drawing_elem_g4[std::size_t(e)]);
}

std::vector<SharedEdge> shared_edges(std::span<const std::int32_t> members,
                                     const std::vector<ElementEdges>& edges) {
  // Every standing edge with its ends in ascending order; edges with the
  // same ends then stand together, in member and edge order.
  struct Occurrence {
    std::int32_t lo, hi;
    std::int32_t slot;  // member slot
    std::int32_t edge;
  };
  static std::vector<Occurrence> occ;
  occ.clear();
  for (std::size_t s = 0; s < members.size(); ++s) {
    const ElementEdges& ee = edges[std::size_t(members[s])];
    for (std::int32_t k = 0; k < 4; ++k) {
      if (ee.first[std::size_t(k)] == 0) continue;
      const std::int32_t a = ee.first[std::size_t(k)], b = ee.second[std::size_t(k)];
      occ.push_back({std::min(a, b), std::max(a, b), std::int32_t(s), k});
    }
  }
  // Sorting on the ends first puts every occurrence of one node pair in a contiguous run; slot and
  // edge then order it as the scan would.
  std::sort(occ.begin(), occ.end(), [](const Occurrence& x, const Occurrence& y) {
    if (x.lo != y.lo) return x.lo < y.lo;
    if (x.hi != y.hi) return x.hi < y.hi;
    if (x.slot != y.slot) return x.slot < y.slot;
    return x.edge < y.edge;
  });
  std::vector<SharedEdge> pairs;
  static std::vector<char> standing;
  for (std::size_t begin = 0; begin < occ.size();) {
    std::size_t end = begin + 1;
    while (end < occ.size() && occ[end].lo == occ[begin].lo && occ[end].hi == occ[begin].hi) ++end;
    // Within the run: each standing edge pairs with the first standing edge
    // of a later member.
    standing.assign(end - begin, 1);
    for (std::size_t i = begin; i < end; ++i) {
      if (!standing[i - begin]) continue;
      for (std::size_t j = i + 1; j < end; ++j) {
        // Example: a run from slots 0, 1 and 2 pairs slot 0 with slot 1, and the edge of slot 2
        // stays standing.
        if (!standing[j - begin] || occ[j].slot == occ[i].slot) continue;
        standing[i - begin] = standing[j - begin] = 0;
        pairs.push_back({occ[i].slot, occ[i].edge, occ[j].slot, occ[j].edge});
        break;
      }
    }
    begin = end;
  }
  // Pairs of different ends are independent of each other: in scan order
  // they are taken by their first edge.
  std::sort(pairs.begin(), pairs.end(), [](const SharedEdge& x, const SharedEdge& y) {
    return x.slot != y.slot ? x.slot < y.slot : x.edge < y.edge;
  });
  return pairs;
}

void cancel_shared_edges(std::span<const std::int32_t> members, std::vector<ElementEdges>& edges) {
  for (const SharedEdge& p : shared_edges(members, edges))
    for (auto [slot, edge] : {std::pair{p.slot, p.edge}, std::pair{p.other_slot, p.other_edge}}) {
      ElementEdges& ee = edges[std::size_t(members[std::size_t(slot)])];
      ee.first[std::size_t(edge)] = ee.second[std::size_t(edge)] = 0;
    }
}

}  // namespace rada::dxf
