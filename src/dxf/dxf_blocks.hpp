// The BLOCKS section of the 2010 drawing: the two layout blocks, the five
// boundary symbols, the width and elevation rulers that the dimensions
// show, and the legend table's empty block.
#pragma once

#include <string>

#include "dxf/drawing_run.hpp"

namespace rada::dxf {

void write_blocks(DxfDocument& doc, const DrawingRun& run);

// The two ends of the bottom boundary, left one first, from the deck's
// node table.
struct BaseEnds {
  double x_left = 0.0, z_left = 0.0, x_right = 0.0, z_right = 0.0;
  double x_first = 0.0, z_first = 0.0, x_last = 0.0, z_last = 0.0;  // in list order
};
BaseEnds base_ends(const DeckModel& m);

// The most ticks the width or the elevation ruler takes.
constexpr double kMostRulerTicks = 100000.0;

// Whether the rulers of the extents a usable scale holds take no more than
// kMostRulerTicks ticks each. Extents far beyond any site (or elevations
// far from 0, where the elevation ruler starts) would fill the drawing with
// millions of ticks, or never end them once a step no longer moves a tick.
bool rulers_fit(const DrawingScale& s);

}  // namespace rada::dxf
