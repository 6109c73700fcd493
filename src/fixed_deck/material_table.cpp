// The material table of an old deck: a heading card, then one card per
// material with its number, its input form and eight values, turned into the
// common form (Poisson's ratio, unit weight, two shear moduli, further
// values).
#include <algorithm>
#include <cmath>
#include <span>

#include "fixed_deck/sections.hpp"

namespace rada {

namespace {

using io::Layout;

// The eight values of a card in the common form, by its form code: 0 as
// written, 1 wave velocities (P, then two S), 2 constrained and shear
// moduli; any other code gives zeros.
std::array<double, 8> common_form(std::int32_t form, const std::array<double, 8>& w,
                                  double density_divisor) {
  std::array<double, 8> v{};
  switch (form) {
    case 0:
      return w;
    case 1: {
      const double rho = w[1] / density_divisor;
      v = w;
      v[0] = (w[0] * w[0] - 2.0 * w[3] * w[3]) / (2.0 * (w[0] * w[0] - w[3] * w[3]));
      v[2] = rho * w[2] * w[2];
      v[3] = rho * w[3] * w[3];
      return v;
    }
    case 2:
      v = w;
      v[0] = (w[0] - 2.0 * w[2]) / (2.0 * (w[0] - w[2]));
      return v;
    default:
      return v;
  }
}

}  // namespace

void read_material_table(Translation& t) {
  static const Layout plain("(I3,I2,7F10.0,F5.0)");
  static const Layout mat_i4("(I4,1X,7F10.0,F5.0)");
  static const Layout mat_i5("(I5,7F10.0,F5.0)");
  const std::int32_t rows = t.ctl.count(11);
  if (rows <= 0) return;
  const bool with_form = t.opt.mat_i4 == 0 && t.opt.mat_i5 == 0;
  const Layout& layout = t.opt.mat_i4 != 0 ? mat_i4 : with_form ? plain : mat_i5;

  (void)t.deck.next();  // the heading card
  t.materials.reserve(std::min<std::size_t>(std::size_t(rows), t.deck.size()));
  for (std::int32_t i = 0; i < rows; ++i) {
    OldMaterial m;
    std::array<double, 8> w{};
    const std::string_view card = t.deck.next(120);
    const bool fits = with_form ? t.decode(card, layout, {m.no, m.form, std::span<double>(w)})
                                : t.decode(card, layout, {m.no, std::span<double>(w)});
    if (!fits) return;
    m.value = common_form(m.form, w, t.ctl.density_divisor);
    // A form that divides by zero (equal velocities or moduli, a zero
    // density divisor) or overflows has no material to give.
    if (!std::all_of(m.value.begin(), m.value.end(), [](double v) { return std::isfinite(v); })) {
      t.refuse(1001, card);
      return;
    }
    t.materials.push_back(m);
  }
}

}  // namespace rada
