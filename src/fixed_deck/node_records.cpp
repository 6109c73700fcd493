// The node-based records of an old deck, after the element records: MPC
// records tying the nodes of beams and rigid elements, the NODE records, the
// CMASS records of lumped masses and the IPPONT records of input points.
#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "fixed_deck/sections.hpp"
#include "services/messages.hpp"

namespace rada {

namespace {

using io::Layout;

struct Pair {
  std::int32_t first, second, element;
};

// The fix digits a pair's second node gets from its first node.
std::int32_t tied_fix(std::int32_t first, std::int32_t second) {
  struct Rule {
    std::int32_t first, second, becomes;
  };
  static constexpr Rule kRules[] = {{1, 0, 12}, {1, 5, 125},  {3, 0, 3},
                                    {3, 5, 35}, {13, 0, 123}, {13, 5, 1235}};
  for (const Rule& r : kRules)
    if (r.first == first && r.second == second) return r.becomes;
  return second;
}

// The MPC records of the node pairs; false when a pair node is not in the
// node table or a record could not be written.
bool write_pairs(Translation& t, std::unordered_set<std::int32_t>& tied) {
  OldNodeTable& nodes = t.nodes;

  // The distinct ordered pairs (node 1, node 2) and (node 3, node 4) of the
  // beams and rigid elements; the first element's two are kept as they are.
  std::vector<Pair> pairs;
  std::unordered_set<std::uint64_t> seen;
  auto key = [](std::int32_t a, std::int32_t b) {
    return (std::uint64_t(std::uint32_t(a)) << 32) | std::uint32_t(b);
  };
  for (const OldElement& e : t.elements) {
    if (e.kind != -2 && e.kind != -8) continue;
    const bool first = pairs.empty();
    for (const auto& [a, b] : {std::pair{e.node[0], e.node[1]}, std::pair{e.node[2], e.node[3]}}) {
      if (!seen.insert(key(a, b)).second && !first) continue;
      for (std::int32_t node : {a, b})
        if (nodes.find(node) < 0) {
          refuse_missing_node(t, node, "ELEMENT", e.no);
          return false;
        }
      pairs.push_back({a, b, e.no});
    }
  }

  if (!t.put({"MPC     ", std::int32_t(3 * pairs.size())})) return false;
  for (const Pair& p : pairs) {
    for (std::int32_t d = 1; d <= 3; ++d)
      if (!t.put({p.second, d, p.first, d})) return false;
    const std::size_t a = std::size_t(nodes.find(p.first)), b = std::size_t(nodes.find(p.second));
    nodes.fix[b] = tied_fix(nodes.fix[a], nodes.fix[b]);
    tied.insert(p.second);
  }
  return true;
}

// MPC records when the deck has beams or rigid elements; then the
// rotational springs' nodes that no pair ties get the fix digits 13.
void write_mpc(Translation& t) {
  const ControlValues& c = t.ctl;
  OldNodeTable& nodes = t.nodes;
  std::unordered_set<std::int32_t> tied;  // second nodes of the pairs
  if (c.count(2) + c.count(8) > 0) {
    if (!write_pairs(t, tied)) return;
  }
  for (const auto& [node, spring] : t.rotational_spring_nodes) {
    if (tied.contains(node)) continue;
    const std::int64_t p = nodes.find(node);
    if (p < 0) return refuse_missing_node(t, node, "SPRING", spring);
    nodes.fix[std::size_t(p)] = 13;
  }
}

// NODE records, then CMASS for the nodes with a mass; false when a record
// could not be written.
bool write_nodes_and_masses(Translation& t) {
  OldNodeTable& nodes = t.nodes;
  if (!t.put({"NODE    ", t.ctl.deck_node_count})) return false;
  std::int32_t with_mass = 0;
  for (std::size_t p = 0; p < nodes.size(); ++p) {
    if (!t.put({nodes.no[p], nodes.x[p], nodes.z[p], nodes.fix[p], 0})) return false;
    if (!(nodes.mass1[p] == 0.0) || !(nodes.mass2[p] == 0.0)) ++with_mass;
  }
  if (with_mass == 0) return true;
  if (!t.put({"CMASS   ", with_mass})) return false;
  for (std::size_t p = 0; p < nodes.size(); ++p) {
    if (nodes.mass1[p] == 0.0 && nodes.mass2[p] == 0.0) continue;
    if (nodes.rotmass[p] == 1) {
      nodes.mass1[p] *= t.ctl.scale(5);
      if (!t.put({nodes.no[p], 0.0, 0.0, 0.0, 0.0, nodes.mass1[p], 0.0})) return false;
      continue;
    }
    nodes.mass1[p] *= t.ctl.scale(1);
    nodes.mass2[p] *= t.ctl.scale(1);
    const bool put = t.opt.zq2dsh == 1
                         ? t.put({nodes.no[p], 0.0, nodes.mass1[p], 0.0, 0.0, 0.0, 0.0})
                         : t.put({nodes.no[p], nodes.mass1[p], 0.0, nodes.mass2[p], 0.0, 0.0, 0.0});
    if (!put) return false;
  }
  return true;
}

void write_input_points(Translation& t) {
  const ControlValues& c = t.ctl;
  const std::string_view word = std::string_view(c.type_word).substr(0, 4);
  const std::vector<std::int32_t>& points = t.input_points;
  const std::int32_t n = std::int32_t(points.size());
  if (word == "SFRC") {
    const bool a = c.inpwv_t > 0.0, b = c.inpwv_u > 0.0;
    std::vector<std::int32_t> at = points;
    if (n == 0) {
      if (!a && !b) return;
      // The last node of the table stands in; without a table there is none.
      if (t.nodes.size() == 0) return t.refuse(1001, c.inpwv_cards[1]);
      at.push_back(t.nodes.no.back());
    }
    if (!t.put({"IPPONT  ", std::int32_t(at.size()) * ((a ? 1 : 0) + (b ? 1 : 0))})) return;
    std::int32_t serial = 0;
    for (std::int32_t s : at) {
      if (a && !t.put({++serial, s, 1})) return;
      if (b && !t.put({++serial, s, 3})) return;
    }
  } else if (word == "IMPD") {
    if (!t.put({"IPPONT  ", n})) return;
    for (std::int32_t k = 0; k < n; ++k)
      if (!t.put({k + 1, points[std::size_t(k)], 0})) return;
  } else if (word == "MFRC") {
    // The last m/2 nodes of the table, two items each.
    const std::int32_t m = c.inpwv_p, half = m / 2;
    if (half > c.deck_node_count) return t.refuse(1001, c.inpwv_cards[0]);
    if (!t.put({"IPPONT  ", m})) return;
    for (std::int32_t p = 1; p <= half; ++p) {
      const std::int32_t node = t.nodes.no[std::size_t(c.deck_node_count - half + p - 1)];
      if (!t.put({2 * p - 1, node, 1}) || !t.put({2 * p, node, 3})) return;
    }
  }
}

}  // namespace

void refuse_missing_node(Translation& t, std::int32_t node, std::string_view what,
                         std::int32_t element) {
  static const Layout line("(20X,A,I0,A,A,A,I0,A)");
  t.refuse(1001, line,
           {"*** NODE [", node, "] OF ", what, " [", element, "] IS NOT IN THE NODE TABLE *** "});
}

void write_node_records(Translation& t) {
  write_mpc(t);
  if (t.ierr != 0 || !write_nodes_and_masses(t)) return;
  write_input_points(t);
}

}  // namespace rada
