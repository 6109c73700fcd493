// The first entities of the drawing: every element as a closed polyline on
// its material's MESH layer (when asked for), and the outline of every
// material zone as LINEs on its LINE layer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dxf/drawing_run.hpp"

namespace rada::dxf {

// A material layer's name: the family prefix and the material number in
// five digits with leading zeros (five asterisks when it does not fit).
std::string material_layer(std::string_view prefix, std::int32_t material);

// Cancels the edges that elements of one group share, into the run's
// outline edges; once, before the outlines are drawn.
void find_outline_edges(DrawingRun& run);

// Writes the mesh polylines and the zone outline LINEs. Returns false, with
// the edge in `missing`, when an outline edge has fewer than two points in
// the node table; the drawing then stops there.
bool write_outline_entities(DxfDocument& doc, const DrawingRun& run, MissingEdge& missing);

}  // namespace rada::dxf
