// Run compression of the output-request lists: runs of consecutive numbers
// become their negated first and their last entry, every other entry stands
// alone; runs are found in 64 bits, and a run whose negated first entry has
// no room in eight columns stays uncompressed.
#include "nastran_import/output_requests.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace rada {
namespace {

using List = std::vector<std::int64_t>;

struct RunCase {
  List entries;
  List lines;
};

TEST(OutputRequests, CompressesRunsOfConsecutiveEntries) {
  List hundred;
  for (int i = 1; i <= 100; ++i) hundred.push_back(i);
  const RunCase kCases[] = {
      {{5}, {5}},
      {{7, 8}, {-7, 8}},
      {hundred, {-1, 100}},
      {{1, 2, 3, 10}, {-1, 3, 10}},
      {{1, 5, 6}, {1, -5, 6}},
      {{3, 2, 1}, {3, 2, 1}},
      {{5, 5}, {5, 5}},
      {{4, 5, 5, 6}, {-4, 5, -5, 6}},
      {{3, 1, 2}, {3, -1, 2}},
      {{1, 3, 4}, {1, -3, 4}},
      // The largest 32-bit number and the smallest are not consecutive.
      {{2147483647, -2147483648LL}, {2147483647, -2147483648LL}},
      // -9999999 still fits eight columns, -10000000 does not.
      {{9999999, 10000000}, {-9999999, 10000000}},
      {{10000000, 10000001, 10000002, 5}, {10000000, 10000001, 10000002, 5}},
      {{}, {}},
  };
  for (const RunCase& c : kCases) {
    const List lines = compressed_entries(c.entries);
    EXPECT_EQ(lines, c.lines) << "first entry " << (c.entries.empty() ? 0 : c.entries[0]);
  }
}

}  // namespace
}  // namespace rada
