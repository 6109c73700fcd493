// What the free-field result file (".02") and the equivalent-linear element
// result file (".06") share: the columns derived from the values read (the
// stiffness decreasing ratios and the relative changes against the previous
// values), the extremes of a column as 8-byte reals, and the output vector
// of one column, element results of the maximum set.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "neutral/neutral_format.hpp"
#include "neutral/result_extremes.hpp"

namespace rada::neutral {

// A column computed from others (columns counted from 1): `source` divided
// by `by`, or, for a change, the relative change of column `source` against
// previous value `by`.
struct DerivedColumn {
  std::int8_t target;
  std::int8_t source;
  std::int8_t by;
  bool change;
};

// A quotient without infinity or NaN: 0.0 where the divisor is 0.
double ratio(double value, double divisor);

// |p - value| / p when |p| is at least 1.0e-8 held as a 4-byte real, else
// 0; negative when p is.
double relative_change(double value, double previous);

// Fills the derived columns of `row` (column c at row[c - 1]) from its
// columns and the previous values (previous value k at previous[k - 1]).
void derive_columns(std::span<double> row, std::span<const double> previous,
                    std::span<const DerivedColumn> rules);

using ColumnExtremes = Extremes<double>;

// The extremes of `values`, each with the id at its first position.
ColumnExtremes extremes_of(std::span<const double> values, std::span<const std::int32_t> ids);

// One vector of the maximum set for catalogue title `title`: element
// results (category 6, type 8), 8-byte extremes and values; a solid vector
// has an empty sixth record and the code 0, a joint vector "0," and code 3.
void write_element_vector(NeutralFile& out, int title, const ColumnExtremes& x, bool solid,
                          std::span<const std::pair<std::int32_t, double>> lines);

// The two warnings of these files.
void warn_layer_counts();
void warn_element_counts();

}  // namespace rada::neutral
