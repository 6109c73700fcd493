#include "nastran_export/outline_edges.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "deck/deck_model.hpp"
#include "nastran_export/export_tables.hpp"

namespace rada {

namespace {

std::int64_t magnitude(std::int32_t v) { return std::abs(std::int64_t(v)); }

// -v, with the one value that has no opposite (the smallest 32-bit integer)
// left as it is.
std::int32_t opposite(std::int32_t v) {
  return v == std::numeric_limits<std::int32_t>::min() ? v : -v;
}

void append_edge(OutlineEdgeTable& t, std::int32_t a, std::int32_t b) {
  if (t.outline_count == t.outline_seq.size()) {
    // The capacity holds every element the counts announce; should a table
    // hold more, the table grows instead of being written past.
    const std::int32_t room =
        std::int32_t(std::min<std::int64_t>(std::numeric_limits<std::int32_t>::max(),
                                            2 * std::max<std::int64_t>(8, t.outline_seq.size())));
    t.outline_seq.storage().resize(std::size_t(room), 0);
    t.outline_nodes.resize(room);
  }
  const std::int32_t j = ++t.outline_count;
  t.outline_seq(j) = j;
  t.outline_nodes(1, j) = a;
  t.outline_nodes(2, j) = b;
}

// An edge with its node pair, the smaller number first. Twelve bytes: the
// largest zone holds four of them per element, at the export's peak memory.
struct Keyed {
  std::uint32_t lo, hi;
  std::int32_t edge;
  std::uint64_t nodes() const { return std::uint64_t(lo) << 32 | hi; }
};

bool before(const Keyed& x, const Keyed& y) {
  return x.nodes() != y.nodes() ? x.nodes() < y.nodes() : x.edge < y.edge;
}

// Sorts by the byte `byte` of the node pair and then by the bytes below it,
// in place: a most-significant-digit radix sort (each byte's buckets are
// formed by cycling the elements into place), with short ranges, and ranges
// whose node pairs are all equal, finished by comparison.
void radix_sort_from(std::span<Keyed> a, int byte) {
  constexpr std::size_t kShort = 32;
  if (a.size() <= kShort || byte < 0) {
    std::sort(a.begin(), a.end(), before);
    return;
  }
  const int shift = 8 * byte;
  auto digit = [shift](const Keyed& k) { return std::size_t((k.nodes() >> shift) & 0xff); };
  std::array<std::size_t, 256> count{};
  for (const Keyed& k : a) ++count[digit(k)];
  std::array<std::size_t, 257> start{};
  for (std::size_t d = 0; d < 256; ++d) start[d + 1] = start[d] + count[d];
  std::array<std::size_t, 256> next{};
  std::copy(start.begin(), start.end() - 1, next.begin());
  for (std::size_t d = 0; d < 256; ++d) {
    while (next[d] < start[d + 1]) {
      Keyed k = a[next[d]];
      std::size_t kd = digit(k);
      while (kd != d) {  // carry k to its bucket, bringing back what stood there
        std::swap(k, a[next[kd]++]);
        kd = digit(k);
      }
      a[next[d]++] = k;
    }
  }
  for (std::size_t d = 0; d < 256; ++d)
    if (count[d] > 1) radix_sort_from(a.subspan(start[d], count[d]), byte - 1);
}

void sort_by_nodes_then_edge(std::vector<Keyed>& edges) {
  std::uint64_t all = 0;
  for (const Keyed& k : edges) all |= k.nodes();
  int top = 7;
  while (top > 0 && (all >> (8 * top)) == 0) --top;
  radix_sort_from(edges, top);
}

// Signs a run of copies of one edge, in edge order: all but the last are
// negative, and the last is negative when the copies are even in number
// (each later copy turns its sign once for every earlier one).
template <class EdgeAt>
void sign_copies(OutlineEdgeTable& t, std::size_t copies, EdgeAt edge_at) {
  if (copies < 2) return;
  for (std::size_t k = 0; k + 1 < copies; ++k) t.outline_seq(edge_at(k)) = -edge_at(k);
  if (copies % 2 == 0) t.outline_seq(edge_at(copies - 1)) = -edge_at(copies - 1);
}

std::int32_t smaller_end(const OutlineEdgeTable& t, std::int32_t j) {
  return std::min(t.outline_nodes(1, j), t.outline_nodes(2, j));
}
std::int32_t larger_end(const OutlineEdgeTable& t, std::int32_t j) {
  return std::max(t.outline_nodes(1, j), t.outline_nodes(2, j));
}

// The copies of each edge found through the smaller of its two node
// numbers: the edges are counted into one bucket per number (in edge order),
// and each bucket, a handful of edges, is ordered by the larger number.
// Needs a bucket per number between the smallest and the largest; returns
// false, doing nothing, when that range is wider than the zone has edges.
bool mark_shared_by_buckets(OutlineEdgeTable& t, std::int32_t first, std::int32_t last) {
  const std::size_t n = std::size_t(last - first + 1);
  std::int64_t low = std::numeric_limits<std::int64_t>::max();
  std::int64_t high = std::numeric_limits<std::int64_t>::min();
  for (std::int32_t j = first; j <= last; ++j) {
    const std::int64_t lo = smaller_end(t, j);
    low = std::min(low, lo);
    high = std::max(high, lo);
  }
  if (high - low >= std::int64_t(n)) return false;
  const std::size_t buckets = std::size_t(high - low + 1);
  std::vector<std::int32_t> end(buckets + 1, 0);
  for (std::int32_t j = first; j <= last; ++j) ++end[std::size_t(smaller_end(t, j) - low) + 1];
  for (std::size_t b = 1; b <= buckets; ++b) end[b] += end[b - 1];
  std::vector<std::int32_t> order(n);
  for (std::int32_t j = first; j <= last; ++j)
    order[std::size_t(end[std::size_t(smaller_end(t, j) - low)]++)] = j;
  // end[b] is now where bucket b ends, and bucket b starts where b - 1 ends.
  std::size_t from = 0;
  for (std::size_t b = 0; b < buckets; ++b) {
    const std::size_t to = std::size_t(end[b]);
    const auto begin = order.begin() + std::ptrdiff_t(from), stop = order.begin() + std::ptrdiff_t(to);
    std::stable_sort(begin, stop, [&t](std::int32_t x, std::int32_t y) {
      return larger_end(t, x) < larger_end(t, y);
    });
    for (std::size_t s = from; s < to;) {
      std::size_t e = s + 1;
      while (e < to && larger_end(t, order[e]) == larger_end(t, order[s])) ++e;
      sign_copies(t, e - s, [&](std::size_t k) { return order[s + k]; });
      s = e;
    }
    from = to;
  }
  return true;
}

// The edges first..last of one zone: an edge whose two nodes (in either
// order) come again later in the zone is shared, and its copies are signed.
void mark_shared_edges(OutlineEdgeTable& t, std::int32_t first, std::int32_t last) {
  if (last <= first) return;
  if (mark_shared_by_buckets(t, first, last)) return;
  // Node numbers spread too widely for buckets: sort the edges by their
  // node pair instead.
  std::vector<Keyed> edges;
  edges.reserve(std::size_t(last - first + 1));
  for (std::int32_t j = first; j <= last; ++j) {
    const std::uint32_t lo = std::uint32_t(smaller_end(t, j)), hi = std::uint32_t(larger_end(t, j));
    edges.push_back({lo, hi, j});
  }
  sort_by_nodes_then_edge(edges);
  for (std::size_t s = 0; s < edges.size();) {
    std::size_t e = s + 1;
    while (e < edges.size() && edges[e].nodes() == edges[s].nodes()) ++e;
    sign_copies(t, e - s, [&](std::size_t k) { return edges[s + k].edge; });
    s = e;
  }
}

}  // namespace

void prepare_outline_edges() {
  const DeckModel& m = model();
  const FreeFieldColumn& ff = free_field_column();
  std::int64_t capacity = 2;
  for (std::int32_t count : {m.nsolel, m.nbeael, m.nsprel, m.nwatel, m.nwsiel, m.nstsel, m.nrigel,
                             m.nmatx, m.ndashp, m.njona, m.njonb, m.mdlm, m.nsolel3, m.nstsel3,
                             m.nbeael3, m.nsprel2, ff.ffcol_left_count, ff.ffcol_right_count})
    capacity += std::max<std::int32_t>(count, 0);
  // Four edges per element; a capacity beyond what 32-bit edge numbers
  // can count is left to the growth of the table.
  const std::int64_t edges =
      std::min<std::int64_t>(4 * capacity, std::numeric_limits<std::int32_t>::max() / 2);
  OutlineEdgeTable& t = outline_edge_table();
  t = OutlineEdgeTable{};
  t.outline_capacity = std::int32_t(std::min<std::int64_t>(capacity, edges / 4));
  t.outline_seq.allocate(std::int32_t(edges));
  t.outline_nodes.resize(std::int32_t(edges));
}

void collect_zone_outlines(std::span<const std::int32_t> keys,
                           const std::array<std::span<const std::int32_t>, 4>& corners,
                           int nodes_per_element) {
  const std::size_t n = keys.size();
  if (n == 0) return;
  // Zones by the magnitude of the material number, numbered in the order of
  // their first element; then the elements of each zone in their order.
  std::unordered_map<std::int64_t, std::int32_t> zone_of_key;
  std::vector<std::int32_t> zone(n);
  std::vector<std::size_t> start(1, 0);
  for (std::size_t i = 0; i < n; ++i) {
    auto [it, added] = zone_of_key.try_emplace(magnitude(keys[i]), std::int32_t(start.size() - 1));
    if (added) start.push_back(0);
    zone[i] = it->second;
    ++start[std::size_t(it->second) + 1];
  }
  for (std::size_t z = 1; z < start.size(); ++z) start[z] += start[z - 1];
  std::vector<std::int32_t> order(n);
  {
    std::vector<std::size_t> next(start.begin(), start.end() - 1);
    for (std::size_t i = 0; i < n; ++i) order[next[std::size_t(zone[i])]++] = std::int32_t(i);
  }

  OutlineEdgeTable& t = outline_edge_table();
  for (std::size_t z = 0; z + 1 < start.size(); ++z) {
    const std::int32_t first = t.outline_count + 1;
    for (std::size_t k = start[z]; k < start[z + 1]; ++k) {
      const std::size_t i = std::size_t(order[k]);
      const std::int32_t c1 = corners[0][i], c2 = corners[1][i];
      append_edge(t, c1, c2);
      if (nodes_per_element == 4) {
        const std::int32_t c3 = corners[2][i], c4 = corners[3][i];
        append_edge(t, c2, c3);
        if (c4 != 0 && c4 != c3) {
          append_edge(t, c3, c4);
          append_edge(t, c4, c1);
        } else {
          append_edge(t, c3, c1);  // a triangle
        }
      }
    }
    mark_shared_edges(t, first, t.outline_count);
  }
}

void close_main_outline() {
  OutlineEdgeTable& t = outline_edge_table();
  t.outline_main_count = t.outline_count;
}

void flag_outline_nodes() {
  ExportNodeTable& nodes = export_node_table();
  const OutlineEdgeTable& t = outline_edge_table();
  std::vector<std::int32_t>& list = nodes.allnode_no.storage();
  for (std::int32_t& v : list) v = opposite(v);

  // The end nodes of the outline edges, each with the first entry of the
  // list that holds its number (0: none yet), found in one pass.
  std::unordered_map<std::int64_t, std::size_t> first_entry;
  for (std::int32_t j = 1; j <= t.outline_count; ++j) {
    if (t.outline_seq(j) <= 0) continue;
    for (int end = 1; end <= 2; ++end) {
      const std::int32_t a = t.outline_nodes(end, j);
      if (a >= 0) first_entry.try_emplace(a, 0);  // no magnitude equals a negative number
    }
  }
  if (first_entry.empty()) return;
  for (std::size_t i = 0; i < list.size(); ++i) {
    auto it = first_entry.find(magnitude(list[i]));
    if (it != first_entry.end() && it->second == 0) it->second = i + 1;
  }
  for (const auto& [node, entry] : first_entry) {
    if (entry == 0) continue;  // a node the list does not hold
    std::int32_t& v = list[entry - 1];
    if (v < 0) v = opposite(v);
  }
}

}  // namespace rada
