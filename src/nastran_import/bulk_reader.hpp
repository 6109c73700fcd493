// What the bulk-data reader of conversion 1 decides on its own, apart from
// the file: the boundary code that an SPC1 component list gives a node of a
// model read in the X-Y plane.
#pragma once

#include <cstdint>

namespace rada {

// The deck's boundary code for the NASTRAN components `c` of a model in the
// NASTRAN X-Y plane, whose y is the deck's z: components 2 and 3 trade
// places, and so do 5 and 6. The digits are taken in the deck's order
// 1..6, each once; 0, 7, 8 and 9 name nothing, and the sign of `c` is not
// looked at. -1 when no component results.
std::int32_t plane_fix_code(std::int64_t c);

}  // namespace rada
