#include "dxf/material_hatches.hpp"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "dxf/outline_entities.hpp"

namespace rada::dxf {

namespace {

using io::Layout;

struct Edge {
  std::int32_t first, second;
};

// Zone labels of the members: members that share an edge share a zone;
// when two zones meet they keep the smaller label. 0: a lone member.
std::vector<std::int32_t> zone_labels(const std::vector<SharedEdge>& pairs, std::size_t members) {
  std::vector<std::int32_t> label(members, 0);
  std::vector<std::int32_t> parent{0};  // label -> the label it went into
  auto root = [&parent](std::int32_t l) {
    while (parent[std::size_t(l)] != l)
      l = parent[std::size_t(l)] = parent[std::size_t(parent[std::size_t(l)])];
    return l;
  };
  for (const SharedEdge& p : pairs) {
    std::int32_t& la = label[std::size_t(p.slot)];
    std::int32_t& lb = label[std::size_t(p.other_slot)];
    const std::int32_t a = la != 0 ? root(la) : 0, b = lb != 0 ? root(lb) : 0;
    if (a == 0 && b == 0) {
      la = lb = std::int32_t(parent.size());
      parent.push_back(la);
    } else if (a == 0) {
      la = b;
    } else if (b == 0) {
      lb = a;
    } else if (a != b) {
      parent[std::size_t(std::max(a, b))] = std::min(a, b);
    }
  }
  for (std::int32_t& l : label)
    if (l != 0) l = root(l);
  return label;
}

// The loops of one zone from its outline edges, in member and edge order.
HatchPaths zone_paths(const std::vector<Edge>& edges) {
  const std::size_t count = edges.size();
  if (count == 0) return {};
  std::unordered_map<std::int32_t, std::size_t> first_from;  // node -> first edge leaving it
  for (std::size_t i = count; i-- > 0;) first_from[edges[i].first] = i;

  // The first loop follows, from the first edge's first end, the first edge
  // leaving each node, until it comes back early or has as many nodes as
  // the zone has edges.
  const std::int32_t start = edges[0].first;
  std::vector<std::int32_t> first_loop{start};
  bool further = false;
  for (std::size_t pos = 2; pos <= count; ++pos) {
    auto it = first_from.find(first_loop.back());
    // A path that cannot go on (a zone of mixed orientation) ends there.
    if (it == first_from.end()) {
      further = true;
      break;
    }
    const std::int32_t node = edges[it->second].second;
    if (node == start && pos < count) {
      further = true;
      break;
    }
    first_loop.push_back(node);
  }
  HatchPaths paths{first_loop};
  if (!further) return paths;

  // Further loops: the edges that lead to a node of the first loop are
  // taken; the others are traced loop by loop, each from the first edge
  // still free, into at most as many nodes as edges remain.
  std::vector<char> mark(count, 0);
  const std::unordered_set<std::int32_t> on_first(first_loop.begin(), first_loop.end());
  for (std::size_t i = 0; i < count; ++i)
    if (on_first.count(edges[i].second) != 0) mark[i] = 1;
  std::unordered_map<std::int32_t, std::vector<std::size_t>> leaving;
  for (std::size_t i = 0; i < count; ++i) leaving[edges[i].first].push_back(i);
  std::unordered_map<std::int32_t, std::size_t> next_leaving;
  auto free_edge_from = [&](std::int32_t node) -> std::ptrdiff_t {
    const std::vector<std::size_t>& list = leaving[node];
    std::size_t& k = next_leaving[node];
    while (k < list.size() && mark[list[k]] != 0) ++k;
    return k < list.size() ? std::ptrdiff_t(list[k]) : -1;
  };
  const std::size_t room = count - first_loop.size();
  std::size_t used = 0, first_free = 0;
  while (used < room) {
    while (first_free < count && mark[first_free] != 0) ++first_free;
    if (first_free == count) break;
    const std::int32_t loop_start = edges[first_free].first;
    std::vector<std::int32_t> loop{loop_start};
    ++used;
    for (;;) {
      const std::ptrdiff_t e = free_edge_from(loop.back());
      if (e < 0) break;
      mark[std::size_t(e)] = 2;
      const std::int32_t node = edges[std::size_t(e)].second;
      if (node == loop_start || used == room) break;
      loop.push_back(node);
      ++used;
    }
    paths.push_back(std::move(loop));
  }
  return paths;
}

}  // namespace

std::vector<HatchPaths> group_hatch_paths(const std::vector<std::int32_t>& members,
                                          const std::vector<ElementEdges>& edges) {
  const std::vector<SharedEdge> pairs = shared_edges(members, edges);
  std::vector<ElementEdges> work(members.size());
  for (std::size_t s = 0; s < members.size(); ++s) work[s] = edges[std::size_t(members[s])];
  for (const SharedEdge& p : pairs)
    for (auto [slot, edge] : {std::pair{p.slot, p.edge}, std::pair{p.other_slot, p.other_edge}})
      work[std::size_t(slot)].first[std::size_t(edge)] =
          work[std::size_t(slot)].second[std::size_t(edge)] = 0;
  const std::vector<std::int32_t> label = zone_labels(pairs, members.size());

  std::vector<std::int32_t> zones;
  for (std::int32_t l : label)
    if (l != 0) zones.push_back(l);
  std::sort(zones.begin(), zones.end());
  zones.erase(std::unique(zones.begin(), zones.end()), zones.end());

  std::vector<HatchPaths> hatches;
  std::unordered_map<std::int32_t, std::size_t> zone_at;
  for (std::size_t z = 0; z < zones.size(); ++z) zone_at[zones[z]] = z;
  std::vector<std::vector<Edge>> zone_edges(zones.size());
  for (std::size_t s = 0; s < members.size(); ++s) {
    if (label[s] == 0) continue;
    for (std::size_t k = 0; k < 4; ++k)
      if (work[s].first[k] != 0)
        zone_edges[zone_at[label[s]]].push_back({work[s].first[k], work[s].second[k]});
  }
  for (const std::vector<Edge>& e : zone_edges) hatches.push_back(zone_paths(e));
  for (std::size_t s = 0; s < members.size(); ++s) {
    if (label[s] != 0) continue;
    std::vector<std::int32_t> ring;
    for (std::size_t k = 0; k < 4; ++k)
      if (work[s].first[k] != 0) ring.push_back(work[s].first[k]);
    hatches.push_back({ring});
  }
  return hatches;
}

void write_material_hatches(DxfDocument& doc, const DrawingRun& run) {
  static const Layout kPlane(
      "(X,'10'/ES14.7/X,'20'/ES14.7/X,'30'/ES14.7/' 210'/ES14.7/' 220'/ES14.7/' 230'/ES14.7)");
  static const Layout kPathCount("(8X,I12)");
  static const Layout kFurtherPath(
      "(' 97'/'     0'/' 92'/'     7'/' 72'/'   0'/' 73'/'   1'/' 93'/5X,I12)");
  static const Layout kVertex("(X,'10'/ES14.7/X,'20'/ES14.7)");
  const MaterialGroupTable& g = run.groups;
  const DrawingNodeTable& nodes = run.input.nodes;
  for (std::int32_t group = 0; group < g.group_count(); ++group) {
    const std::string layer = material_layer("HATCH", g.group_material[std::size_t(group)]);
    for (const HatchPaths& paths :
         group_hatch_paths(g.group_members[std::size_t(group)], g.group_edges)) {
      if (paths.empty()) continue;
      const std::string h = doc.next_handle();
      doc.lines({"  0", "HATCH", "  5", h, "100", "AcDbEntity", "8", layer, "6", "Continuous",
                 "100", "AcDbHatch"});
      doc.put(kPlane, {0.0, 0.0, 0.0, 0.0, 0.0, 1.0});
      doc.lines({"  2", "SOLID", " 70", "     1", " 71", "     1", " 91"});
      doc.put(kPathCount, {std::int32_t(paths.size())});
      doc.lines({" 92", "        7", " 72", "     0", " 73", "     1", " 93"});
      for (std::size_t p = 0; p < paths.size(); ++p) {
        if (p == 0)
          doc.put(kPathCount, {std::int32_t(paths[p].size())});
        else
          doc.put(kFurtherPath, {std::int32_t(paths[p].size())});
        for (std::int32_t node : paths[p]) {
          const std::int32_t row = run.index->first(node);
          // A node without a GRID also ends the outline lines, and with
          // them the drawing.
          const double x = row >= 0 ? nodes.drawing_node_x1[std::size_t(row)] : 0.0;
          const double y = row >= 0 ? nodes.drawing_node_x2[std::size_t(row)] : 0.0;
          doc.put(kVertex, {x, y});
        }
      }
      doc.lines({" 97",  "        0", " 75",  "     1",
                 " 76",  "     1",    " 47",  "0.01",
                 " 98",  "        1", " 10",  "0.0",
                 " 20",  "0.0",       "1001", "GradientColor1ACI",
                 "1070", "     5",    "1001", "GradientColor2ACI",
                 "1070", "     2",    "1001", "ACAD",
                 "1010", "0.0",       "1020", "0.0",
                 "1030", "0.0"});
    }
  }
}

}  // namespace rada::dxf
