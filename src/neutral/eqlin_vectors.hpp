// The equivalent-linear material numbers that the deck gives every solid and
// joint element, per direction, as integer output vectors of the maximum
// output set, so that they can be shown on the model beside the results.
#pragma once

#include <cstdint>
#include <span>

#include "neutral/neutral_format.hpp"

namespace rada::neutral {

// The column elements of one free-field side: their element ids (one per
// generated column element, top first) and the material numbers of the
// side's layer records in card order; column element i takes record i.
struct FreeFieldPart {
  std::span<const std::int32_t> element_ids;
  std::span<const std::int32_t> values;
};

// Writes the vector of element kind 1..8 (solid SV, solid SH, joint A
// in-plane shear, in-plane axial, out-of-plane shear, joint B the same three)
// into block 451 of `out`: one line per element j = 1..count with entities[j]
// and values[j], then for kinds 1 and 2 the free-field column elements of the
// sides that `opt_free_field` keeps (0 both, 1 left, 2 right, other none).
// Nothing at all is written when `count` is below 1: a model without elements
// of the family has no such vector, whatever its free field holds. `ierr` is
// set to 0.
void write_eqlin_material_vector(NeutralFile& out, int kind, std::int32_t count,
                                 std::span<const std::int32_t> entities,
                                 std::span<const std::int32_t> values, std::int32_t opt_free_field,
                                 FreeFieldPart left, FreeFieldPart right, std::int32_t& ierr);

// The eight vectors, kinds 1 to 8 in order, from the model and the export's
// tables of this run: solids by their deck numbers, joints by their NASTRAN
// ids, the free-field column elements by theirs.
void write_eqlin_material_vectors(NeutralFile& out, std::int32_t opt_free_field,
                                  std::int32_t& ierr);

}  // namespace rada::neutral
