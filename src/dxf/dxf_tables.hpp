// The TABLES section of the drawing. Its substance is the LAYER table: one
// layer per material group and drawing family (hatch, mesh, line), coloured
// from the material colours; in the 2010 dialect also the fixed layers of
// the numbers, symbols, dimensions and legend and the fixed tables around
// them.
#pragma once

#include <string>

#include "dxf/drawing_run.hpp"

namespace rada::dxf {

// With the automatic colours the palette is built here, and the automatic
// colour file's records are appended to `colour_records`, to be written
// once the drawing is.
void write_tables(DxfDocument& doc, DrawingRun& run, std::string& colour_records);

}  // namespace rada::dxf
