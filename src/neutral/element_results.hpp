// The equivalent-linear element result file (".06"): the equivalent-linear
// properties of the plane solids and of the joint elements of types A and
// B, written as vectors of the maximum set; the solid vectors also carry
// the free-field layers read from ".02".
#pragma once

#include "neutral/free_field_results.hpp"
#include "neutral/neutral_format.hpp"

namespace rada::neutral {

// Reads the ".06" file (unit 27) from where it stands and writes, into block
// 451 of `out`, the 14 solid vectors (the first block of plane solids and
// the free-field layers of `free_field`, which is emptied) and 18 vectors
// per joint A block and 16 per joint B block. Element ids are those of the
// NASTRAN file. Warns when the file's element counts differ from the deck's,
// and when the deck does not know a solid whose counts agree. The file's own
// ends (its end, a record too short for what it must hold) end the
// conversion with what was read; where the file's counts say that more must
// follow (a block's elements, the families its count record promises), the
// loss is noted for the file (result_losses.hpp).
// Returns 0, or the status of a read that the system refused, reported as
// message 15011 naming the file and the record: it ends the run, and
// nothing more is written.
int write_element_result_vectors(NeutralFile& out, FreeFieldResults& free_field);

}  // namespace rada::neutral
