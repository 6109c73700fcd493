/*
 * Writes the output-request cards. write_output_requests takes, for each of ten cards, the first
 * numbers of a model column (as many as the card's deciding count) and hands each list that is not
 * empty to write_request_card. That writes a header line with the keyword and the entry count,
 * then one line per compressed entry, each carrying the card's switch digits. compressed_entries
 * turns runs of consecutive numbers into a negated first entry and a last entry.
 */
#include "nastran_import/output_requests.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "deck/deck_model.hpp"

namespace rada {

namespace {

// A number the entry field's eight columns hold.
bool fits_eight_columns(std::int64_t v) { return v >= -9'999'999 && v <= 99'999'999; }

// Node lines carry four groups of switches (24 digits) after the entry and a zero; TwoGroups lines
// carry two groups then a zero; OneGroup lines carry one group then a zero.
enum class RequestLayout { Node, TwoGroups, OneGroup };

// A card: its keyword, its line layout and the six switch digits that each
// of its groups carries.
struct RequestCard {
  std::string_view keyword;
  RequestLayout layout;
  // The same six digits fill every group that a line carries.
  std::array<std::int32_t, 6> switches;
};

constexpr std::array<std::int32_t, 6> kAcceleration{0, 0, 0, 0, 0, 1};
constexpr std::array<std::int32_t, 6> kSolidStress{1, 1, 1, 1, 1, 1};

const RequestCard kAccele{"ACCELE  ", RequestLayout::Node, kAcceleration};
const RequestCard kStsold{"STSOLD  ", RequestLayout::TwoGroups, kSolidStress};
const RequestCard kStshel{"STSHEL  ", RequestLayout::TwoGroups, {1, 0, 1, 0, 0, 1}};
const RequestCard kStjonta{"STJONTA ", RequestLayout::TwoGroups, {0, 0, 1, 0, 1, 1}};
const RequestCard kStbeam{"STBEAM  ", RequestLayout::OneGroup, {0, 1, 1, 1, 1, 1}};
const RequestCard kStsprg{"STSPRG  ", RequestLayout::OneGroup, {1, 1, 1, 0, 1, 0}};
const RequestCard kFfaccl{"FFACCL  ", RequestLayout::Node, kAcceleration};
const RequestCard kFfaccr{"FFACCR  ", RequestLayout::Node, kAcceleration};
const RequestCard kFfstrl{"FFSTRL  ", RequestLayout::TwoGroups, kSolidStress};
const RequestCard kFfstrr{"FFSTRR  ", RequestLayout::TwoGroups, kSolidStress};

void write_request_card(DeckLines& out, const RequestCard& card,
                        std::span<const std::int64_t> entries) {
  static const io::Layout kHeader("(A8,I8)");
  static const io::Layout kNode("(I8,I8,3(2X,6I1),8X,2X,6I1)");
  static const io::Layout kTwoGroups("(I8,8X,2(2X,6I1),I8)");
  static const io::Layout kOneGroup("(I8,8X,2X,6I1,8X,I8)");
  // The header counts the entries before compression, not the lines that follow it.
  out.line(kHeader, {card.keyword, std::int64_t(entries.size())}, card.keyword);
  std::array<std::int32_t, 24> digits;
  // The switches are repeated every six digits, so digits[7] is switches[1].
  for (std::size_t k = 0; k < digits.size(); ++k) digits[k] = card.switches[k % 6];
  const std::span<const std::int32_t> all(digits);
  const std::int32_t zero = 0;
  std::int32_t item = 0;
  // Lines are numbered from 1 in the order compressed_entries gives them.
  for (const std::int64_t entry : compressed_entries(entries)) {
    ++item;
    switch (card.layout) {
      case RequestLayout::Node:
        out.line(kNode, {entry, zero, all.first(24)}, card.keyword, item);
        break;
      case RequestLayout::TwoGroups:
        out.line(kTwoGroups, {entry, all.first(12), zero}, card.keyword, item);
        break;
      case RequestLayout::OneGroup:
        out.line(kOneGroup, {entry, all.first(6), zero}, card.keyword, item);
        break;
    }
  }
}

template <class T>
std::vector<std::int64_t> first_entries(const Column<T>& c, std::int32_t count) {
  // The count is clamped to the column's size, and a negative count gives an empty list.
  const std::int32_t n = std::max<std::int32_t>(0, std::min(count, c.size()));
  return std::vector<std::int64_t>(c.storage().begin(), c.storage().begin() + n);
}

}  // namespace

// Example: {3,4,5,9} gives {-3,5,9}, because 3..5 is a run and 9 stands alone. An empty list gives
// no lines.
std::vector<std::int64_t> compressed_entries(std::span<const std::int64_t> e) {
  std::vector<std::int64_t> lines;
  std::size_t s = 0;
  auto run = [&](std::size_t first, std::size_t last) {
    if (first == last) {
      lines.push_back(e[first]);
    } else if (fits_eight_columns(-e[first])) {
      lines.push_back(-e[first]);
      lines.push_back(e[last]);
    } else {
      lines.insert(lines.end(), e.begin() + std::ptrdiff_t(first),
                   e.begin() + std::ptrdiff_t(last) + 1);
    }
  };
  // i reaches e.size() so that the last run is still flushed.
  for (std::size_t i = 1; i <= e.size(); ++i) {
    // Compared in 64 bits: the largest 32-bit number and the smallest are
    // no run.
    if (i < e.size() && e[i] == e[i - 1] + 1) continue;
    run(s, i - 1);
    s = i;
  }
  return lines;
}

void write_output_requests(DeckLines& out) {
  const DeckModel& m = model();
  struct Request {
    const RequestCard& card;
    std::int32_t decides;
    std::vector<std::int64_t> entries;
  };
  // Appends the number after the last one, so {1,2,3} becomes {1,2,3,4}. An empty list stays
  // empty.
  auto column_with_one_more = [](const Column<std::int32_t>& c, std::int32_t count) {
    std::vector<std::int64_t> e = first_entries(c, count);
    if (!e.empty()) e.push_back(e.back() + 1);
    return e;
  };
  const std::int32_t layer1 = m.ffctrl.layer1, layer2 = m.ffctrl.layer2;
  const Request requests[] = {
      {kAccele, m.ndpt, first_entries(m.node_table.node_no, m.ndpt)},
      {kStsold, m.nsolel, first_entries(m.solid_table.solid_no, m.nsolel)},
      {kStshel, m.nstsel, first_entries(m.shell_table.shell_no, m.nstsel)},
      {kStjonta, m.njona, first_entries(m.jointa_table.jointa_no, m.njona)},
      {kStbeam, m.nbeael, first_entries(m.beam_table.beam_no, m.nbeael)},
      {kStsprg, m.nsprel, first_entries(m.spring_table.spring_no, m.nsprel)},
      {kFfaccl, layer1, column_with_one_more(m.ffleft_table.ffleft_no, layer1)},
      {kFfaccr, layer2, column_with_one_more(m.ffright_table.ffright_no, layer2)},
      {kFfstrl, layer1, first_entries(m.ffleft_table.ffleft_no, layer1)},
      {kFfstrr, layer2, first_entries(m.ffright_table.ffright_no, layer2)},
  };
  // A card is left out when its deciding count is 0 or negative, or when its column gave no
  // entries.
  for (const Request& r : requests)
    if (r.decides > 0 && !r.entries.empty()) write_request_card(out, r.card, r.entries);
}

}  // namespace rada
