// The model and the analysis result files as Femap neutral files.
#pragma once

#include <cstdint>

namespace rada {

// Writes "geometry.neu" (unit 594) and the result neutral file (unit 7),
// both opened by the road and left open: the header blocks, the layers,
// points and curves of the geometry, the maximum output set with the
// equivalent-linear material vectors, and the closing lines. A write that
// fails is reported as message 15010 naming its file, and its status is
// returned; otherwise the status of closing the list file (0).
//
// Conversion 2 is meant to add the result files' sets and vectors; they are
// not converted yet: it writes what conversion 0 writes, says so in one
// console line and returns a failing status.
void write_result_neutral(std::int32_t opt_conversion, std::int32_t opt_free_field,
                          std::int32_t& ierr);

}  // namespace rada
