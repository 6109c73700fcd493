// The tables the NASTRAN export leaves behind for the neutral-file
// conversion: plain data, read after the export has run.
#pragma once

#include <cstdint>
#include <vector>

#include "deck/deck_model.hpp"

namespace rada {

// The NASTRAN identifiers of one element family: the element id of the i-th
// element of the family's deck table, and the property id of the i-th
// record of its material table (both indexed from 1). `created` is false
// when the family has neither elements nor materials.
struct RenumberedFamily {
  bool created = false;
  Column<std::int32_t> elem;
  Column<std::int32_t> mat;
};

struct RenumberTable {
  RenumberedFamily solid, jointb, jointa, beam, spring, water, waterb, shell, dashp, rigid, void_,
      solid3d, shell3d, beam3d, spring2;
  std::int32_t renum_max_elem = 0;  // the largest element id given out
  std::int32_t renum_max_mat = 0;   // the largest property id given out
};

// The one table of the run, filled by the export.
RenumberTable& renumber_table();

// The generated free-field columns beside the model.
struct FreeFieldColumn {
  std::int32_t ffcol_left_count = 0;   // left layers that became column elements
  std::int32_t ffcol_right_count = 0;  // right layers that became column elements
};

FreeFieldColumn& free_field_column();

}  // namespace rada
