// The control cards of an old deck, known by their place after the MODE
// card: TYPE with the title, the counts, BOUND, MASCTRL, two FFCTRL cards,
// two INPWV cards, FRQCTRL with its frequencies, PROPCTRL, OPCTRL and the
// request counts; after the boundary lists, the property values and the
// OPCTRL reals.
#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "fixed_deck/sections.hpp"
#include "services/dialogue_state.hpp"
#include "services/messages.hpp"

namespace rada {

namespace {

using io::Layout;

// Values read before the boundary lists and written after them.
struct Pending {
  double a = 0.0, b = 0.0, c = 0.0;  // MASCTRL columns 66-80
  std::int32_t propctrl_switch = 0;
  double propctrl_real = 0.0;
  std::int32_t o2 = 0, o3 = 0, o5 = 0;  // OPCTRL
  double e1 = 0.0, e2 = 0.0;            // OPCTRL value card
  std::int32_t e3 = 0;
};

bool type_card(Translation& t) {
  static const Layout layout("(A4,2X,A54,I5,F10.0)");
  ControlValues& c = t.ctl;
  std::string word(4, ' '), title(54, ' ');
  std::int32_t code = 0;
  double gravity = 0.0;
  if (!t.read_card(layout, {word, title, code, gravity})) return false;
  c.type_word = fixed_text(word, 8);

  double written = gravity;
  double g = gravity;  // the gravity of unit code 5's factors
  switch (code) {
    case 1:
      if (gravity < kBelow4) written = 9.8;
      break;
    case 2:
      if (gravity < kBelow4) written = 32.2;
      break;
    case 3:
    case 4:
      written = 1.0;
      break;
    case 5:
      written = 1.0;
      if (g < kBelow4) g = 9.8;
      break;
    default:
      break;
  }
  c.density_divisor = code == 5 ? 0.001 : written;
  if (code == 2)
    c.unit_scale = {1000.0, 1.0, 1000.0, 1000.0, 1000.0, 1000.0, 1000.0};
  else if (code == 5)
    c.unit_scale = {1.0 / g, 1.0, 1.0, 1.0, 1.0 / g, 1.0, 1.0};
  else
    c.unit_scale = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};

