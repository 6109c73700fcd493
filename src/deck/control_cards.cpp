// The one-line control cards TYPE, BOUND and FFCTRL, and the boundary
// node-list cards whose lengths BOUND gives.
#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "deck/card_readers.hpp"
#include "deck/deck_model.hpp"
#include "io/record_io.hpp"

namespace rada {

namespace {

using io::Layout;

// Reads the card's one line (text) or record (binary) into `items`; returns
// the read's status.
int read_control(std::int32_t deck_binary, int unit, const Layout& layout,
                 std::initializer_list<io::InItem> items) {
  return deck_binary != 0 ? io::read_binary(unit, items) : io::read(unit, layout, items);
}

// ---- boundary node lists ------------------------------------------------

struct NodeListCard {
  int slot;
  int list;  // 1 left, 2 right, 3 base
  int row;   // row of the side's pair list
};

std::span<std::int32_t> list_row(DeckModel& m, const NodeListCard& card) {
  if (card.list == 3) return m.bound.bound_base_nodes.span();
  PairList& pairs = card.list == 1 ? m.bound.bound_left_nodes : m.bound.bound_right_nodes;
  return pairs.row(card.row);
}

void read_node_list(const NodeListCard& card, std::int32_t deck_binary, int unit,
                    std::int32_t& ierr) {
  static const Layout kLine("(A8,11I8)");
  if (!count_card_once(card.slot, ierr)) return;
  DeckModel& m = model();
  const std::int32_t n = m.bound.bound_node_count[std::size_t(card.list)];
  std::span<std::int32_t> entries = list_row(m, card);
  // A list shorter than its length holds what the rest of the deck could
  // give when BOUND was read (see there): the card cannot be complete.
  const bool room = n <= std::int32_t(entries.size());
  std::string key(8, ' ');
  ReadTally tally(unit);

  // Without BOUND read first the card has no list to fill: that is an
  // error of the deck, not a repetition of the card.
  bool bound_read = m.reader.card_read_count[6] > 0;
  if (deck_binary != 0) {
    const auto stored = std::size_t(std::clamp<std::int32_t>(n, 0, std::int32_t(entries.size())));
    tally.add(io::read_binary(unit, {m.reader.current_card_key, entries.first(stored)}));
    if (!room || !bound_read) tally.fail();
    finish_card(tally, ierr);
    return;
  }
  if (n <= 0) {
    // A list of no entries has no number line: only its keyword line.
    tally.add(read_card_key(unit, kTextLines, key));
    if (!bound_read) tally.fail();
    m.reader.current_card_key = key;
    finish_card(tally, ierr);
    return;
  }
  const auto lines = std::int32_t((std::int64_t(n) + 10) / 11);
  std::string first_key(8, ' ');
  bool continuation_ok = true;
  for (std::int32_t j = 1; j <= lines; ++j) {
    std::int32_t from = 11 * (j - 1);
    // Past the list's room the deck has no lines left; at the end of the
    // file every further line would meet the end again.
    if (from >= std::int32_t(entries.size())) break;
    std::int32_t take = std::min({11, n - from, std::int32_t(entries.size()) - from});
    tally.add(io::read(unit, kLine, {key, entries.subspan(std::size_t(from), std::size_t(take))}));
    if (tally.at_end()) break;
    if (j == 1)
      first_key = key;
    else if (continuation_ok && key[0] != '+')
      continuation_ok = false;
  }
  if (!room) tally.fail();
  if (!continuation_ok && tally.refused() == 0) {
    // A missing '+' names the card by its first line; no second message.
    ierr = 2700;
    report_read_error(first_key);
    return;
  }
  m.reader.current_card_key = first_key;
  finish_card(tally, ierr);
}

}  // namespace

void read_type_card(std::int32_t& deck_binary, int unit, std::int32_t&, std::int32_t& ierr) {
  static const Layout kLine("(A8,A8,F16.0)");
  if (!count_card_once(5, ierr)) return;
  DeckModel& m = model();
  double value = 0.0;
  ReadTally tally(unit);
  tally.add(
      read_control(deck_binary, unit, kLine, {m.reader.current_card_key, m.type.type_name, value}));
  if (std::fabs(value) <= 1.0e-8) value = 1.0;
  m.type.type_gravity = value;
  if (m.type.type_name == "STATIC  ") m.type.type_static = 1;
  finish_card(tally, ierr);
}

void read_bound_card(std::int32_t& deck_binary, int unit, std::int32_t&, std::int32_t& ierr) {
  static const Layout kLine("(A8,6I8)");
  if (!count_card_once(6, ierr)) return;
  DeckModel& m = model();
  BoundData& b = m.bound;
  ReadTally tally(unit);
  tally.add(
      read_control(deck_binary, unit, kLine,
                   {m.reader.current_card_key, b.bound_type[1], b.bound_type[2], b.bound_type[3],
                    b.bound_node_count[1], b.bound_node_count[2], b.bound_node_count[3]}));
  if (tally.refused() != 0) {
    finish_card(tally, ierr);
    return;
  }
  if (deck_binary == 0) {
    if (b.bound_type[1] < 0 || b.bound_type[1] > 3) b.bound_type[1] = 0;
    if (b.bound_type[2] < 0 || b.bound_type[2] > 3) b.bound_type[2] = 0;
    if (b.bound_type[3] < 0 || b.bound_type[3] > 2) b.bound_type[3] = 1;
  }
  // The node-list cards further on in the deck fill the lists, eleven
  // numbers to a line of at least one byte, or four bytes each in a record:
  // no list gets more room than the rest of the file can fill, so that a
  // mistyped length cannot make the run claim memory that no deck could
  // use. The lengths themselves stay as read.
  const std::int64_t left = io::remaining_bytes(unit);
  auto room = [&](std::int32_t length) {
    if (left < 0) return length;
    const std::int64_t most = deck_binary != 0 ? left / 4 + 1 : 11 * (left + 1);
    return std::int32_t(std::min<std::int64_t>(length, most));
  };
  try {
    b.bound_left_nodes.allocate(room(b.bound_node_count[1]));
    b.bound_right_nodes.allocate(room(b.bound_node_count[2]));
    b.bound_base_nodes.allocate(room(b.bound_node_count[3]));
  } catch (const std::bad_alloc&) {
    b.bound_left_nodes.allocate(0);
    b.bound_right_nodes.allocate(0);
    b.bound_base_nodes.allocate(0);
    ierr = 3001;
    report_allocation_error(m.reader.current_card_key);
    return;
  }
  finish_card(tally, ierr);
}

void read_ffctrl_card(std::int32_t& deck_binary, int unit, std::int32_t&, std::int32_t& ierr) {
  static const Layout kLine("(A8,4I8,F8.0,2I8)");
  if (!count_card_once(11, ierr)) return;
  DeckModel& m = model();
  FfctrlData& f = m.ffctrl;
  ReadTally tally(unit);
  tally.add(read_control(deck_binary, unit, kLine,
                         {m.reader.current_card_key, f.layer1, f.layer2, f.ffctrl_col25,
                          f.ffctrl_col33, f.ffctrl_col41, f.ffctrl_col49, f.ffctrl_col57}));
  if (f.ffctrl_col49 < 1 || f.ffctrl_col49 > 2) f.ffctrl_col49 = 0;
  if (f.ffctrl_col33 != 2) f.ffctrl_col33 = 1;
  if (f.ffctrl_col41 < 0.0) f.ffctrl_col41 = 5.0;
  if (f.ffctrl_col57 < 1) f.ffctrl_col57 = 50;
  finish_card(tally, ierr);
}

void read_bdfeml_card(std::int32_t& deck_binary, int unit, std::int32_t&, std::int32_t& ierr) {
  read_node_list({17, 1, 1}, deck_binary, unit, ierr);
}
void read_bdffl_card(std::int32_t& deck_binary, int unit, std::int32_t&, std::int32_t& ierr) {
  read_node_list({18, 1, 2}, deck_binary, unit, ierr);
}
void read_bdfemr_card(std::int32_t& deck_binary, int unit, std::int32_t&, std::int32_t& ierr) {
  read_node_list({19, 2, 1}, deck_binary, unit, ierr);
}
void read_bdffr_card(std::int32_t& deck_binary, int unit, std::int32_t&, std::int32_t& ierr) {
  read_node_list({20, 2, 2}, deck_binary, unit, ierr);
}
void read_bdbase_card(std::int32_t& deck_binary, int unit, std::int32_t&, std::int32_t& ierr) {
  read_node_list({21, 3, 1}, deck_binary, unit, ierr);
}

}  // namespace rada
