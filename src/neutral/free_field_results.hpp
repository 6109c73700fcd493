// The free-field result file (".02"): for the soil columns at the left and
// right boundaries, the equivalent-linear properties of every layer and the
// previous values against which their changes are taken. It is read into
// one record per side, which the element results then write as the layers
// of the solid vectors. A side for which the deck has no layers takes its
// layer count from the file.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "neutral/eqlin_results.hpp"

namespace rada::neutral {

constexpr int kLayerColumns = 19;

struct FreeFieldSide {
  bool present = false;
  std::int32_t count = 0;          // layers in the file
  std::vector<std::int32_t> keys;  // the id of each layer; -1 left out, 0 beyond the deck's rows
  std::vector<double> values;      // layer after layer, 19 columns each
  std::array<ColumnExtremes, kLayerColumns> extremes;  // over the layers kept

  double value(std::size_t layer, int column) const {
    return values[layer * kLayerColumns + std::size_t(column - 1)];
  }
};

struct FreeFieldResults {
  FreeFieldSide left, right;
};

// Reads the ".02" file (unit 23) from where it stands into `results`:
// layer keys (the NASTRAN ids of the column elements, or, for answer 4, the
// layer numbers offset by 100000 and, on the right, 10000 more), the 19
// columns and their extremes. Warns when a side's layer count differs from
// the deck's, or when the deck does not know one of its layer numbers (that
// layer is left out). The file's own ends (its end, a record too short for
// what it must hold) end the reading with the sides and layers read so far;
// where the file or the deck's layers say that more must follow, the loss
// is noted for the file (result_losses.hpp). Returns 0,
// or the status of a failure that ends the run, reported already: a read
// that the system refused (message 15011, naming the file and the record),
// or an answer-4 layer id beyond the 4-byte range (6201).
int read_free_field_results(FreeFieldResults& results);

}  // namespace rada::neutral
