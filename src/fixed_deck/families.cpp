/*
 * Holds the fixed table of element families in the order of their records, and finds a family by
 * its material type.
 */
#include "fixed_deck/families.hpp"

#include <limits>

namespace rada {

namespace {

// The top of SOLID's kind codes, so any kind code of 0 or above is a solid.
constexpr std::int32_t kAny = std::numeric_limits<std::int32_t>::max();

constexpr ElementFamily kFamilies[] = {
    {"SOLID   ", 0, kAny, {1, 0}, kSolidMaterial},
    {"JOINTA  ", -12, -11, {13, 14}, kJointaMaterial},
    {"JOINTB  ", -14, -13, {15, 16}, kJointbMaterial},
    {"BEAM    ", -2, -2, {2, 0}, kBeamMaterial},
    {"SPRING  ", -4, -3, {3, 4}, kSpringMaterial},
    {"WATER   ", -6, -5, {5, 0}, kWaterMaterial},
    {"WATERB  ", -7, -7, {6, 0}, kWaterbMaterial},
    {"SHELL   ", -9, -9, {7, 0}, kShellMaterial},
    {"RIGID   ", -8, -8, {8, 0}, -1},
};

}  // namespace

std::span<const ElementFamily> element_families() { return kFamilies; }

const ElementFamily& family_of_material(int material) {
  for (const ElementFamily& f : kFamilies)
    if (f.material == material) return f;
  // A material type that no family names gets the first family, SOLID.
  return kFamilies[0];
}

}  // namespace rada
