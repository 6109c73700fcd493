// The model and the analysis result files as Femap neutral files.
#pragma once

#include <cstdint>

namespace rada {

// Writes "geometry.neu" (unit 594) and the result neutral file (unit 7).
void write_result_neutral(std::int32_t opt_conversion, std::int32_t opt_free_field,
                          std::int32_t& ierr);

}  // namespace rada
