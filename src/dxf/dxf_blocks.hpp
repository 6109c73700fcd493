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

}  // namespace rada::dxf
