// The TABLES section of the drawing. Its substance is the LAYER table: one
// layer per material group and drawing family (hatch, mesh, line), coloured
// from the material colours; in the 2010 dialect also the fixed layers of
// the numbers, symbols, dimensions and legend and the fixed tables around
// them.
#pragma once

#include "dxf/drawing_run.hpp"

namespace rada::dxf {

void write_tables(DxfDocument& doc, const DrawingRun& run);

}  // namespace rada::dxf
