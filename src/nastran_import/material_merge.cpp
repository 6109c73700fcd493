#include "nastran_import/material_merge.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "io/record_io.hpp"
#include "nastran_import/import_warnings.hpp"
#include "services/messages.hpp"

namespace rada {

ShearModulus plane_shear_modulus(const Mat1Row& m) {
  if (m.g > 0.0) return {m.g, true};
  // NU = -1 would divide by zero and store an infinite modulus.
  if (m.nu + 1.0 == 0.0) return {0.0, false};
  return {m.e * 0.5 / (m.nu + 1.0), true};
}

PoissonRatio plane_poisson_ratio(const Mat1Row& m) {
  if (m.nu > 0.0) return {m.nu, true};
  if (m.g > 0.0) return {m.e * 0.5 / m.g - 1.0, true};
  return {};
}

namespace {

void report_underived_modulus(const Mat1Row& m) {
  static const io::Layout kText(
      "('WARNING ! MAT1 MID = ',I0,' : NU = -1 AND G <= 0 GIVE NO SHEAR MODULUS. "
      "IT IS SET TO 0.')");
  import_warning(compose_line(kText, {m.mid}, 160));
}

// The plane rule into one family's shear, Poisson and density columns.
// False when the shear modulus could not be derived.
bool apply_plane(const Mat1Row& m, std::int32_t row, Column<double>& g, Column<double>& nu,
                 Column<double>& dens) {
  const ShearModulus shear = plane_shear_modulus(m);
  g(row) = shear.value;
  if (const PoissonRatio ratio = plane_poisson_ratio(m); ratio.written) nu(row) = ratio.value;
  dens(row) = m.rho;
  return shear.derivable;
}

// The rows of one family by material number: every row of a number, in
// row order, found by one search. Built once, so that a MAT1 costs a
// search and not a scan of the rows.
class RowsByMaterial {
 public:
  explicit RowsByMaterial(const std::vector<std::int32_t>& mids) {
    rows_.reserve(mids.size());
    for (std::size_t i = 0; i < mids.size(); ++i) rows_.push_back({mids[i], std::int32_t(i + 1)});
    std::sort(rows_.begin(), rows_.end());
  }
  // Calls `visit(row)` for every row whose material number is `mid`.
  template <class Visit>
  void each(std::int32_t mid, Visit&& visit) const {
    for (auto it = std::lower_bound(rows_.begin(), rows_.end(), std::pair(mid, std::int32_t(0)));
         it != rows_.end() && it->first == mid; ++it)
      visit(it->second);
  }

 private:
  std::vector<std::pair<std::int32_t, std::int32_t>> rows_;  // material number, row
};

}  // namespace

void merge_mat1(std::span<const Mat1Row> rows, const PropertyMaterials& mids, DeckModel& m,
                PropertyReach& reached) {
  const RowsByMaterial solid(mids.msolid), joint(mids.mjonta), shell(mids.mshell), beam(mids.mbeam),
      solid3d(mids.msolid3d);
  reached.msolid.assign(mids.msolid.size(), false);
  reached.mjonta.assign(mids.mjonta.size(), false);
  reached.mshell.assign(mids.mshell.size(), false);
  reached.mbeam.assign(mids.mbeam.size(), false);
  reached.msolid3d.assign(mids.msolid3d.size(), false);
  MsolidTable& ms = m.msolid_table;
  MjontaTable& mj = m.mjonta_table;
  MshellTable& msh = m.mshell_table;
  MbeamTable& mb = m.mbeam_table;
  Msolid3dTable& m3 = m.msolid3d_table;
  for (const Mat1Row& mat : rows) {
    bool derivable = true;
    solid.each(mat.mid, [&](std::int32_t r) {
      derivable = apply_plane(mat, r, ms.msolid_g1, ms.msolid_nu, ms.msolid_dens) && derivable;
      reached.msolid[std::size_t(r - 1)] = true;
    });
    // A blank MID1 names no material of the other families.
    if (mat.mid != 0) {
      joint.each(mat.mid, [&](std::int32_t r) {
        const ShearModulus shear = plane_shear_modulus(mat);
        derivable = shear.derivable && derivable;
        mj.mjonta_col25(r) = shear.value;
        reached.mjonta[std::size_t(r - 1)] = true;
      });
      shell.each(mat.mid, [&](std::int32_t r) {
        derivable = apply_plane(mat, r, msh.mshell_g, msh.mshell_nu, msh.mshell_dens) && derivable;
        reached.mshell[std::size_t(r - 1)] = true;
      });
      beam.each(mat.mid, [&](std::int32_t r) {
        derivable = apply_plane(mat, r, mb.mbeam_g, mb.mbeam_nu, mb.mbeam_dens) && derivable;
        reached.mbeam[std::size_t(r - 1)] = true;
      });
      solid3d.each(mat.mid, [&](std::int32_t r) {
        // No value is derived from E here: a blank G leaves both moduli as an
        // earlier MAT1 of this MID left them.
        if (mat.g > 0.0) m3.msolid3d_g2(r) = mat.g;
        m3.msolid3d_g1(r) = m3.msolid3d_g2(r);
        if (mat.nu > 0.0) m3.msolid3d_nu(r) = mat.nu;
        m3.msolid3d_dens(r) = mat.rho;
        m3.msolid3d_damp(r) = mat.ge;
        reached.msolid3d[std::size_t(r - 1)] = true;
      });
    }
    if (!derivable) report_underived_modulus(mat);
  }
  for (std::int32_t r = 1; r <= mj.mjonta_col25.size(); ++r) {
    mj.mjonta_col41(r) = mj.mjonta_col25(r);
    mj.mjonta_l2_col25(r) = mj.mjonta_col25(r);
    mj.mjonta_l2_col41(r) = mj.mjonta_col41(r);
    mj.mjonta_l2_col57(r) = mj.mjonta_col57(r);
  }
}

}  // namespace rada
