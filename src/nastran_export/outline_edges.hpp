// The outlines of the material zones: while the element section writes its
// cards it hands each family to collect_zone_outlines, which stores every
// edge of every zone (one family, one material) and marks the edges two
// elements of a zone share; at the end flag_outline_nodes marks in the
// node list of the export which nodes lie on an outline.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace rada {

// Empties outline_edge_table() and sizes it for every element that can feed
// it (each family's count taken as 0 when it is negative, the free-field
// columns as far as the node section built them), plus 2.
void prepare_outline_edges();

// One family: `keys` holds each element's deck material number (elements
// 1..keys.size()); numbers equal in magnitude form one zone, zones in the
// order of their first element. `corners` are the node lists (at least
// keys.size() entries each); with 2 nodes per element only corners 1 and 2
// are read. Every edge of a zone is stored; an edge met again in the same
// zone, in either direction, is marked as shared (negative) together with
// its earlier copy, and a third copy is an outline edge again.
void collect_zone_outlines(std::span<const std::int32_t> keys,
                           const std::array<std::span<const std::int32_t>, 4>& corners,
                           int nodes_per_element);

// The edges stored so far belong to the plane model's own families.
void close_main_outline();

// Negates every entry of the export's node list, then makes positive the
// first entry of each end node of an outline edge.
void flag_outline_nodes();

}  // namespace rada
