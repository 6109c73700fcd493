// The MAT1 materials of a NASTRAN file merged into the property rows that
// name them: the rules that turn E, G, NU, RHO and GE into the columns of
// the plane, joint and three-dimensional material families.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "deck/deck_model.hpp"

namespace rada {

struct Mat1Row {
  std::int32_t mid = 0;
  double e = 0.0, g = 0.0, nu = 0.0, rho = 0.0, ge = 0.0;
};

// The material number of every property row, family by family, in row
// order: MID1 of the PSHELL rows, MID of the PBEAM and PSOLID rows.
struct PropertyMaterials {
  std::vector<std::int32_t> msolid, mjonta, mshell, mbeam, msolid3d;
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

// Which property rows a MAT1 reached, family by family, in row order.
struct PropertyReach {
  std::vector<bool> msolid, mjonta, mshell, mbeam, msolid3d;
};

// Each MAT1 row, in order, goes to every property row whose material
// number is its MID, in the families MSOLID, MJONTA, MSHELL, MBEAM,
// MSOLID3D; MID 0 (a blank MID1) reaches MSOLID rows only. A MAT1 that
// names no row is dropped; a later MAT1 of the same MID overwrites what an
// earlier one set. Then every joint row's four shear columns take its first
// one. A MAT1 whose shear modulus cannot be derived is reported on the
// console, once. `reached` tells which rows some MAT1 reached.
void merge_mat1(std::span<const Mat1Row> rows, const PropertyMaterials& mids, DeckModel& m,
                PropertyReach& reached);

}  // namespace rada
