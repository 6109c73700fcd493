// The model store as NASTRAN bulk data on unit 7, with the list-file report.
#pragma once

#include <cstdint>

namespace rada {

void write_nastran_large_field(std::int32_t opt_free_field, std::int32_t& ierr);
void write_nastran_small_field(std::int32_t opt_free_field, std::int32_t& ierr);

}  // namespace rada
