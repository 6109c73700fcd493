// The element families of an old deck's element table: which kind codes
// belong to each, which counts-card fields count them, and which material
// type their elements name.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "fixed_deck/translation.hpp"

namespace rada {

struct ElementFamily {
  std::string_view keyword;   // of its records, 8 characters
  std::int32_t lo, hi;        // its kind codes, lo..hi
  std::array<int, 2> fields;  // the counts-card fields that count it (0: none)
  int material;               // its MaterialType, or -1: it names no material

  bool holds(std::int32_t kind) const { return kind >= lo && kind <= hi; }
  // How many elements the counts card gives the family.
  std::int32_t count(const ControlValues& c) const {
    std::int32_t n = 0;
    for (int f : fields)
      if (f > 0) n += c.count(f);
    return n;
  }
};

// SOLID, JOINTA, JOINTB, BEAM, SPRING, WATER, WATERB, SHELL, RIGID: the order
// of the element records.
std::span<const ElementFamily> element_families();

// The family of each material type.
const ElementFamily& family_of_material(int material);

}  // namespace rada
