// The element records of an old deck: per family a header with the count of
// the counts card and one item per element of the family, in table order,
// each carrying the material the material records gave it; then the VOID
// cards.
#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "fixed_deck/families.hpp"
#include "fixed_deck/sections.hpp"
#include "services/messages.hpp"

namespace rada {

namespace {

using Item = std::array<std::int32_t, 13>;

// The fields of one element's record; returns how many there are.
using ItemFields = int (*)(const Translation&, const OldElement&, std::int32_t material, Item&);

int solid(const Translation& t, const OldElement& e, std::int32_t mat, Item& f) {
  const std::int32_t last = t.boundq3_flag == 1 && e.msbq3 == 0 ? 1 : 0;
  f = {e.no, e.node[0], e.node[1], e.node[2], e.node[3], mat, e.kind, e.kind, 0, 0, last};
  return 11;
}

// The integer part of a real's magnitude, within the 4-byte integers.
std::int32_t whole_magnitude(double v) {
  return std::int32_t(std::min(std::trunc(std::fabs(v)), 2147483647.0));
}

int joint(const Translation&, const OldElement& e, std::int32_t mat, Item& f) {
  const bool own = std::fabs(e.real[0]) < 1.0;
  const std::int32_t e1 = own ? e.extra[0] : whole_magnitude(e.real[1]);
  const std::int32_t e2 = own ? e.extra[1] : whole_magnitude(e.real[2]);
  const std::int32_t sub = e.kind == -11 || e.kind == -13 ? 1 : 2;
  f = {e.no, e.node[0], e.node[1], e.node[2], e.node[3], mat, e1, e2, 0, sub, 0, 0, 0};
  return 13;
}

int beam(const Translation&, const OldElement& e, std::int32_t mat, Item& f) {
  f = {e.no, e.node[1], e.node[3], mat, 0, 0};
  return 6;
}

int spring(const Translation&, const OldElement& e, std::int32_t mat, Item& f) {
  if (e.kind == -4)
    f = {e.no, e.node[1], e.node[3], mat};
  else
    f = {e.no, e.node[0], e.node[2], mat};
  return 4;
}

int water(const Translation&, const OldElement& e, std::int32_t mat, Item& f) {
  f = {e.no, e.node[0], e.node[1], e.node[2], e.node[3], mat, e.kind == -6 ? 1 : 0};
  return 7;
}

int four_nodes(const Translation&, const OldElement& e, std::int32_t mat, Item& f) {
  f = {e.no, e.node[0], e.node[1], e.node[2], e.node[3], mat};
  return 6;
}

int rigid(const Translation&, const OldElement& e, std::int32_t, Item& f) {
  f = {e.no, e.node[1], e.node[3], 0, 0};
  return 5;
}

// In the order of element_families().
constexpr ItemFields kFields[] = {solid, joint,      joint,      beam, spring,
                                  water, four_nodes, four_nodes, rigid};

}  // namespace

void check_family_counts(Translation& t) {
  static const io::Layout line(
      "(20X,'*** ',A,' ELEMENTS IN THE TABLE:',I6,', ON THE COUNTS CARD:',I6,' *** ')");
  for (const ElementFamily& family : element_families()) {
    std::int32_t found = 0;
    for (const OldElement& e : t.elements) found += family.holds(e.kind) ? 1 : 0;
    const std::int32_t declared = family.count(t.ctl);
    if (found == declared) continue;
    t.refuse(1001, line, {family.keyword.substr(0, family.keyword.find(' ')), found, declared});
    return;
  }
}

void write_element_records(Translation& t) {
  std::span<const ElementFamily> families = element_families();
  Item f{};
  for (std::size_t k = 0; k < families.size(); ++k) {
    const ElementFamily& family = families[k];
    const std::int32_t n = family.count(t.ctl);
    if (n <= 0) continue;
    if (!t.put({family.keyword, n})) return;
    static const std::vector<std::int32_t> kNone;
    const std::vector<std::int32_t>& materials =
        family.material < 0 ? kNone : t.material_lists[std::size_t(family.material)];
    std::size_t index = 0;
    for (const OldElement& e : t.elements) {
      if (!family.holds(e.kind)) continue;
      // A missing material of some types leaves its element without an
      // entry; the translation ends after these records then.
      const std::int32_t mat = index < materials.size() ? materials[index] : 0;
      ++index;
      const int fields = kFields[k](t, e, mat, f);
      if (!t.put({std::span<const std::int32_t>(f).first(std::size_t(fields))})) return;
      if (e.kind == -4) {
        t.rotational_spring_nodes.push_back({e.node[1], e.no});
        t.rotational_spring_nodes.push_back({e.node[3], e.no});
      }
    }
  }
  const std::int32_t voids = t.ctl.count(9);
  if (voids <= 0) return;
  if (!t.put({"VOID    ", voids})) return;
  for (const auto& row : t.voids)
    if (!t.put({std::span<const std::int32_t>(row)})) return;
}

}  // namespace rada
