// Solid fills of the material zones (2010 dialect, mesh switch 1, hatch
// switch 0): the elements of one group that share edges form a zone, each
// zone becomes one HATCH whose boundary paths are the zone's loops, and an
// element that shares no edge with its group becomes a HATCH of its own.
#pragma once

#include <cstdint>
#include <vector>

#include "dxf/drawing_run.hpp"

namespace rada::dxf {

// The boundary paths of one HATCH, each a ring of node numbers (the last
// node joins the first implicitly).
using HatchPaths = std::vector<std::vector<std::int32_t>>;

// The hatches of group `group` (from 0) from the edges of its members as
// grouped (none cancelled yet): the zones' in zone order, then the lone
// elements' in member order.
std::vector<HatchPaths> group_hatch_paths(const std::vector<std::int32_t>& members,
                                          const std::vector<ElementEdges>& edges);

// Writes the HATCH records of every group, from group 1 up.
void write_material_hatches(DxfDocument& doc, const DrawingRun& run);

}  // namespace rada::dxf
