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

// The rule of the family into property row `row`. False when the shear
// modulus could not be derived.
bool apply(PropertyFamily f, const Mat1Row& mat, std::int32_t row, DeckModel& m) {
  switch (f) {
    case PropertyFamily::Solid: {
      MsolidTable& t = m.msolid_table;
      return apply_plane(mat, row, t.msolid_g1, t.msolid_nu, t.msolid_dens);
    }
    case PropertyFamily::Joint: {
      const ShearModulus shear = plane_shear_modulus(mat);
      m.mjonta_table.mjonta_col25(row) = shear.value;
      return shear.derivable;
    }
    case PropertyFamily::Shell: {
      MshellTable& t = m.mshell_table;
      return apply_plane(mat, row, t.mshell_g, t.mshell_nu, t.mshell_dens);
    }
    case PropertyFamily::Beam: {
      MbeamTable& t = m.mbeam_table;
      return apply_plane(mat, row, t.mbeam_g, t.mbeam_nu, t.mbeam_dens);
    }
    case PropertyFamily::Spring:
      break;
    case PropertyFamily::Solid3d: {
      Msolid3dTable& t = m.msolid3d_table;
      // No value is derived from E here: a blank G leaves both moduli as an
      // earlier MAT1 of this MID left them.
      if (mat.g > 0.0) t.msolid3d_g2(row) = mat.g;
      t.msolid3d_g1(row) = t.msolid3d_g2(row);
      if (mat.nu > 0.0) t.msolid3d_nu(row) = mat.nu;
      t.msolid3d_dens(row) = mat.rho;
      t.msolid3d_damp(row) = mat.ge;
      return true;
    }
  }
  return true;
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

constexpr PropertyFamilyRow kPropertyFamilyRows[] = {
    {PropertyFamily::Solid, "PSHELL", PidKind::Solid, &DeckModel::msolid, true},
    {PropertyFamily::Joint, "PSHELL", PidKind::Joint, &DeckModel::mjonta, true},
    {PropertyFamily::Shell, "PSHELL", PidKind::Shell, &DeckModel::mshell, true},
    {PropertyFamily::Beam, "PBEAM", PidKind::None, &DeckModel::mbeam, true},
    {PropertyFamily::Solid3d, "PSOLID", PidKind::None, &DeckModel::msolid3, true},
    {PropertyFamily::Spring, "PVISC", PidKind::None, &DeckModel::msprg, false},
};
static_assert(std::size(kPropertyFamilyRows) == std::size(kPropertyFamilies));
static_assert(
    [] {
      for (std::size_t f = 0; f < std::size(kPropertyFamilyRows); ++f)
        if (kPropertyFamilyRows[f].family != PropertyFamily(f)) return false;
      return true;
    }(),
    "a family's row stands at its place");

}  // namespace

const PropertyFamilyRow& property_family(PropertyFamily f) {
  return kPropertyFamilyRows[std::size_t(f)];
}

const PropertyFamilyRow* pshell_family(PidKind kind) {
  if (kind == PidKind::None) return nullptr;
  for (const PropertyFamilyRow& row : kPropertyFamilyRows)
    if (row.pshell_kind == kind) return &row;
  return nullptr;
}

void merge_mat1(std::span<const Mat1Row> rows, PropertyFamilies& families, DeckModel& m) {
  std::vector<RowsByMaterial> by_material;
  by_material.reserve(std::size(kPropertyFamilies));
  for (PropertyFamily f : kPropertyFamilies) {
    PropertyRows& p = families[f];
    by_material.emplace_back(p.mid);
    p.reached.assign(p.mid.size(), false);
  }
  for (const Mat1Row& mat : rows) {
    bool derivable = true;
    for (PropertyFamily f : kPropertyFamilies) {
      // A blank MID1 names no material of the families after the plane solids.
      if (mat.mid == 0 && f != PropertyFamily::Solid) break;
      if (!property_family(f).names_a_material) continue;
      by_material[std::size_t(f)].each(mat.mid, [&](std::int32_t r) {
        derivable = apply(f, mat, r, m) && derivable;
        families[f].reached[std::size_t(r - 1)] = true;
      });
    }
    if (!derivable) report_underived_modulus(mat);
  }
  MjontaTable& mj = m.mjonta_table;
  for (std::int32_t r = 1; r <= mj.mjonta_col25.size(); ++r) {
    mj.mjonta_col41(r) = mj.mjonta_col25(r);
    mj.mjonta_l2_col25(r) = mj.mjonta_col25(r);
    mj.mjonta_l2_col41(r) = mj.mjonta_col41(r);
    mj.mjonta_l2_col57(r) = mj.mjonta_col57(r);
  }
}

}  // namespace rada
