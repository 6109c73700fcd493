// The model and the analysis result files as Femap neutral files.
#pragma once

#include <cstdint>

namespace rada {

// Writes "geometry.neu" (unit 594) and the result neutral file (unit 7),
// both opened by the road and left open: the header blocks, the layers,
// points and curves of the geometry, the maximum output set with the
// equivalent-linear material vectors, and the closing lines.
//
// Conversion 2 (answers 2, 3 and 4) also converts the result files that
// the road opened: it continues the list file (or writes it, for answer 4)
// with its heading and the multiplication factors, adds one output set per
// snapshot step, and writes the vectors of the maxima. A read of a result
// file or of the factors file that the system refuses (message 15011), or
// an answer-4 id beyond the 4-byte range (6201), ends the conversion where
// it happens: nothing more is written, the neutral files keep no closing
// lines, and its status is returned. A write that fails is reported as
// message 15010 naming its file, and its status is returned; otherwise the
// status of closing the list file (0).
void write_result_neutral(std::int32_t opt_conversion, std::int32_t opt_free_field,
                          std::int32_t& ierr);

}  // namespace rada
