/*
 * Writes the equivalent-linear material number of each solid and joint element as integer vectors
 * in block 451. write_eqlin_material_vectors builds one entry per kind from the deck model, the
 * renumbering table and the free-field column, then calls write_eqlin_material_vector for kinds 1
 * to 8 in order. Each call writes a header, one line per element, then, for solids only, the kept
 * free-field column lines, and closes the vector. The header extremes are left at their defaults.
 */
#include "neutral/eqlin_vectors.hpp"

#include <algorithm>
#include <climits>

#include "deck/deck_model.hpp"
#include "nastran_export/export_tables.hpp"
#include "neutral/vector_catalogue.hpp"
#include "services/dialogue_state.hpp"

namespace rada::neutral {

namespace {

// Element results of the maximum set, with no entity at either extreme.
constexpr std::int32_t kElementResults = 8;

// Lines are numbered j = 1..n by each_item. The count is capped at INT32_MAX because each_item
// takes a 4-byte count.
void write_lines(NeutralFile& out, std::size_t count, std::span<const std::int32_t> entities,
                 std::span<const std::int32_t> values) {
  // Rows beyond either list do not exist: the lists come from tables whose
  // rows are the count's, so this only guards against a table left short.
  const std::size_t n = std::min({count, entities.size(), values.size()});
  out.each_item(std::int32_t(std::min<std::size_t>(n, INT32_MAX)),
                [&](NeutralFile& file, std::int32_t j) {
                  write_vector_value(file, entities[std::size_t(j - 1)], values[std::size_t(j - 1)]);
                });
}

}  // namespace

void write_eqlin_material_vector(NeutralFile& out, int kind, std::int32_t count,
                                 std::span<const std::int32_t> entities,
                                 std::span<const std::int32_t> values, std::int32_t opt_free_field,
                                 FreeFieldPart left, FreeFieldPart right, std::int32_t& ierr) {
  // `ierr` is only ever set to 0 here, on every call, including those that write nothing.
  ierr = 0;
  const int title = eqlin_title(kind);
  // An early return here writes no header, so no empty vector is opened or left unclosed.
  if (count < 1 || title == 0) return;
  const VectorEntry& entry = vector_entry(title);
  // Kinds 1 and 2 are the SV and SH solids; kinds 3 to 8 are joints.
  const bool solid = kind <= 2;

  VectorHeader h;
  h.set_id = dialogue().opt_neutral_data_no;
  h.vector_id = entry.id;
  h.title = entry.title;
  h.components = entry.components;  // 8-byte zeros as the extremes: the defaults
  h.entity_type = kElementResults;
  h.code = solid ? 0 : 3;
  write_vector_header(out, h);

  write_lines(out, std::size_t(count), entities, values);
  // The free-field lines go into the same vector as the solids, after them: left side first, then
  // right.
  if (solid) {
    if (opt_free_field == 0 || opt_free_field == 1)
      write_lines(out, left.element_ids.size(), left.element_ids, left.values);
    if (opt_free_field == 0 || opt_free_field == 2)
      write_lines(out, right.element_ids.size(), right.element_ids, right.values);
  }
  write_vector_end(out);
}

void write_eqlin_material_vectors(NeutralFile& out, std::int32_t opt_free_field,
                                  std::int32_t& ierr) {
  const DeckModel& m = model();
  const RenumberTable& renum = renumber_table();
  const FreeFieldColumn& ff = free_field_column();
  const SolidTable& solid = m.solid_table;
  const JointaTable& ja = m.jointa_table;
  const JointbTable& jb = m.jointb_table;
  // The count is clamped to the column's rows: a count of 12 on a 10-row column gives 10 ids, and
  // a negative count gives none. The pairing in write_lines then stops at the shorter of the ids
  // and the side's values.
  auto column_ids = [](const Column<std::int32_t>& eid, std::int32_t count) {
    return eid.span().first(std::size_t(std::clamp(count, 0, eid.size())));
  };
  const auto left_ids = column_ids(ff.ffcol_left_eid, ff.ffcol_left_count);
  const auto right_ids = column_ids(ff.ffcol_right_eid, ff.ffcol_right_count);

  struct Kind {
    std::int32_t count;
    const Column<std::int32_t>& entities;
    const Column<std::int32_t>& values;
    FreeFieldPart left, right;
  };
  // The rows must stay in kind order, because row k is written as kind k + 1. Joint rows carry
  // empty free-field parts, which write_eqlin_material_vector never reads for kinds above 2.
  const Kind kinds[kEqlinKinds] = {
      {m.nsolel,
       solid.solid_no,
       solid.solid_eqmat_sv,
       {left_ids, m.ffleft_table.ffleft_eqmat_sv.span()},
       {right_ids, m.ffright_table.ffright_eqmat_sv.span()}},
      {m.nsolel,
       solid.solid_no,
       solid.solid_eqmat_sh,
       {left_ids, m.ffleft_table.ffleft_eqmat_sh.span()},
       {right_ids, m.ffright_table.ffright_eqmat_sh.span()}},
      {m.njona, renum.jointa.elem, ja.jointa_eqmat_shear, {}, {}},
      {m.njona, renum.jointa.elem, ja.jointa_eqmat_axial, {}, {}},
      {m.njona, renum.jointa.elem, ja.jointa_eqmat_oshear, {}, {}},
      {m.njonb, renum.jointb.elem, jb.jointb_eqmat_shear, {}, {}},
      {m.njonb, renum.jointb.elem, jb.jointb_eqmat_axial, {}, {}},
      {m.njonb, renum.jointb.elem, jb.jointb_eqmat_oshear, {}, {}},
  };
  for (int k = 0; k < kEqlinKinds; ++k) {
    const Kind& e = kinds[k];
    // `ierr` is overwritten by each call, so only the last call's value remains.
    write_eqlin_material_vector(out, k + 1, e.count, e.entities.span(), e.values.span(),
                                opt_free_field, e.left, e.right, ierr);
  }
}

}  // namespace rada::neutral
