// What the 2010 drawing writes after the outlines: the node and element
// numbers, the boundary symbols with their border lines, the two dimensions
// and the material legend table.
#pragma once

#include <cstdint>
#include <string>

#include "dxf/drawing_run.hpp"

namespace rada::dxf {

// A TEXT with every corner node's number on layer "NODE" and one with the
// element's number on layer "ELEM", element by element in group order. The
// elements whose number has no place are listed in `run.unlabelled_elements`
// (anew at each call).
void write_numbers(DxfDocument& doc, DrawingRun& run);

// An INSERT of a boundary symbol at every node of the side and bottom
// lists, and the border lines that close the side symbols.
void write_boundary_symbols(DxfDocument& doc, const DrawingRun& run);

// The width and height DIMENSIONs, pointing at the ruler blocks.
void write_dimensions(DxfDocument& doc, const DrawingRun& run);

// The material legend table (not above a capacity of 1000 groups).
void write_legend(DxfDocument& doc, const DrawingRun& run);

// The text of a number in six columns without its leading blanks.
std::string number_text(std::int32_t value);

}  // namespace rada::dxf
