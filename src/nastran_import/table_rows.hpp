// How many rows of a table can be read: its count, but never more than
// every column named holds (0 for a negative count).
#pragma once

#include <algorithm>
#include <cstdint>

namespace rada {

template <class... Columns>
std::int32_t table_rows(std::int32_t count, const Columns&... columns) {
  std::int32_t n = std::max<std::int32_t>(count, 0);
  ((n = std::min(n, columns.size())), ...);
  return n;
}

}  // namespace rada
