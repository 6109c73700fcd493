// The two sections between the VOID cards and the node table: one that is
// passed over, and the property section, whose numbered entries each carry a
// name and three lists of values.
#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "fixed_deck/sections.hpp"

namespace rada {

namespace {

using io::Layout;

// The eleven values of the first list of the plain form.
constexpr double kPlainFirstList[] = {-4.0, -3.5, -3.0, -2.5, -2.0, -1.5,
                                      -1.0, -0.5, 0.0,  0.5,  1.0};

// The heading card of a section: its columns 1-8 as text.
bool heading_card(Translation& t) {
  static const Layout layout("(A8)");
  std::string heading(8, ' ');
  return t.read_card(layout, {heading});
}

bool head_record(Translation& t, std::int32_t number, std::int32_t values, std::int32_t kind,
                 const std::string& name) {
  return t.put({std::abs(number), values, kind, std::string_view(name).substr(0, 40), 0, 0});
}

bool plain_entry(Translation& t, std::int32_t& number) {
  static const Layout entry("(I5,A72)");
  static const Layout eleven("(11F5.0)");
  std::string name(72, ' ');
  if (!t.read_card(entry, {number, name}) || !head_record(t, number, 11, 1, name) ||
      !t.put({std::span<const double>(kPlainFirstList)}))
    return false;
  std::array<double, 11> values{};
  for (int list = 0; list < 2; ++list) {
    if (!t.read_card(eleven, {std::span<double>(values)}) ||
        !t.put({std::span<const double>(values)}))
      return false;
  }
  return true;
}

// Values eight to a line; a line that does not hold them ends the run like
// any read of the deck without a status.
void value_lines(Translation& t, std::span<double> values) {
  static const Layout eight("(8F10.0)");
  std::size_t from = 0;
  do {
    const std::size_t take = std::min<std::size_t>(8, values.size() - from);
    const int st = io::read_text(t.deck.next(), eight, {values.subspan(from, take)});
    if (st != io::kOk) t.deck.stop(st);
    from += take;
  } while (from < values.size());
}

bool curv50_entry(Translation& t, std::int32_t& number) {
  static const Layout entry("(I5,A72,I3)");
  static const Layout entry_zq2djb("(I8,A69,I3)");
  std::string name(t.opt.zq2djb == 1 ? 69 : 72, ' ');
  std::int32_t n = 0;
  if (!t.read_card(t.opt.zq2djb == 1 ? entry_zq2djb : entry, {number, name, n}) ||
      !head_record(t, number, n, 0, name))
    return false;
  std::vector<double> values(std::size_t(std::max(n, 0)), 0.0);
  for (int list = 0; list < 3; ++list) {
    value_lines(t, values);
    // A list of no value still uses up its line; a record of no value would
    // be shorter than a keyword, which the card reader takes for the end of
    // the model, and is not written.
    if (n > 0 && !t.put({values})) return false;
  }
  return true;
}

}  // namespace

void read_property_section(Translation& t) {
  const std::int32_t skipped = t.ctl.count(10);
  if (skipped > 0) {
    if (!heading_card(t)) return;
    for (std::int32_t k = 0; k < skipped; ++k) (void)t.deck.next();
  }

  const std::int32_t entries = t.ctl.property_entry_count;
  if (entries <= 0) return;
  if (!t.put({"PROPERTY", entries}) || !heading_card(t)) return;
  t.property_numbers.assign(std::size_t(entries), 0);
  for (std::int32_t& number : t.property_numbers)
    if (!(t.opt.curv50 == 1 ? curv50_entry(t, number) : plain_entry(t, number))) return;
}

}  // namespace rada
