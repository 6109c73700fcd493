// The TABLES section of the drawing. Its substance is the LAYER table: one
// layer per material group and drawing family (hatch, mesh, line), coloured
// from the material colours; in the 2010 dialect also the fixed layers of
// the numbers, symbols, dimensions and legend and the fixed tables around
// them.
#pragma once

#include "dxf/drawing_run.hpp"

namespace rada::dxf {

// With the automatic colours the palette is built here, and the automatic
// colour file (open on `colour_unit`) receives its lines.
void write_tables(DxfDocument& doc, DrawingRun& run, int colour_unit);

}  // namespace rada::dxf
