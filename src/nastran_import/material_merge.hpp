// The MAT1 materials of a NASTRAN file merged into the property rows that
// name them: the rules that turn E, G, NU, RHO and GE into the columns of
// the plane, joint and three-dimensional material families.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "deck/deck_model.hpp"

namespace rada {

struct Mat1Row {
  std::int32_t mid = 0;
  double e = 0.0, g = 0.0, nu = 0.0, rho = 0.0, ge = 0.0;
};

// The families of property rows: first those that a MAT1 can reach, in the
// order a MAT1 looks for them: MSOLID, MJONTA and MSHELL (PSHELL cards),
// MBEAM (PBEAM) and MSOLID3D (PSOLID); then MSPRG (PVISC), which names no
// material.
enum class PropertyFamily : std::uint8_t { Solid, Joint, Shell, Beam, Solid3d, Spring };
constexpr PropertyFamily kPropertyFamilies[] = {PropertyFamily::Solid,   PropertyFamily::Joint,
                                                PropertyFamily::Shell,   PropertyFamily::Beam,
                                                PropertyFamily::Solid3d, PropertyFamily::Spring};

// The kind a PSHELL's MID2 gives its PID, and so the elements that name it.
enum class PidKind : std::int8_t { None = 0, Solid = 1, Shell = 6, Joint = 11 };

// A family of property rows: the card that makes them ("PSHELL", "PBEAM",
// "PSOLID", "PVISC") and, for a PSHELL, the kind of its MID2; the model's
// count of the rows, and whether the card names a MAT1.
struct PropertyFamilyRow {
  PropertyFamily family;
  std::string_view card;
  PidKind pshell_kind;  // None: the rows come from another card
  std::int32_t DeckModel::*count;
  bool names_a_material;
};
const PropertyFamilyRow& property_family(PropertyFamily f);
// The family whose rows the PSHELL cards of `kind` make; null for None.
const PropertyFamilyRow* pshell_family(PidKind kind);

// The column of family `f`'s property numbers, in a model or a const model.
template <class Model>
auto& property_numbers(Model& m, PropertyFamily f) {
  switch (f) {
    case PropertyFamily::Solid:
      return m.msolid_table.msolid_no;
    case PropertyFamily::Joint:
      return m.mjonta_table.mjonta_no;
    case PropertyFamily::Shell:
      return m.mshell_table.mshell_no;
    case PropertyFamily::Beam:
      return m.mbeam_table.mbeam_no;
    case PropertyFamily::Spring:
      return m.msprg_table.msprg_no;
    case PropertyFamily::Solid3d:
      break;
  }
  return m.msolid3d_table.msolid3d_no;
}

// What the reader keeps of the property rows of one family beside the
// model's columns, in row order.
struct PropertyRows {
  // The material its card names: MID1 of a PSHELL, MID otherwise; 0 of a PVISC.
  std::vector<std::int32_t> mid;
  std::vector<std::int64_t> line;  // the line of its card
  std::vector<bool> reached;       // whether a MAT1 reached it (set by the merge)
  std::int32_t filled = 0;         // rows filled so far
  void allocate(std::int32_t rows) {
    mid.assign(std::size_t(rows), 0);
    line.assign(std::size_t(rows), 0);
    reached.assign(std::size_t(rows), false);
    filled = 0;
  }
};

// The rows of every family.
struct PropertyFamilies {
  std::array<PropertyRows, std::size(kPropertyFamilies)> rows;
  PropertyRows& operator[](PropertyFamily f) { return rows[std::size_t(f)]; }
  const PropertyRows& operator[](PropertyFamily f) const { return rows[std::size_t(f)]; }
};

// The shear modulus of the plane and joint families: G when positive,
// otherwise E/2 / (NU + 1). `derivable` is false when that quotient has no
// value (NU = -1); the modulus is then 0.
struct ShearModulus {
  double value = 0.0;
  bool derivable = true;
};
ShearModulus plane_shear_modulus(const Mat1Row& m);

// The Poisson's ratio of the plane families: NU when positive, otherwise
// E/2 / G - 1 when G is positive; `written` is false when neither applies
// and the column keeps what it holds.
struct PoissonRatio {
  double value = 0.0;
  bool written = false;
};
PoissonRatio plane_poisson_ratio(const Mat1Row& m);

// Each MAT1 row, in order, goes to every property row whose material
// number is its MID, in every family that names a material; MID 0 (a
// blank MID1) reaches MSOLID rows only. A MAT1 that names no row is
// dropped; a later MAT1 of the same number overwrites what an earlier one
// set. Then every joint row's four shear columns take its first one. A
// MAT1 whose shear modulus cannot be derived is warned of. Marks the rows
// some MAT1 reached.
void merge_mat1(std::span<const Mat1Row> rows, PropertyFamilies& families, DeckModel& m);

}  // namespace rada
