// One NASTRAN element id space and one property id space for the whole
// bulk-data file, out of the deck's per-family numbers, and the report of
// the renumbering in the list file.
#pragma once

#include <cstdint>

#include "nastran_export/export_tables.hpp"

namespace rada {

// Fills renumber_table() from the model store: SOLID keeps its numbers;
// every later family keeps a number that no earlier family uses and gets a
// new one above everything seen so far for a number that is taken.
// `mrigid` and `mmdlm` are the numbers of generated RIGID and VOID
// properties (1 when the family has elements, else 0).
void renumber_for_nastran(std::int32_t& renum_max_elem, std::int32_t& renum_max_mat,
                          std::int32_t mrigid, std::int32_t mmdlm);

// The renumbering report on the list file (unit 8): "RENUMBERING", the
// notes and one table per family, then the free-field tables when
// `free_field_present`, which pair each column element of `columns` with
// the layer record it was made from. Returns the first failing write's
// status, or 0.
int write_renumbering_report(bool free_field_present, std::int32_t mrigid, std::int32_t mmdlm,
                             const FreeFieldColumn& columns);

}  // namespace rada
