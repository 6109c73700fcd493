// The derived columns of the free-field and element result files: the
// quotients and the relative changes against a previous value.
#include "neutral/eqlin_results.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace rada::neutral {
namespace {

TEST(DerivedColumns, RelativeChangesCountOnlyAgainstAPreviousValueOfWeight) {
  struct Case {
    double value, previous, change;
  } cases[] = {
      {50, 40, 0.25}, {-1.0, -2.0, -0.5},                   // the divisor keeps its sign
      {5, 0, 0},      {5, 1.0e-8, (1.0e-8 - 5) / -1.0e-8},  // 1.0e-8 is beyond the 4-byte 1.0e-8
      {5, 9.9e-9, 0}, {5, -9.9e-9, 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(relative_change(c.value, c.previous), c.change)
        << c.value << " " << c.previous;
}

TEST(DerivedColumns, AZeroDivisorGivesZeroNeverInfinityOrNaN) {
  EXPECT_EQ(ratio(3, 2), 1.5);
  EXPECT_EQ(ratio(1, 0), 0.0);
  EXPECT_EQ(ratio(0, 0), 0.0);
  EXPECT_EQ(ratio(-1, -0.0), 0.0);
  // Derived columns read the row as it stands: a quotient, then a change
  // of the quotient's own source.
  double row[4] = {10, 0, 0, 0};
  const double previous[1] = {8};
  const DerivedColumn rules[] = {{2, 1, 3, false}, {4, 1, 1, true}};
  derive_columns(row, previous, rules);
  EXPECT_EQ(row[1], 0.0);
  EXPECT_EQ(row[3], 0.25);
}

}  // namespace
}  // namespace rada::neutral