  if (!t.put({"TYPE    ", c.type_word, written}) || !t.put({"TITLE   ", fixed_text(title, 88)}))
    return false;
  if (t.opt.zq2djb == 1 && code == 5)
    return t.put({"FACTOR  "}) && t.put({0.001, 1.0, 1.0, 1.0, 1.0, 1.0});
  return true;
}

bool counts_card(Translation& t) {
  static const Layout layout("(16I5)");
  return t.read_card(layout, {std::span<std::int32_t>(t.ctl.section_counts)});
}

bool bound_card(Translation& t) {
  static const Layout layout("(I5,5X,6I5)");
  ControlValues& c = t.ctl;
  std::array<std::int32_t, 3> kind{};
  if (!t.read_card(layout, {c.deck_node_count, std::span<std::int32_t>(kind),
                            std::span<std::int32_t>(c.list_lengths)}))
    return false;
  return t.put({"BOUND   ", std::span<const std::int32_t>(kind),
                std::span<const std::int32_t>(c.list_lengths)});
}

bool masctrl_card(Translation& t, Pending& p) {
  static const Layout layout("(2I5,5X,5F10.0,3F5.0)");
  ControlValues& c = t.ctl;
  std::array<double, 5> r{};
  if (!t.read_card(layout, {c.property_value_count, c.property_entry_count, std::span<double>(r),
                            p.a, p.b, p.c}))
    return false;
  // A negative number of property values leaves the property value cards
  // without a reading: the deck is refused at the card that gives it.
  if (c.property_value_count < 0) {
    t.refuse(1001, t.deck.current());
    return false;
  }
  if (r[4] < kBelow8) r[4] = 0.5;
  if (t.opt.zq2djb == 0) {
    for (double* v : {&p.a, &p.b, &p.c})
      if (*v < kBelow8) *v = 0.65;
  } else {
    p.a = c.mode_ratio;
    if (p.c < kBelow8)
      p.b = p.c = 1.0;
    else
      p.b = p.c;
  }
  c.masctrl_r1 = r[0];
  c.masctrl_r2 = r[1];
  return t.put({"MASCTRL ", r[4]}) && t.put({"TRAVCTRL", r[2], r[3]});
}

bool ffctrl_cards(Translation& t) {
  static const Layout first("(5I5,F10.0,2I5,F10.0)");
  static const Layout second("(30X,I5,5X,I5)");
  std::int32_t i1 = 0, i2 = 0, i3 = 0, i4 = 0, i5 = 0, i6 = 0, i7 = 0, i8 = 0, i9 = 0;
  double f1 = 0.0, f2 = 0.0;
  if (!t.read_card(first, {i1, i2, i3, i4, i5, f1, i6, i7, f2})) return false;
  if (!t.read_card(second, {i8, i9})) return false;
  // A shared count above 0 gives both sides that many layers.
  if (i1 > 0) i2 = i3 = i1;
  t.ctl.ff_layer_counts = {i1, i2, i3};
  if (i5 == 0) i5 = 1;
  if (f1 < kBelow4) f1 = 5.0;
  if (i6 > 0) i6 = 1;
  if (i7 <= 0) i7 = 9;
  if (f2 < kBelow4) f2 = 1.5;
  return t.put({"FFCTRL  ", i2, i3, i4, i5, f1, i6, 0}) && t.put({"ETBCTRL ", i7, f2, i8, i9});
}

bool inpwv_cards(Translation& t) {
  static const Layout first("(I5,F10.0,3I5)");
  static const Layout second("(2I5,2F10.0)");
  ControlValues& c = t.ctl;
  std::int32_t n = 0, r = 0, m = 0, s = 0;
  double v = 0.0;
  if (!t.read_card(first, {n, v, c.inpwv_p, c.inpwv_q, r})) return false;
  c.inpwv_cards[0] = t.deck.current();
  if (!t.read_card(second, {m, s, c.inpwv_t, c.inpwv_u})) return false;
  c.inpwv_cards[1] = t.deck.current();
  if (t.opt.zq2dsh == 1 && c.inpwv_u > 0.001) {
    t.refuse(1002, t.deck.current());
    return false;
  }
  const std::int32_t kind = c.type_word.starts_with("IMPD") ? 1 : c.inpwv_q;
  if (!t.put({"INPWV   ", n, v, kind, r})) return false;
  if (t.opt.zq2dsh == 0) return t.put({m, s, c.inpwv_t, 0.0, c.inpwv_u});
  return t.put({m, s, 0.0, c.inpwv_t, 0.0});
}

// Each frequency card yields its record at once, so any number of them is
// taken.
bool frqctrl_cards(Translation& t) {
  static const Layout head("(F10.0,3I5)");
  static const Layout frequency("(F10.0,I5)");
  double f = 0.0;
  std::int32_t k1 = 0, k2 = 0, k3 = 0;
  if (!t.read_card(head, {f, k1, k2, k3})) return false;
  if (!t.put({"FRQCTRL ", f, k1, k2, 0, 0})) return false;
  for (std::int32_t k = 0; k < k1; ++k) {
    double value = 0.0;
    std::int32_t number = 0;
    if (!t.read_card(frequency, {value, number}) || !t.put({value, number})) return false;
  }
  return true;
}

bool propctrl_card(Translation& t, Pending& p) {
  static const Layout layout("(F10.0,20X,I5,F10.0,I5)");
  double a0 = 0.0, y = 0.0;
  std::int32_t w = 0, z = 0;
  if (!t.read_card(layout, {a0, w, y, z})) return false;
  if (a0 > 0.0) report_message(1002, "");  // a warning in effect: the translation goes on
  p.propctrl_switch = y > 1.0e-4 ? 1 : 0;
  p.propctrl_real = y < kBelow4 ? 5.0 : y;
  return true;
}

bool opctrl_card(Translation& t, Pending& p) {
  static const Layout layout("(4I5,10X,I5)");
  std::int32_t unused = 0;
  return t.read_card(layout, {unused, p.o2, p.o3, t.ctl.opctrl_value_count, p.o5});
}

bool request_count_cards(Translation& t, Pending& p) {
  static const Layout free_field("(12I5)");
  static const Layout model("(6I5)");
  static const Layout values("(2F10.0,I5)");
  ControlValues& c = t.ctl;
  if (!t.read_card(free_field, {std::span<std::int32_t>(c.ff_request_counts)})) return false;
  // Per kind: both sides, left, right; a count for both sides stands for each.
  for (std::size_t g = 0; g < 12; g += 3) {
    std::int32_t both = c.ff_request_counts[g];
    if (both > 0) c.ff_request_counts[g + 1] = c.ff_request_counts[g + 2] = both;
  }
  if (!t.read_card(model, {std::span<std::int32_t>(c.request_counts)})) return false;
  if (c.opctrl_value_count > 0) return t.read_card(values, {p.e1, p.e2, p.e3});
  return true;
}

// PROPCTRL, then the property values when the first value of the next card
// is above 1.0E-4; otherwise that card is used up and no value follows.
bool property_values(Translation& t, const Pending& p) {
  static const Layout first("(F10.0)");
  static const Layout eight("(8F10.0)");
  const ControlValues& c = t.ctl;
  const std::int32_t n = c.property_value_count;
  if (!t.put({"PROPCTRL", p.propctrl_switch, n, p.propctrl_real, p.a, p.b, p.c, 1, c.mode_value}))
    return false;
  double value = 0.0;
  if (!t.read_card(first, {value})) return false;
  if (!(value > 1.0e-4)) return true;
  t.deck.back();
  std::vector<double> values(std::size_t(n), 0.0);
  const std::int32_t cards = std::max<std::int32_t>(1, (n + 7) / 8);
  for (std::int32_t k = 0; k < cards; ++k) {
    const std::int32_t from = 8 * k;
    const std::int32_t take = std::clamp<std::int32_t>(n - from, 0, 8);
    std::span<double> row = std::span<double>(values).subspan(std::size_t(from), std::size_t(take));
    if (!t.read_card(eight, {row})) return false;
  }
  // A record of no value would be shorter than a keyword, which the card
  // reader takes for the end of the model: it is not written.
  return n <= 0 || t.put({values});
}

bool opctrl_records(Translation& t, const Pending& p) {
  static const Layout reals_card("(9F10.0)");
  const ControlValues& c = t.ctl;
  const std::int32_t n = c.opctrl_value_count;
  std::vector<double> reals(std::size_t(std::max(n, 0)), 0.0);
  if (n > 0 && !t.read_card(reals_card, {reals})) return false;  // ten or more do not fit
  const std::int32_t mode = c.control_col33 == " NO" ? 2 : 1;
  if (!t.put({"OPCTRL  ", mode, p.o2, 0, p.o3, 0, n, p.o5, 0, t.opt.istep1})) return false;
  return n <= 0 || (t.put({p.e1, p.e2, p.e3}) && t.put({reals}));
}

}  // namespace

void read_control_cards(Translation& t) {
  Pending p;
  if (!t.put({"CMPLXG  ", 0}) || !t.put({"RDMBASE ", t.opt.indhlf}) || !type_card(t) ||
      !counts_card(t) || !bound_card(t) || !masctrl_card(t, p) || !ffctrl_cards(t) ||
      !inpwv_cards(t) || !frqctrl_cards(t) || !propctrl_card(t, p) || !opctrl_card(t, p) ||
      !request_count_cards(t, p))
    return;
  read_boundary_lists(t);
  if (t.ierr != 0) return;
  if (!property_values(t, p) || !opctrl_records(t, p)) return;

  ControlValues& c = t.ctl;
  c.element_count_sum = 0;
  for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 13, 14, 15, 16}) c.element_count_sum += c.count(k);
}

}  // namespace rada
