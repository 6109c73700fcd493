// Everything one drawing run holds between its steps: the normalised
// switches, the scale, the drawing input with its node index, the material
// groups, and what the entity writers leave for the side files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dxf/drawing_input.hpp"
#include "dxf/drawing_scale.hpp"
#include "dxf/dxf_document.hpp"
#include "dxf/material_colours.hpp"
#include "dxf/material_groups.hpp"

namespace rada::dxf {

struct DrawingSwitches {
  Dialect dialect = Dialect::R12;
  // 1: every element drawn as a closed polyline on its material's MESH
  // layer besides the zone outlines.
  std::int32_t mesh = 0;
  // 0: every material zone filled with a solid hatch (2010 dialect with the
  // mesh switch only); 1: no fills.
  std::int32_t hatch = 1;
};

// The two ends of the outline edge for which the node table had fewer than
// two points.
struct MissingEdge {
  std::int32_t first = 0, second = 0;
};

struct DrawingRun {
  DrawingSwitches sw;
  DrawingScale scale;
  DrawingInput input;
  std::unique_ptr<NodeIndex> index;  // built once the input is read
  MaterialGroupTable groups;
  ColourState colours;
  // Every element's edges with those it shares with another element of its
  // group cancelled: what remains are the material zones' outlines.
  std::vector<ElementEdges> outline_edges;
  // Identifiers of the elements whose number could not be placed.
  std::vector<std::int32_t> unlabelled_elements;
  // Positions of the elements found clockwise.
  std::vector<std::int32_t> clockwise_elements;
};

}  // namespace rada::dxf
