// The model's extents and the drawing's length unit, taken from the deck's
// nodes and boundary lists before the drawing input is read: symbol sizes,
// text heights, offsets and dimension positions are expressed through them.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "deck/deck_model.hpp"

namespace rada::dxf {

struct DrawingScale {
  double base_z = 0.0;        // z of the first bottom boundary node
  double top_z = 0.0;         // the largest z of the deck's nodes
  double model_height = 0.0;  // top_z - base_z
  double left_rise = 0.0;     // height of the left side's top above base_z
  double right_rise = 0.0;
  double right_x = 0.0;       // x of the right side's top
  double model_width = 0.0;   // x distance between the two bottom ends
  double base_spacing = 0.0;  // mean x spacing of the bottom nodes
  double drawing_unit_raw = 0.0;
  double drawing_unit = 0.0;
  double block_scale = 0.0;
  double number_height = 0.0;  // height of node and element numbers
  // False when the bottom list cannot give a scale: fewer than two nodes, a
  // listed node without a NODE card, or both ends at one x. The quantities
  // are then not to be drawn with.
  bool usable = false;
  // False when a quantity came out an infinity or a NaN: coordinates so
  // large that their extents overflow. Nothing is to be drawn with them.
  bool finite = true;
};

DrawingScale compute_drawing_scale(const DeckModel& m);

// The row (from 1) of the deck's node table holding `number`, or 0.
class DeckNodeLookup {
 public:
  explicit DeckNodeLookup(const DeckModel& m);
  std::int32_t row(std::int32_t number) const;

 private:
  const DeckModel& m_;
  std::unordered_map<std::int32_t, std::int32_t> rows_;
};

}  // namespace rada::dxf
