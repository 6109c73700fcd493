// The boundary node lists of an old deck: sixteen node numbers of five
// columns per card, each list on cards of its own, written as one record
// per list.
#include <algorithm>
#include <span>
#include <vector>

#include "fixed_deck/sections.hpp"

namespace rada {

namespace {

struct NodeList {
  std::string_view keyword;
  int length;  // 0 left, 1 right, 2 base: which BOUND length
};

constexpr NodeList kLists[] = {
    {"BDFEML  ", 0}, {"BDFFL   ", 0}, {"BDFEMR  ", 1}, {"BDFFR   ", 1}, {"BDBASE  ", 2},
};

}  // namespace

void read_boundary_lists(Translation& t) {
  static const io::Layout card("(16I5)");
  std::vector<std::int32_t> nodes;
  for (const NodeList& list : kLists) {
    const std::int32_t n = t.ctl.list_lengths[std::size_t(list.length)];
    if (n <= 0) continue;
    nodes.assign(std::size_t(n), 0);
    for (std::int32_t from = 0; from < n; from += 16) {
      std::span<std::int32_t> row = std::span<std::int32_t>(nodes).subspan(
          std::size_t(from), std::size_t(std::min<std::int32_t>(16, n - from)));
      if (!t.read_card(card, {row})) return;
    }
    if (!t.put({list.keyword, nodes})) return;
  }
}

}  // namespace rada
