/*
 * Turns each element family into a list of records (the NASTRAN property ids from the renumbering
 * table, optional deck numbers for the comment, and a card kind) and writes every record as a
 * FEMAP comment line followed by one card. write_property_cards chooses the property card from the
 * record's kind, while write_material_cards builds records the same way but writes a MAT1 card for
 * each. When the context asks for the free field, its left and right records are appended last,
 * with ids numbered above the largest property id the renumbering gave out.
 */
#include "nastran_export/property_cards.hpp"

#include <string>
#include <vector>

#include "deck/deck_model.hpp"
#include "nastran_export/export_tables.hpp"

namespace rada {

namespace {

// Chooses the card write_card emits; the material section ignores it because every record there
// gets MAT1.
enum class PropertyKind { PlaneStrain, Plate, Membrane, Beam, Visc, Bar, Solid };

// The material records of one family as the two sections see them.
struct Records {
  std::string text;  // the comment text after the identifier
  PropertyKind kind;
  std::vector<std::int32_t> ids;      // NASTRAN identifiers
  // When numbers is shorter than ids, the records past its end get a comment without a number.
  std::vector<std::int32_t> numbers;  // deck numbers for the comment; empty: none
};

// For example, comment_text(k, "msolid ") gives " : " + k + " msolid ", with the tail's trailing
// blank kept.
std::string comment_text(std::string_view kind, std::string_view tail) {
  return std::string(" : ") + std::string(kind) + " " + std::string(tail);
}

std::vector<std::int32_t> first(const Column<std::int32_t>& c, std::int32_t count) {
  // The count is clamped to 0..c.size(): a count of 5 on a column of 3 yields 3 ids, and a
  // negative count yields none, so the column is never read past its end.
  std::int32_t n = std::max<std::int32_t>(0, std::min(count, c.size()));
  return std::vector<std::int32_t>(c.storage().begin(), c.storage().begin() + n);
}

Records family(std::string text, PropertyKind kind, std::int32_t count,
               const RenumberedFamily& renum, const Column<std::int32_t>* deck_numbers) {
  // The ids come from the family's renumbered mat column. Deck numbers are cut to as many as there
  // are ids, so the two lists pair by position; a null column (RIGID, VOID) leaves numbers empty.
  Records r{std::move(text), kind, first(renum.mat, count), {}};
  if (deck_numbers != nullptr) r.numbers = first(*deck_numbers, std::int32_t(r.ids.size()));
  return r;
}

// The free-field materials: identifiers above everything the renumbering
// gave out, the right side after the left; the comment carries the
// record's position.
Records free_field(std::string text, std::int32_t count, std::int32_t base) {
  Records r{std::move(text), PropertyKind::PlaneStrain, {}, {}};
  // For example, base 120 and count 3 give ids 121, 122, 123 with numbers 1, 2, 3; a count of 0 or
  // less gives no records.
  for (std::int32_t i = 1; i <= count; ++i) {
    r.ids.push_back(base + i);
    r.numbers.push_back(i);
  }
  return r;
}

// A negative left count is taken as 0, so the right side's base never drops below the renumbering
// maximum.
std::int32_t left_free_field_materials() { return std::max(model().mfflmt, 0); }

void write_card(BulkWriter& out, PropertyKind kind, std::int32_t p) {
  using F = Field;
  // z is a real zero (used for every thickness and section value), b is a blank field and id is
  // the record's own property id.
  const F z = F::real(0.0), b = F::blank(), id = F::integer(p);
  switch (kind) {
    case PropertyKind::PlaneStrain:
      // MID2 = -1 is the NASTRAN PSHELL marker for plane strain.
      out.card(CardName::Pshell, {{4, 4}, {8}}, {id, id, z, F::integer(-1), b, b, b, b});
      break;
    case PropertyKind::Membrane:
      // A membrane has only MID1: no bending or transverse-shear material.
      out.card(CardName::Pshell, {{4, 4}, {8}}, {id, id, z, b, b, b, b, b});
      break;
    case PropertyKind::Plate:
      // A plate uses the same material for membrane, bending (MID2) and transverse shear (MID3).
      out.card(CardName::Pshell, {{4, 4}, {8}}, {id, id, z, id, b, id, b, b});
      break;
    case PropertyKind::Beam:
      out.card(
          CardName::Pbeam, {{4, 4, 4, 4, 4, 4, 4, 4}, {8, 8, 8, 8}},
          {id, id, z, z, z, z, z, z, z, z, z, z, z, z, z, z, F::text("YESA"), F::plain_real(1.0),
           b,  b,  b, b, b, b, b, b, b, b, b, b, b, b});
      break;
    case PropertyKind::Visc:
      out.card(CardName::Pvisc, {{3, 3}, {6}}, {id, z, z, b, b, b});
      break;
    case PropertyKind::Bar:
      out.card(CardName::Pbar, {{4, 4, 4, 4, 3}, {8, 8, 3}},
               {id, id, z, z, z, z, z, b, z, z, z, z, z, z, z, z, b, b, F::plain_real(0.0)});
      break;
    case PropertyKind::Solid:
      // CORDM and IN stay blank: the NASTRAN defaults.
      out.card(CardName::Psolid, {{4, 4}, {4, 4}}, {id, id, b, b, b, b, b, b});
      break;
  }
}

void write_mat1(BulkWriter& out, std::int32_t p) {
  const Field z = Field::real(0.0);
  out.card(CardName::Mat1, {{4, 4}, {8}}, {Field::integer(p), z, z, z, z, z, z, z});
}

void write_section(BulkWriter& out, std::string_view prefix, const std::vector<Records>& families,
                   bool with_cards) {
  for (const Records& r : families) {
    // Once the writer reports a failure, no further lines are written; the remaining families each
    // end their loop at once.
    for (std::size_t i = 0; i < r.ids.size() && out.ok(); ++i) {
      bool has_number = i < r.numbers.size();
      // Without a deck number, femap_comment is told so through has_number, and the 0 passed
      // beside it is not a deck number.
      out.line(femap_comment(prefix, r.ids[i], r.text, has_number, has_number ? r.numbers[i] : 0));
      if (with_cards)
        write_card(out, r.kind, r.ids[i]);
      else
        write_mat1(out, r.ids[i]);
    }
  }
}

}  // namespace

void write_property_cards(BulkWriter& out, const ExportContext& ctx) {
  using namespace kind_text;
  const DeckModel& m = model();
  const RenumberTable& t = renumber_table();
  // Joint families become PBEAM records when joints are exported as beams, and membrane PSHELL
  // records otherwise.
  auto joint = [&](std::string_view count_name, std::int32_t count, const RenumberedFamily& f,
                   const Column<std::int32_t>& numbers) {
    return ctx.joints_as_beams
               ? family(comment_text(kBeam, count_name), PropertyKind::Beam, count, f, &numbers)
               : family(comment_text(kMembrane, count_name), PropertyKind::Membrane, count, f,
                        &numbers);
  };
  // Cards are written in this list's order, which is not the precedence order used to renumber the
  // families.
  std::vector<Records> families = {
      family(comment_text(kPlaneStrain, "msolid "), PropertyKind::PlaneStrain, m.msolid, t.solid,
             &m.msolid_table.msolid_no),
      family(comment_text(kBeam, "mbeam "), PropertyKind::Beam, m.mbeam, t.beam,
             &m.mbeam_table.mbeam_no),
      family(comment_text(kSpringDamper, "msprg "), PropertyKind::Visc, m.msprg, t.spring,
             &m.msprg_table.msprg_no),
      family(comment_text(kPlaneStrain, "mwter "), PropertyKind::PlaneStrain, m.mwter, t.water,
             &m.mwter_table.mwter_no),
      family(comment_text(kPlaneStrain, "mwterb "), PropertyKind::PlaneStrain, m.mwterb, t.waterb,
             &m.mwterb_table.mwterb_no),
      family(comment_text(kPlate, "mshell "), PropertyKind::Plate, m.mshell, t.shell,
             &m.mshell_table.mshell_no),
      family(comment_text(kBar, "mrigid (material data does not exist in RA2Zu6.)"),
             PropertyKind::Bar, ctx.mrigid, t.rigid, nullptr),
      family(comment_text(kSpringDamper, "mdashp "), PropertyKind::Visc, m.mdashp, t.dashp,
             &m.mdashp_table.mdashp_no),
      joint("mjonta ", m.mjonta, t.jointa, m.mjonta_table.mjonta_no),
      joint("mjontb ", m.mjontb, t.jointb, m.mjontb_table.mjontb_no),
      family(comment_text(kPlaneStrain, "mmdlm (material data does not exist in v6.)"),
             PropertyKind::PlaneStrain, ctx.mmdlm, t.void_, nullptr),
      family(comment_text(kSolid, "msolid3d "), PropertyKind::Solid, m.msolid3, t.solid3d,
             &m.msolid3d_table.msolid3d_no),
      family(comment_text(kPlate, "mshell "), PropertyKind::Plate, m.mshell3, t.shell3d,
             &m.mshell3d_table.mshell3d_no),
      family(comment_text(kBeam, "mbeam "), PropertyKind::Beam, m.mbeam3, t.beam3d,
             &m.mbeam3d_table.mbeam3d_no),
  };
  // The left side's ids start right after renum_max_mat, and the right side's ids start after the
  // left side's record count.
  if (ctx.free_field) {
    families.push_back(
        free_field(comment_text(kPlaneStrain, "mfflmt "), m.mfflmt, t.renum_max_mat));
    families.push_back(free_field(comment_text(kPlaneStrain, "mffrmt "), m.mffrmt,
                                  t.renum_max_mat + left_free_field_materials()));
  }
  write_section(out, "$ Femap Property ", families, true);
}

void write_material_cards(BulkWriter& out, const ExportContext& ctx) {
  using namespace kind_text;
  const DeckModel& m = model();
  const RenumberTable& t = renumber_table();
  // With large fields, the 3D shell and beam comments reuse the plane families' tails.
  const bool large = out.width().large;
  auto mat = [&](std::string_view tail, std::int32_t count, const RenumberedFamily& f,
                 const Column<std::int32_t>* numbers) {
    return family(comment_text(kIsotropic, tail), PropertyKind::PlaneStrain, count, f, numbers);
  };
  // Springs and dashpots are not listed here, so they get a property card but no MAT1.
  std::vector<Records> families = {
      mat("msolid ", m.msolid, t.solid, &m.msolid_table.msolid_no),
      mat("mbeam ", m.mbeam, t.beam, &m.mbeam_table.mbeam_no),
      mat("mwter ", m.mwter, t.water, &m.mwter_table.mwter_no),
      mat("mwterb ", m.mwterb, t.waterb, &m.mwterb_table.mwterb_no),
      mat("mshell ", m.mshell, t.shell, &m.mshell_table.mshell_no),
      mat("mrigid (material data does not exist in v6.)", ctx.mrigid, t.rigid, nullptr),
      mat("mjonta ", m.mjonta, t.jointa, &m.mjonta_table.mjonta_no),
      mat("mjontb ", m.mjontb, t.jointb, &m.mjontb_table.mjontb_no),
      mat("mmdlm (material data does not exist in v6.)", ctx.mmdlm, t.void_, nullptr),
      mat("msolid3d ", m.msolid3, t.solid3d, &m.msolid3d_table.msolid3d_no),
      mat(large ? "mshell " : "mshell3d ", m.mshell3, t.shell3d, &m.mshell3d_table.mshell3d_no),
      mat(large ? "mbeam " : "mbeam3d", m.mbeam3, t.beam3d, &m.mbeam3d_table.mbeam3d_no),
  };
  if (ctx.free_field) {
    families.push_back(free_field(comment_text(kIsotropic, "mfflmt"), m.mfflmt, t.renum_max_mat));
    families.push_back(free_field(comment_text(kIsotropic, "mffrmt"), m.mffrmt,
                                  t.renum_max_mat + left_free_field_materials()));
  }
  write_section(out, "$ Femap Material ", families, false);
}

}  // namespace rada
