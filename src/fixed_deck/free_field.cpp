// The end of an old deck: the motion section, passed over, and the free
// field of the left and the right side, each its layer lines (FFLMS and
// FFLEFT, FFRMS and FFRIGHT records) and its request cards.
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "fixed_deck/sections.hpp"
#include "services/messages.hpp"

namespace rada {

namespace {

using io::Layout;

struct Side {
  std::string_view materials_keyword, layers_keyword;
  int count;  // which of the FFCTRL layer counts
};

constexpr Side kSides[] = {{"FFLMS   ", "FFLEFT  ", 1}, {"FFRMS   ", "FFRIGHT ", 2}};

// Passes over the motion section: its two first lines whatever they hold,
// then up to the line that begins "FREEFI", which is left to be read next.
// A deck without one ends like any read of the deck without a status.
void skip_motion_section(Translation& t) {
  (void)t.deck.next();
  (void)t.deck.next(88);
  while (t.deck.next().substr(0, 6) != "FREEFI") {
  }
  t.deck.back();
}

// One free field for both sides: the right side reads the same section
// again, from the last FREEFIELD card before the line just read.
bool back_to_freefield_card(Translation& t) {
  for (std::size_t p = t.deck.position(); p >= 2; --p) {
    t.deck.seek(p - 2);
    if (t.deck.next().substr(0, 9) == "FREEFIELD") {
      t.deck.back();
      return true;
    }
  }
  static const Layout line("(20X,A)");
  t.refuse(1001, line, {"*** NO FREEFIELD CARD FOR THE RIGHT FREE FIELD *** "});
  return false;
}

// The K-CONS flag of a layer.
std::int32_t kcons_flag(const Translation& t, std::int32_t type, double sign) {
  if (t.opt.k_cons == 0) return 0;
  if (t.opt.zq2djb == 0) return sign < 0.0 ? 1 : 0;
  // The property entry a positive layer type names; a type that names no
  // entry has no negative number.
  return type >= 1 && std::size_t(type) <= t.property_numbers.size() &&
                 t.property_numbers[std::size_t(type - 1)] < 0
             ? 1
             : 0;
}

bool read_layers(Translation& t, const Side& side, std::int32_t n, OldFreeFieldLayers& layers) {
  static const Layout with_wide_type("(I5,I8,8F10.0)");
  static const Layout plain("(2I5,7F10.0)");
  const Layout& layout = t.opt.zq2djb == 1 && t.opt.curv50 == 1 ? with_wide_type : plain;
  if (!t.put({side.materials_keyword, n})) return false;
  (void)t.deck.next();  // the section's first line
  std::vector<double> thickness;
  for (std::int32_t k = 0; k < n; ++k) {
    std::int32_t no = 0, type = 0;
    double thick = 0.0, nu = 0.0, weight = 0.0, g1 = 0.0, g2 = 0.0, damp = 0.0, sign = 0.0;
    if (!t.read_card(layout, {no, type, thick, nu, weight, g1, g2, damp, sign})) return false;
    layers.number.push_back(no);
    layers.type.push_back(type);
    thickness.push_back(thick);
    // Water layers keep their moduli as given.
    if (type != -5 && type != -6 && type != -7) {
      g1 *= t.ctl.scale(7);
      g2 *= t.ctl.scale(7);
    }
    if (!t.put({no, nu, weight * t.ctl.scale(2), g1, g2, damp, kcons_flag(t, type, sign), g1, g2,
                damp}))
      return false;
  }
  if (!t.put({side.layers_keyword})) return false;
  for (std::int32_t k = 0; k < n; ++k) {
    const std::int32_t type = layers.type[std::size_t(k)];
    const std::int32_t eqlin = std::max(type, 0);
    if (!t.put({k + 1, std::min(type, 0), k + 1, thickness[std::size_t(k)], eqlin, eqlin, 0, 0}))
      return false;
  }
  return true;
}

}  // namespace

bool read_deconvolution_line(Translation& t) {
  static const Layout layout("(4I5,F10.0,2I5)");
  std::int32_t col1 = 0, col6 = 0, col11 = 0, col16 = 0, col31 = 0, col36 = 0;
  double col21 = 0.0;
  // A field that does not fit leaves itself and the later ones at 0.
  (void)io::read_text(t.deck.next(), layout, {col1, col6, col11, col16, col21, col31, col36});
  if (col11 == 0) col11 = 20;
  if (col36 == 2) col36 = 1;
  if (col21 < kBelow8) col21 = 5.0;
  return t.put({"DECONV  ", col1, col6, col11, col16, col21, col36});
}

void translate_free_field(Translation& t) {
  if (std::string_view(t.ctl.type_word).substr(0, 4) != "IMPD") skip_motion_section(t);
  for (int s = 0; s < 2; ++s) {
    OldFreeFieldLayers layers;
    const std::int32_t n = t.ctl.ff_layer_counts[std::size_t(kSides[s].count)];
    if (n > 0) {
      if (s == 1 && t.ctl.ff_layer_counts[0] > 0 && !back_to_freefield_card(t)) return;
      if (!read_layers(t, kSides[s], n, layers)) return;
    }
    run_free_field_request_loop(t, s, layers);
    if (t.ierr != 0) return;
  }
}

}  // namespace rada
