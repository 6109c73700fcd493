// The element table of an old deck: a heading card, then one card per
// element (number, four node fields, MSBQ3, kind code, five reals), a
// continuation card for beams, translational springs and joints that carry
// their own values; then the VOID cards.
#include <algorithm>
#include <cmath>
#include <span>

#include "fixed_deck/sections.hpp"

namespace rada {

namespace {

using io::Layout;

const Layout& card_layout(int layout) {
  static const Layout layouts[] = {
      Layout("(5I5,I2,I3,4F10.0,F7.0)"), Layout("(5I5,I2,I8,4F10.0,F7.0)"),
      Layout("(5I5,I2,I8,5F10.0)"),
      Layout("(5I5,I0,I5,4F10.0,F7.0)"),  // no MSBQ3 column: kind codes in columns 26-30
  };
  return layouts[layout];
}

}  // namespace

int element_layout(const Translation& t) {
  int layout = 0;
  if (t.opt.zq2djb != 0) layout = t.opt.curv50 != 0 ? 1 : 0;
  if (t.ctl.control_col36 == "    1") layout = 2;
  if (t.opt.pro_i5 != 0) layout = 3;
  return layout;
}

void read_element_table(Translation& t) {
  static const Layout three_reals("(3F10.0)");
  static const Layout joint("(3F10.0,2I10)");
  const std::int32_t n = t.ctl.element_count_sum;
  if (n <= 0) return;
  const Layout& layout = card_layout(element_layout(t));

  (void)t.deck.next();  // the heading card
  t.elements.reserve(std::min<std::size_t>(std::size_t(n), t.deck.size()));
  for (std::int32_t i = 0; i < n; ++i) {
    OldElement e;
    std::span<double> real(e.real);
    if (!t.read_card(layout,
                     {e.no, std::span<std::int32_t>(e.node), e.msbq3, e.kind, real.first(5)}, 120))
      return;
    // A real 1 below 1.0 in magnitude: the element carries its own values.
    if (std::fabs(e.real[0]) < 1.0) {
      if (e.kind == -2 || e.kind == -3) {
        if (!t.read_card(three_reals, {real.last(3)}, 120)) return;
      } else if (e.kind >= -14 && e.kind <= -11) {
        if (!t.read_card(joint, {real.last(3), std::span<std::int32_t>(e.extra)}, 120)) return;
      }
    }
    t.elements.push_back(e);
  }
}

void read_void_cards(Translation& t) {
  static const Layout layout("(6I5)");
  const std::int32_t n = t.ctl.count(9);
  if (n <= 0) return;
  t.voids.reserve(std::min<std::size_t>(std::size_t(n), t.deck.size()));
  for (std::int32_t i = 0; i < n; ++i) {
    std::array<std::int32_t, 6> row{};
    if (!t.read_card(layout, {std::span<std::int32_t>(row)})) return;
    t.voids.push_back(row);
  }
}

}  // namespace rada
