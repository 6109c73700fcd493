/*
 * Derives the computed columns of a result row, finds the extremes of a column together with the
 * ids where they occur, and writes one element-result vector per column. These helpers are shared
 * by the free-field and element result readers. A reader fills a row, calls derive_columns,
 * gathers a column's values and ids for extremes_of, then passes those extremes to
 * write_element_vector.
 */
#include "neutral/eqlin_results.hpp"

#include <cmath>

#include "io/units.hpp"
#include "neutral/result_warnings.hpp"
#include "services/dialogue_state.hpp"
#include "services/helpers.hpp"

namespace rada::neutral {

namespace {

// Equivalent-linear element results.
constexpr std::int32_t kCategory = 6;
constexpr std::int32_t kElements = 8;

}  // namespace

double ratio(double value, double divisor) { return divisor == 0.0 ? 0.0 : value / divisor; }

double relative_change(double value, double previous) {
  // The threshold is the 4-byte real nearest 1.0e-8, widened to double. Because the division is by
  // the signed previous value, a negative previous value gives a negative result: previous -2,
  // value -1.5 gives 0.5 / -2 = -0.25.
  static constexpr double kSmallest = double(1.0e-8f);
  return std::fabs(previous) >= kSmallest ? std::fabs(previous - value) / previous : 0.0;
}

void derive_columns(std::span<double> row, std::span<const double> previous,
                    std::span<const DerivedColumn> rules) {
  // Rules run in array order. A later rule can therefore read a column that an earlier rule
  // filled.
  for (const DerivedColumn& d : rules) {
    const double v = row[std::size_t(d.source - 1)];
    // For a change, `by` indexes `previous`, not `row`: {16, 10, 1, true} sets row[15] to the
    // change of row[9] against previous[0].
    row[std::size_t(d.target - 1)] = d.change ? relative_change(v, previous[std::size_t(d.by - 1)])
                                              : ratio(v, row[std::size_t(d.by - 1)]);
  }
}

ColumnExtremes extremes_of(std::span<const double> values, std::span<const std::int32_t> ids) {
  ColumnExtremes x;
  // With no values, `found` stays false and the ids keep their defaults.
  if (values.empty()) return x;
  std::int32_t pmin = 0, pmax = 0, pabs = 0;
  min_max_scan(std::int32_t(values.size()), values, pmin, pmax, pabs, x.smallest, x.largest,
               x.magnitude);
  x.found = true;
  // min_max_scan reports 1-based positions, so each one is shifted by 1 before indexing `ids`.
  x.id_smallest = ids[std::size_t(pmin - 1)];
  x.id_largest = ids[std::size_t(pmax - 1)];
  x.id_magnitude = ids[std::size_t(pabs - 1)];
  return x;
}

void write_element_vector(NeutralFile& out, int title, const ColumnExtremes& x, bool solid,
                          std::span<const std::pair<std::int32_t, double>> lines) {
  VectorHeader h =
      result_header(title, dialogue().opt_neutral_data_no, x, kCategory, kElements, solid ? 0 : 3);
  h.empty_sixth_record = solid;
  write_vector_header(out, h);
  for (const auto& [id, value] : lines) write_vector_value(out, id, value);
  write_vector_end(out);
}

void warn_layer_counts() {
  warn_result(
      "WARNING ! NUMBER OF LAYERS IN INPUT DATA AND OUTPUT DATA (.f02) ARE NOT COMPATIBLE.");
}

void warn_element_counts() {
  warn_result("WARNING ! NUMBER OF ELEMENTS IN INPUT DATA AND OUTPUT DATA ARE NOT COMPATIBLE.");
}

}  // namespace rada::neutral
