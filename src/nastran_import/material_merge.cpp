#include "nastran_import/material_merge.hpp"

#include <string>

#include "io/record_io.hpp"
#include "nastran_import/import_warnings.hpp"
#include "services/helpers.hpp"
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
void apply_plane(const Mat1Row& m, std::int32_t row, Column<double>& g, Column<double>& nu,
                 Column<double>& dens) {
  const ShearModulus shear = plane_shear_modulus(m);
  if (!shear.derivable) report_underived_modulus(m);
  g(row) = shear.value;
  if (const PoissonRatio ratio = plane_poisson_ratio(m); ratio.written) nu(row) = ratio.value;
  dens(row) = m.rho;
}

}  // namespace

void merge_mat1(std::span<const Mat1Row> rows, const PropertyMaterials& mids, DeckModel& m) {
  auto index = [](const std::vector<std::int32_t>& v) {
    return FirstIndex(std::int32_t(v.size()), v);
  };
  const FirstIndex solid = index(mids.msolid), joint = index(mids.mjonta),
                   shell = index(mids.mshell), beam = index(mids.mbeam),
                   solid3d = index(mids.msolid3d);
  MsolidTable& ms = m.msolid_table;
  MjontaTable& mj = m.mjonta_table;
  MshellTable& msh = m.mshell_table;
  MbeamTable& mb = m.mbeam_table;
  Msolid3dTable& m3 = m.msolid3d_table;
  for (const Mat1Row& mat : rows) {
    if (std::int32_t r = solid.find(mat.mid); r > 0) {
      apply_plane(mat, r, ms.msolid_g1, ms.msolid_nu, ms.msolid_dens);
      continue;
    }
    // A blank MID1 names no material of the other families.
    if (mat.mid == 0) continue;
    if (std::int32_t r = joint.find(mat.mid); r > 0) {
      const ShearModulus shear = plane_shear_modulus(mat);
      if (!shear.derivable) report_underived_modulus(mat);
      mj.mjonta_col25(r) = shear.value;
      continue;
    }
    if (std::int32_t r = shell.find(mat.mid); r > 0) {
      apply_plane(mat, r, msh.mshell_g, msh.mshell_nu, msh.mshell_dens);
      continue;
    }
    if (std::int32_t r = beam.find(mat.mid); r > 0) {
      apply_plane(mat, r, mb.mbeam_g, mb.mbeam_nu, mb.mbeam_dens);
      continue;
    }
    if (std::int32_t r = solid3d.find(mat.mid); r > 0) {
      // No value is derived from E here: a blank G leaves both moduli as an
      // earlier MAT1 of this MID left them.
      if (mat.g > 0.0) m3.msolid3d_g2(r) = mat.g;
      m3.msolid3d_g1(r) = m3.msolid3d_g2(r);
      if (mat.nu > 0.0) m3.msolid3d_nu(r) = mat.nu;
      m3.msolid3d_dens(r) = mat.rho;
      m3.msolid3d_damp(r) = mat.ge;
    }
  }
  for (std::int32_t r = 1; r <= mj.mjonta_col25.size(); ++r) {
    mj.mjonta_col41(r) = mj.mjonta_col25(r);
    mj.mjonta_l2_col25(r) = mj.mjonta_col25(r);
    mj.mjonta_l2_col41(r) = mj.mjonta_col41(r);
    mj.mjonta_l2_col57(r) = mj.mjonta_col57(r);
  }
}

}  // namespace rada
