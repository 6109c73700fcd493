#include "nastran_export/nastran_export.hpp"

#include "driver/unavailable.hpp"

namespace rada {

void write_nastran_large_field(std::int32_t, std::int32_t& ierr) {
  ierr = report_step_unavailable("write_nastran_large_field");
}

void write_nastran_small_field(std::int32_t, std::int32_t& ierr) {
  ierr = report_step_unavailable("write_nastran_small_field");
}

}  // namespace rada
